#pragma once

#include "framework/record_window.h"

namespace zf::ledger {

/// What a kind of voucher makes of the one editor: its tables, captions and the windows it opens. The lines of every
/// kind have the fields of `acitem` that the editor uses, so the same field constants read them.
struct VoucherKind {
    QString caption;
    View header;
    View lines;
    QString helpTopic;
    /// Captions of the two amount columns.
    QString debitCaption = "借 方 金 額";
    QString creditCaption = "貸 方 金 額";
    /// `accsfmt`, which also chooses the sample to copy. A window left out is a button left out.
    QString query;
    QString browse;
    QString print;
    /// Shown only, as the vouchers of closed periods are: no entry, no copy, no delete.
    bool readOnly = false;
};

/// A voucher and its lines: numbered by the firm's scheme, cleaned, balanced and saved in one transaction.
class VoucherEditor : public RecordWindow {
public:
    VoucherEditor(const Opening& opening, const VoucherKind& kind);

protected:
    void prepareNewRecord() override;
    void saveRecord() override;
    void recordShown() override;

private:
    Piece header();
    void addColumns();
    void retotal();
    void checkVoucherDate();
    void copyLineAsConfigured();
    void copySample();
    void pickDate(const Field& date);

    VoucherKind kind_;
    Cursor& lines_;
    Grid& lineGrid_;
    /// A new voucher under an automatic scheme is numbered once its date has been left.
    bool numbered_ = true;
};

} // namespace zf::ledger
