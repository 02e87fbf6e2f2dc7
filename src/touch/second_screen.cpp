/*
 * Keeps the customer display's data in an SQLite file: one summary row and a table of order lines.
 * `create` has to have made the file and its tables; the other operations go through `write`,
 * which checks for them and runs the work in one transaction. Lines are matched by `pkno`, which
 * need not be unique, so some operations change all rows of a key and others only the first. Rows
 * are not deleted here: a line that has left the order stays with `delmark` set to 1.
 */
#include "touch/second_screen.h"

#include "core/error.h"
#include "data/database.h"

#include <QFileInfo>

#include <set>

namespace zf::touch {
namespace {

constexpr std::string_view summaryTable = "scr2_data";
constexpr std::string_view linesTable = "scr2_datai";

bool hasTable(Database& file, std::string_view table)
{
    return file.integer(Sql("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
                            QString::fromUtf8(table.data(), std::ssize(table)))) > 0;
}

} // namespace

void SecondScreen::create() const
{
    // Running this again keeps the data, as tables, index and summary row are made only where they
    // are lacking. An existing table is not altered either, so a column added to this text does
    // not reach files made before.
    Database file(path_, "scr2", Database::Open::Create);
    file.execute(
        "CREATE TABLE IF NOT EXISTS scr2_data (_id INTEGER PRIMARY KEY, datadate DATE_TEXT NOT NULL DEFAULT '', "
        "scr_line1 TEXT(100) NOT NULL DEFAULT '', scr_line2 TEXT(100) NOT NULL DEFAULT '', "
        "scr_line3 TEXT(100) NOT NULL DEFAULT '', itemcount INT NOT NULL DEFAULT 0, "
        "tamount SCALED_INT(14,4) NOT NULL DEFAULT 0, cashpay SCALED_INT(14,4) NOT NULL DEFAULT 0, "
        "retcash SCALED_INT(14,4) NOT NULL DEFAULT 0, autoexit INT NOT NULL DEFAULT -1, "
        "wqty1 SCALED_INT(13,3) NOT NULL DEFAULT 0, wqty2 SCALED_INT(13,3) NOT NULL DEFAULT 0, "
        "wqty3 SCALED_INT(13,3) NOT NULL DEFAULT 0, wunit TEXT(4) NOT NULL DEFAULT '', "
        "ctmno TEXT(10) NOT NULL DEFAULT '', vipno TEXT(20) NOT NULL DEFAULT '', mobtel TEXT(20) NOT NULL DEFAULT '', "
        "enddate DATE_TEXT NOT NULL DEFAULT '', ctmname TEXT(40) NOT NULL DEFAULT '', "
        "attention TEXT(100) NOT NULL DEFAULT '', prepay SCALED_INT(14,4) NOT NULL DEFAULT 0, "
        "photopath TEXT(100) NOT NULL DEFAULT '')");
    // The summary is written by updates without a condition, which would change nothing if this
    // row were lacking.
    if (file.integer("SELECT count(*) FROM scr2_data") == 0)
        file.execute("INSERT INTO scr2_data DEFAULT VALUES");
    file.execute("CREATE TABLE IF NOT EXISTS scr2_datai (_id INTEGER PRIMARY KEY, pkno INT NOT NULL DEFAULT 0, "
                 "goodname2 TEXT(100) NOT NULL DEFAULT '', okind TEXT(16) NOT NULL DEFAULT '', "
                 "rem TEXT(40) NOT NULL DEFAULT '', gnote2 TEXT(40) NOT NULL DEFAULT '', bpkno INT NOT NULL DEFAULT 0, "
                 "tradeqty SCALED_INT(13,3) NOT NULL DEFAULT 0, "
                 "saleprice SCALED_INT(14,4) NOT NULL DEFAULT 0, prtmark INT NOT NULL DEFAULT 0, "
                 "delmark INT NOT NULL DEFAULT 0, tunitqty SCALED_INT(13,3) NOT NULL DEFAULT 0)");
    file.execute("CREATE INDEX IF NOT EXISTS scr2_datai_pkno ON scr2_datai (pkno)");
}

void SecondScreen::write(const std::function<void(Database&)>& work) const
{
    // A missing file is reported instead of being created, since a new one would have no tables to
    // write to.
    if (!QFileInfo::exists(path_))
        throw Error("找不到客顯資料檔 " + path_);
    Database file(path_, "scr2");
    for (const std::string_view table : {summaryTable, linesTable}) {
        if (!hasTable(file, table))
            throw Error("客顯資料檔沒有資料表 " + QString::fromUtf8(table.data(), std::ssize(table)));
    }
    // The work counts as a whole: if a step throws, the steps before it are not kept, so lines and
    // their marks cannot drift apart.
    file.transaction([&] { work(file); });
}

namespace {

void writeSummary(Database& file, const ScreenSummary& summary)
{
    file.execute(Sql("UPDATE scr2_data SET scr_line1 = ?, scr_line2 = ?, scr_line3 = ?, itemcount = ?, "
                     "tamount = ?, cashpay = ?, retcash = ?",
                     summary.line1, summary.line2, summary.line3, summary.itemCount.toInteger(), summary.total,
                     summary.cashPaid, summary.change));
    // Weights and member details are written only when given; otherwise the file keeps the ones it
    // had.
    if (const std::optional<ScreenWeights>& weights = summary.weights) {
        file.execute(Sql("UPDATE scr2_data SET wqty1 = ?, wqty2 = ?, wqty3 = ?, wunit = ?", weights->wqty1,
                         weights->wqty2, weights->wqty3, weights->wunit));
    }
    if (const std::optional<ScreenMember>& member = summary.member) {
        file.execute(Sql("UPDATE scr2_data SET ctmno = ?, vipno = ?, mobtel = ?, enddate = ?, ctmname = ?, "
                         "attention = ?, prepay = ?, photopath = ?",
                         member->ctmno, member->vipno, member->mobtel, member->enddate, member->ctmname,
                         member->attention, member->prepay, member->photopath));
    }
}

void writeTimeUnits(Database& file, const ScreenLine& line)
{
    // Kept apart from the other columns because `appendLine` does not write `tunitqty`: running
    // this after either an update or an insert covers both.
    if (line.tunitqty)
        file.execute(Sql("UPDATE scr2_datai SET tunitqty = ? WHERE pkno = ?", *line.tunitqty, line.pkno));
}

int updateLine(Database& file, const ScreenLine& line)
{
    // Optional fields that are unset stay out of the statement, so their columns keep their
    // values. `gnote2` and `bpkno` are not updated at all.
    std::vector<Sql> fields{Sql("goodname2 = ?", line.goodname2), Sql("tradeqty = ?", line.tradeqty),
                            Sql("saleprice = ?", line.saleprice)};
    if (line.okind)
        fields.push_back(Sql("okind = ?", *line.okind));
    if (line.rem)
        fields.push_back(Sql("rem = ?", *line.rem));
    if (line.prtmark)
        fields.push_back(Sql("prtmark = ?", *line.prtmark));
    // SQLite counts a matched row as changed even when its values stay the same, so a result of 0
    // means that no row has this key.
    return file.execute("UPDATE scr2_datai SET" + listOf(fields) + Sql("WHERE pkno = ?", line.pkno));
}

void appendLine(Database& file, const ScreenLine& line)
{
    // No check for an existing row is made, so a key already in the file gets a second one. Unset
    // optional fields are stored as empty text or 0.
    file.execute(Sql("INSERT INTO scr2_datai (pkno, goodname2, okind, gnote2, rem, tradeqty, saleprice, prtmark, "
                     "bpkno, delmark) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                     line.pkno, line.goodname2, line.okind.value_or(QString()), line.gnote2,
                     line.rem.value_or(QString()), line.tradeqty, line.saleprice, line.prtmark.value_or(0),
                     line.bpkno));
}

} // namespace

void SecondScreen::show(const ScreenSummary& summary, const std::vector<ScreenLine>& lines) const
{
    write([&](Database& file) {
        writeSummary(file, summary);
        std::set<int> keys;
        for (const ScreenLine& line : lines) {
            keys.insert(line.pkno);
            if (updateLine(file, line) == 0)
                appendLine(file, line);
            writeTimeUnits(file, line);
        }
        for (const Record& row : file.query("SELECT _id, pkno FROM scr2_datai")) {
            const bool gone = !keys.contains(static_cast<int>(row.value("pkno").toInteger()));
            file.execute(Sql("UPDATE scr2_datai SET delmark = ? WHERE _id = ?", gone ? 1 : 0, row.id()));
        }
    });
}

void SecondScreen::resync(const std::vector<ScreenLine>& lines) const
{
    write([&](Database& file) {
        std::set<int> keys;
        for (const ScreenLine& line : lines) {
            keys.insert(line.pkno);
            // Only the remark and price of the key's first row change; further rows with the same
            // key stay as they are. Unlike in `updateLine`, an unset remark empties the column.
            const int changed = file.execute(
                Sql("UPDATE scr2_datai SET rem = ?, saleprice = ? WHERE _id = (SELECT min(_id) FROM scr2_datai "
                    "WHERE pkno = ?)",
                    line.rem.value_or(QString()), line.saleprice, line.pkno));
            if (changed == 0) {
                // `gnote2` and `bpkno` are left to their column defaults here, unlike in
                // `appendLine`.
                file.execute(Sql("INSERT INTO scr2_datai (pkno, goodname2, okind, rem, tradeqty, saleprice, prtmark) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)",
                                 line.pkno, line.goodname2, line.okind.value_or(QString()),
                                 line.rem.value_or(QString()), line.tradeqty, line.saleprice,
                                 line.prtmark.value_or(0)));
            }
        }
        for (const Record& row : file.query("SELECT _id, pkno FROM scr2_datai")) {
            const bool gone = !keys.contains(static_cast<int>(row.value("pkno").toInteger()));
            file.execute(Sql("UPDATE scr2_datai SET delmark = ? WHERE _id = ?", gone ? 1 : 0, row.id()));
        }
    });
}

int SecondScreen::autoexit() const
{
    int value = 0;
    // Reading goes through `write` as well, so a missing file or table throws here too. The value
    // is -1 in a new file and 1 after `beginShowing`.
    write([&](Database& file) { value = int(file.integer("SELECT autoexit FROM scr2_data LIMIT 1")); });
    return value;
}

void SecondScreen::beginShowing() const
{
    write([&](Database& file) {
        // The order lines, weights and member details are left as they are; only the texts and
        // sums start again from nothing.
        file.execute("UPDATE scr2_data SET autoexit = 1, scr_line1 = '', scr_line2 = '', scr_line3 = '', "
                     "itemcount = 0, tamount = 0, cashpay = 0, retcash = 0");
    });
}

void SecondScreen::showSummary(const ScreenSummary& summary) const
{
    write([&](Database& file) { writeSummary(file, summary); });
}

void SecondScreen::refresh(const std::vector<ScreenLine>& lines) const
{
    write([&](Database& file) {
        // A line whose key is not in the file is passed over, not appended, and no `delmark`
        // changes.
        for (const ScreenLine& line : lines)
            updateLine(file, line);
    });
}

void SecondScreen::markGone(const std::vector<int>& keys) const
{
    write([&](Database& file) {
        // The rows stay in the table, so a later `show` that lists the key again takes the mark
        // off. A key without a row changes nothing.
        for (const int key : keys)
            file.execute(Sql("UPDATE scr2_datai SET delmark = 1 WHERE pkno = ?", key));
    });
}

void SecondScreen::append(const ScreenLine& line) const
{
    write([&](Database& file) { appendLine(file, line); });
}

void SecondScreen::append(const std::vector<ScreenLine>& lines) const
{
    // One transaction covers the whole list, so a failure at a later line also takes back those
    // before it.
    write([&](Database& file) {
        for (const ScreenLine& line : lines)
            appendLine(file, line);
    });
}

void SecondScreen::rewriteFirst(const ScreenLine& line) const
{
    write([&](Database& file) {
        // The lowest `_id` picks one row among several with the key. When there is none, the
        // subquery gives NULL, which equals no `_id`, so nothing is written and no error arises.
        // Unset optional fields overwrite their columns with empty text or 0, while `bpkno`,
        // `tunitqty` and `delmark` keep their values.
        file.execute(Sql("UPDATE scr2_datai SET goodname2 = ?, okind = ?, gnote2 = ?, rem = ?, tradeqty = ?, "
                         "saleprice = ?, prtmark = ? WHERE _id = (SELECT min(_id) FROM scr2_datai WHERE pkno = ?)",
                         line.goodname2, line.okind.value_or(QString()), line.gnote2, line.rem.value_or(QString()),
                         line.tradeqty, line.saleprice, line.prtmark.value_or(0), line.pkno));
    });
}

} // namespace zf::touch
