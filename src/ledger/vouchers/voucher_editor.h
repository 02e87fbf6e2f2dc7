#pragma once

#include "framework/record_window.h"
#include "ledger/lookups.h"

namespace zf::ledger {

/// What a kind of voucher makes of the one editor: its tables, captions and the windows it opens. The lines of every
/// kind have the fields of `acitem` that the editor uses, so the same field constants read them.
struct VoucherKind {
    QString caption;
    View header;
    View lines;
    QString helpTopic;
    QString summaryCaption = "主要摘要";
    QString totalCaption = "總計";
    QString lineSummaryCaption = "摘     要     說     明";
    /// Big5 bytes that a line's summary takes as typed; 0 is the whole field.
    int lineSummaryWidth = 0;
    /// Captions of the two amount columns.
    QString debitCaption = "借 方 金 額";
    QString creditCaption = "貸 方 金 額";
    /// The number's pick list, which also refuses a new number that its table holds.
    Lookup number = lookups::voucher;
    /// `accsfmt`, which also chooses the sample to copy. A window left out is a button left out.
    QString query;
    QString browse;
    QString print;
    /// Shown only, as the vouchers of closed periods are: no entry, no copy, no delete.
    bool readOnly = false;
    /// Cash vouchers: each line is one side against the cash account `caitemno`, and a voucher of the same number in
    /// `acc`, balanced by a line on that account, is saved, replaced and deleted with it. Such lines need not balance.
    bool mirrored = false;
    /// Whether the copy button takes the lines of a sample voucher, found with the query.
    bool copiesSamples = true;
    /// A summary copied by the copy symbol names a row by its place in the grid, not by its number, and one that
    /// names no earlier row is emptied and refused.
    bool copiesSummaryByPlace = false;
    /// In place of `_xsysmark3:348`, for a kind that always shows its main summary and fills it in the same way.
    std::optional<char> mainSummary;
};

/// A voucher and its lines: numbered by the firm's scheme, cleaned, balanced and saved in one transaction.
class VoucherEditor : public RecordWindow {
public:
    VoucherEditor(const Opening& opening, const VoucherKind& kind);

protected:
    void prepareNewRecord() override;
    void saveRecord() override;
    void recordShown() override;
    void deleteRecord() override;

private:
    Piece header();
    void addColumns();
    void retotal();
    void checkVoucherDate();
    void copyLineAsConfigured();
    void copySample();
    void pickDate(const Field& date);
    void pickCashAccount();
    void copySummary();
    char mainSummaryRule() const;
    bool refusedBeforeCleaning();

    VoucherKind kind_;
    Cursor& lines_;
    Grid& lineGrid_;
    Input* date_ = nullptr;
    /// A new voucher under an automatic scheme is numbered once its date has been left.
    bool numbered_ = true;
};

} // namespace zf::ledger
