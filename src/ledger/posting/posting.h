#pragma once

#include "core/error.h"
#include "ledger/posting/members.h"

namespace zf::ledger::posting {

/// Whose date a voucher line of the build takes.
enum class Dating {
    TransferDate,
    /// The document's own: grouping 1 under `param::postOnDocumentDate`.
    DocumentDate,
};

/// What the last build was made from: the ticked documents, the grouping and whose date its lines took. Nothing built
/// counts as built from no documents.
struct Built {
    QStringList documents;
    /// 0 before the first build.
    int grouping = 0;
    /// As the build read it: the save tells what left a line undated by this, whatever the parameter says since.
    Dating dating = Dating::TransferDate;
};

/// A batch as the window holds it, in memory: its header, its document rows and its voucher lines, each coerced to
/// its column as it is assigned.
struct Batch {
    Record& header;
    Records& documents;
    Records& lines;
    Built& built;
};

/// A new batch's header: the transfer number a take would give now, the working date in its dates, the default template
/// and grouping 1.
void startBatch(const Member& member, Record& header);

/// Replaces the document rows by the unposted documents of the header's date range (and party and month), unticked,
/// with the tax worked back out of two-part documents and taken from a tax line as the firm says.
void loadDocuments(const Member& member, const Batch& batch);

/// A document number typed into a row: the row takes every value that a load would give it, or the number is
/// refused with the message returned and the cell blanked.
QString typeDocument(const Member& member, const Batch& batch, int row, const QString& number);

/// Ticks every row unless the first is ticked, which unticks them all.
void tickAll(const Member& member, const Batch& batch);
/// The header's totals of the ticked rows.
void totalTicked(const Member& member, const Batch& batch);

/// The voucher lines of the ticked rows by the header's template and grouping, in place of every line there was.
void buildLines(const Member& member, const Batch& batch);
/// The header's debit and credit totals of the lines, each line rounded to the firm's amount decimals.
void totalLines(const Batch& batch);

/// Whether the lines were built from the documents ticked now, by the grouping chosen now.
bool buildIsCurrent(const Member& member, const Batch& batch);
inline const QString staleBuild = "W單據選取或傳票產生方式已變更,請重新產生傳票";
inline const QString unbalanced = "W借貸金額不平衡";

/// A batch checked and numbered, and the vouchers that it writes.
struct NumberedBatch {
    QString tranno;
    Records vouchers;
    Records voucherLines;
};

/// A batch that its save refuses before anything is taken, and the field where the clerk mends it.
class Refused : public Error {
public:
    enum class Mend {
        /// 轉帳日期.
        TransferDate,
        /// The 傳票日期 of `line`: the line that dates a voucher of no day.
        LineDate,
        /// The voucher lines, from the first: a voucher that does not balance.
        Lines,
    };
    Refused(QString message, Mend mend, int line = 0) : Error(std::move(message)), mend(mend), line(line) {}

    Mend mend;
    /// In the batch's order.
    int line;
};

/// A voucher of the batch that would be dated on no day. Dating it may take the lines built again.
class Undated : public Refused {
public:
    using Refused::Refused;
};

inline const QString noTransferDate = "W轉帳日期未輸入";

/// Takes the transfer number and the voucher numbers, each in a transaction of its own, and stamps them on the batch
/// and its documents in memory, without the rows left out. Throws an Error with the message to show, having taken and
/// changed nothing, when the build is out of date, a voucher does not balance (Refused), would be dated on no day
/// (Undated), the transfer date is empty (Refused) or vouchers are numbered by hand.
NumberedBatch numberBatch(const Member& member, const Batch& batch);

/// The tables that storeBatch() writes: the batch's own, the documents it stamps and the vouchers.
std::vector<const Table*> writtenBy(const Member& member);

/// Inside one transaction on writtenBy(): the batch, its vouchers and the stamps on its documents. Throws
/// ConflictError naming the document when another workstation has posted or changed one since it was loaded.
void storeBatch(const Member& member, const Batch& batch, const NumberedBatch& numbered);

/// All of it: returns the transfer number. Throws what numberBatch() throws, and NotSaved when the transaction
/// fails, after the numbers were taken.
QString saveBatch(const Member& member, const Batch& batch);

/// The message of a save that failed in its transaction.
inline const QString notSaved = "S存檔不成功,請重存!";

/// A save that failed in its transaction, and why.
class NotSaved : public Error {
public:
    explicit NotSaved(QString reason) : Error(notSaved), reason_(std::move(reason)) {}
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

} // namespace zf::ledger::posting
