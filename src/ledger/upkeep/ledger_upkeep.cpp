/*
 * Replaces four ledger tables with those of another data folder, and clears voucher history
 * between two dates. An import checks the folder and reads everything into memory before it
 * touches its own tables, then empties and refills them in one transaction. It returns the
 * vouchers that came without a valid date, and undatedImportNotice turns that list into the text
 * for the clerk.
 */
#include "ledger/upkeep/ledger_upkeep.h"

#include "ledger/books/undated_vouchers.h"
#include "platform/paths.h"
#include "schema/data_folder.h"
#include "schema/databases.h"
#include "schema/tables.h"
#include "services/installation.h"

#include <QDir>
#include <QFileInfo>

namespace zf::ledger {
namespace {

// Read and written in this order; importLedger pairs each table with its rows by position in this
// list.
const std::array<const Table*, 4> importedTables{&acc::table, &acitem::table, &items::table, &seqno::table};

bool sameFolder(const QString& a, const QString& b)
{
    // The canonical path resolves links and "..", so two spellings of one folder compare equal. It
    // is empty for a path that does not exist, and two missing folders must not count as the same.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

const Schema& ledgerSchema()
{
    // Relies on one of the schemas listing acc, since the result is dereferenced directly.
    return *std::ranges::find_if(schemas(), [](const Schema& schema) {
        return std::ranges::any_of(schema.tables,
                                   [](const Schema::Entry& entry) { return entry.table == &acc::table; });
    });
}

/// A date field stores no day that does not exist, so its text is read beside it before it is lost.
std::vector<UndatedImport> undatedIn(Database& source)
{
    std::map<QString, QString> undated;
    // Headers and lines are read together, each date once as text and once as a date, so a voucher
    // is found when either holds an invalid day.
    source.forEach(Sql("SELECT accno, accdate AS [held:text], accdate AS [day:date] FROM acc UNION ALL SELECT accno, "
                       "accdate, accdate FROM acitem"),
                   [&](const Record& row) {
                       if (row.value("day").toDate().isValid())
                           return;
                       // Makes the entry even when the text is blank, so a voucher without any
                       // date is reported too. The first text that is not blank stays: a blank
                       // header followed by a line holding "2011/02/30" keeps the line's text.
                       QString& held = undated[row.value("accno").toText()];
                       if (held.isEmpty())
                           held = row.value("held").toText().trimmed();
                   });
    // The map yields one entry per voucher, sorted by number.
    std::vector<UndatedImport> found;
    for (auto& [accno, held] : undated)
        found.push_back({accno, held});
    return found;
}

} // namespace

std::vector<UndatedImport> importLedger(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        throw Error("請輸入匯入檔案路徑");
    const QString real = resolvePath(folder.trimmed());
    // Emptying the tables first would lose what was to be read.
    if (sameFolder(real, Installation::dataFolder()))
        throw Error("不可匯入本系統自己的資料");
    const Schema& schema = ledgerSchema();
    const QString file = databaseFile(real, schema);
    if (!QFileInfo::exists(file))
        throw Error("找不到資料檔 " + QDir::toNativeSeparators(file));

    // Filled completely before any table is emptied, so a source that lacks a table or cannot be
    // read leaves the ledger as it was.
    std::vector<Records> imported;
    std::vector<UndatedImport> undated;
    {
        // The inner block closes the source before writing starts; the dates are therefore read
        // inside it too.
        Database source(file, schema.nameText());
        for (const Table* table : importedTables) {
            if (source.integer(Sql("SELECT count(*) AS [n:integer] FROM sqlite_master WHERE type = 'table' AND "
                                   "name = ?",
                                   table->nameText())) == 0)
                throw Error("匯入資料缺少資料表 " + table->nameText());
            imported.push_back(source.query("SELECT * FROM" + Sql(*table) + "ORDER BY rowid"));
        }
        undated = undatedIn(source);
    }
    const std::vector<const Table*> written(importedTables.begin(), importedTables.end());
    // The tables are replaced only while no one else uses the data; otherwise the clerk is told
    // that the file is in use.
    const bool alone = installation().exclusively([&] {
        db().transactionOn(written, [&] {
            for (size_t each = 0; each < importedTables.size(); ++each) {
                const Table& table = *importedTables[each];
                // An empty condition removes every row of the table.
                db().remove(table, Sql());
                // By name: what the source lacks stays empty, what only it has is left behind.
                for (const Record& row : imported[each])
                    db().insert(table, Record(table).assign(row));
            }
        });
    });
    if (!alone)
        throw Error("檔案使用中(" + acc::table.nameText() + ")");
    return undated;
}

QString undatedImportNotice(const std::vector<UndatedImport>& undated)
{
    QStringList numbers;
    // Keyed by number, because byDatingWindow hands back bare numbers that must find their labels
    // again.
    std::map<QString, QString> labels;
    for (const UndatedImport& voucher : undated) {
        numbers << voucher.accno;
        labels[voucher.accno] = voucher.sourceDate.isEmpty()
                                    ? voucher.accno
                                    : QString("%1(原日期 %2)").arg(voucher.accno, voucher.sourceDate);
    }
    const std::vector<DatedIn> windows = byDatingWindow(numbers);
    const auto named = [&](const DatedIn& each) {
        QStringList labelled;
        for (const QString& number : each.numbers)
            labelled << labels[number];
        // The text of a day that does not exist is told here only, so more of them are named than the books name.
        return namingFirst(labelled, 20);
    };
    const QString told = "W匯入的傳票中,下列沒有傳票日期,有起日的期間都不計入";
    // With a single window its name comes once, before the numbers. With several, each group of
    // numbers is followed by its own window; with none, the result is empty.
    if (windows.size() == 1)
        return told + ",請在" + windows[0].window + "補上日期:" + named(windows[0]);
    QStringList dating;
    for (const DatedIn& each : windows)
        dating << named(each) + ",請在" + each.window + "補上日期";
    return dating.isEmpty() ? QString() : told + ":" + dating.join(u';');
}

void purgeHistory(QDate from, QDate to)
{
    // Headers and lines go in one transaction, so a failure between the two removals leaves
    // neither half done. Each table is matched by its own accdate.
    db().transactionOn({&hacc::table, &hacitem::table}, [&] {
        db().remove(hacc::table, between(hacc::accdate, from, to));
        db().remove(hacitem::table, between(hacitem::accdate, from, to));
    });
}

} // namespace zf::ledger
