// bench [--large FOLDER] [--only ROW,…]: times the real windows and functions on a new small firm and, when given, on
// a copy of a large one made by `sample-data FOLDER --years 5`, and prints each figure beside its reference and limit.
// Exits with 1 when one falls short. The given folder is left as it was.

#include "accounts/statements/statement.h"
#include "admin/maintenance/closing.h"
#include "admin/maintenance/file_swap.h"
#include "cashier/till/sale_save.h"
#include "core/clock.h"
#include "framework/controls/button.h"
#include "framework/window.h"
#include "inventory/stock/recount.h"
#include "ledger/books/ledgers.h"
#include "ledger/books/statements.h"
#include "ledger/posting/posting.h"
#include "sales/reports/goods_totals.h"
#include "sales/slips/sales_slip.h"
#include "sample/firm.h"
#include "schema/data_folder.h"
#include "services/installation.h"
#include "services/look.h"
#include "services/look_up.h"
#include "services/menus/edition.h"
#include "services/messages.h"
#include "services/numbering.h"
#include "services/operation_log.h"
#include "services/product.h"
#include "services/session.h"
#include "services/settings/settings.h"
#include "shell/launcher/launcher.h"
#include "shell/main_window.h"
#include "shell/start_up/program.h"
#include "shell/windows.h"
#include "trade/rules/pricing.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <set>

namespace zf {
namespace {

using Milliseconds = double;

/// The fastest of several runs: what other programs on the machine add to one of them is noise, and it would fall on
/// the two firms unevenly.
Milliseconds timed(int runs, const std::function<void()>& work)
{
    std::vector<Milliseconds> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<Milliseconds>(timer.nsecsElapsed()) / 1e6);
    }
    return std::ranges::min(times);
}

// ---- What reaches the disk ----

/// Every database file of this program, the bare references' included, goes through this VFS, which hands each call
/// on to the system's and counts the disk syncs: those of the files, and those of the folder when a journal goes.
namespace counted {

std::atomic<qint64> syncs = 0;
sqlite3_vfs* system = nullptr;
sqlite3_vfs vfs;

struct File {
    sqlite3_file base;
    /// The system's file, which SQLite gives room for right behind this one.
    sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->real;
}

const sqlite3_io_methods methods = {
    .iVersion = 1,
    .xClose = [](sqlite3_file* file) { return realOf(file)->pMethods->xClose(realOf(file)); },
    .xRead = [](sqlite3_file* file, void* buffer, int amount,
                sqlite3_int64 offset) { return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset); },
    .xWrite = [](sqlite3_file* file, const void* buffer, int amount,
                 sqlite3_int64 offset) { return realOf(file)->pMethods->xWrite(realOf(file), buffer, amount, offset); },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return realOf(file)->pMethods->xTruncate(realOf(file), size); },
    .xSync =
        [](sqlite3_file* file, int flags) {
            ++syncs;
            return realOf(file)->pMethods->xSync(realOf(file), flags);
        },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return realOf(file)->pMethods->xFileSize(realOf(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return realOf(file)->pMethods->xLock(realOf(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return realOf(file)->pMethods->xUnlock(realOf(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return realOf(file)->pMethods->xCheckReservedLock(realOf(file), held); },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
            return realOf(file)->pMethods->xFileControl(realOf(file), operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return realOf(file)->pMethods->xSectorSize(realOf(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file)); },
};

/// Before any file is opened.
void install()
{
    system = sqlite3_vfs_find(nullptr);
    vfs = *system;
    vfs.zName = "counted";
    vfs.szOsFile = static_cast<int>(sizeof(File)) + system->szOsFile;
    vfs.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* mine = reinterpret_cast<File*>(file);
        mine->real = reinterpret_cast<sqlite3_file*>(mine + 1);
        const int result = system->xOpen(system, name, mine->real, flags, outFlags);
        mine->base.pMethods = mine->real->pMethods ? &methods : nullptr;
        return result;
    };
    vfs.xDelete = [](sqlite3_vfs*, const char* name, int syncFolder) {
        if (syncFolder)
            ++syncs;
        return system->xDelete(system, name, syncFolder);
    };
    sqlite3_vfs_register(&vfs, 1);
}

} // namespace counted

/// A time, and what each run of the work committed and synced.
struct Measured {
    Milliseconds time = 0;
    double commits = 0;
    double syncs = 0;

    Measured(Milliseconds time = 0, double commits = 0, double syncs = 0) : time(time), commits(commits), syncs(syncs)
    {
    }
};

/// Those of the bare references' own connections; the program's count their own.
std::atomic<qint64> bareCommits = 0;

Measured measured(int runs, const std::function<void()>& work)
{
    const auto commits = [] { return Database::commitCount() + bareCommits; };
    const qint64 commitsBefore = commits();
    const qint64 syncsBefore = counted::syncs;
    const Milliseconds time = timed(runs, work);
    return {time, double(commits() - commitsBefore) / runs, double(counted::syncs - syncsBefore) / runs};
}

/// A fresh copy leaves much to write back, which the first save would pay for.
void syncToDisk()
{
#ifdef Q_OS_UNIX
    ::sync();
#endif
}

void letWindowsPaint()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// ---- Which rows a run measures ----

/// The rows of the table by their names, each with the measurements it needs beyond its own.
struct RowName {
    QString name;
    QStringList alsoMeasures;
};

const std::vector<RowName> rowNames{
    {"save"},
    {"launcher"},
    {"slip-window"},
    // It steps back over the slips that the saves left, so that both firms step over slips of the same lines.
    {"navigator", {"save"}},
    {"pick-list"},
    {"price-line"},
    {"browse"},
    {"till-save"},
    {"scan"},
    {"sales-by-goods"},
    {"statements"},
    {"recount"},
    {"trial-balance"},
    {"income"},
    {"ledger"},
    {"ledger-undated"},
    {"closing"},
    {"posting"},
    {"memory"},
    {"save-wait"},
    {"ledger-save-wait"},
};

/// Every row, or only those named: a row can then be worked on in a minute rather than in the whole run.
class RowChoice {
public:
    RowChoice() = default;
    /// Throws Error naming the rows there are when a name is none of them.
    explicit RowChoice(const QStringList& names)
    {
        chosen_.emplace();
        measured_.emplace();
        for (const QString& name : names) {
            const auto row = std::ranges::find(rowNames, name, &RowName::name);
            if (row == rowNames.end()) {
                QStringList known;
                for (const RowName& each : rowNames)
                    known << each.name;
                throw Error("no row " + name + "; the rows are " + known.join(','));
            }
            chosen_->insert(name);
            measured_->insert(name);
            measured_->insert(row->alsoMeasures.begin(), row->alsoMeasures.end());
        }
    }

    bool shows(const QString& row) const { return !chosen_ || chosen_->contains(row); }
    bool measures(const QString& row) const { return !measured_ || measured_->contains(row); }

private:
    std::optional<std::set<QString>> chosen_;
    std::optional<std::set<QString>> measured_;
};

struct Figure {
    /// Its name in RowChoice.
    QString row;
    QString work;
    Measured measured;
    Measured reference;
    /// The measured figure may be so many times the reference, or with `absolute`, at most this itself.
    double limit;
    QString unit = "ms";
    bool absolute = false;
    /// A ratio of small figures says little: the reports are judged on the large firm only.
    bool judged = true;
    /// It measures no code of the program but a choice of the schema, as that an index covers what a report reads,
    /// and is shown apart.
    bool guard = false;

    double allowed() const { return absolute ? limit : reference.time * limit; }
    bool holds() const { return !judged || measured.time <= allowed(); }
};

/// Three significant digits.
QString significant(double value)
{
    if (value == 0)
        return "0";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const double step = std::pow(10.0, magnitude - 2);
    return QString::number(std::round(value / step) * step, 'f', std::max(0, 2 - magnitude));
}

void print(const std::vector<Figure>& figures)
{
    const auto shown = [](const Figure& figure, const Measured& value) {
        QString text = significant(value.time) + " " + figure.unit;
        if (value.commits > 0 || value.syncs > 0)
            text += QString(" (%1 commits, %2 syncs)").arg(significant(value.commits), significant(value.syncs));
        return text;
    };
    const int width = -static_cast<int>(
        std::ranges::max(figures, {}, [](const Figure& figure) { return figure.work.size(); }).work.size());
    const auto line = [&](const QString& work, const QString& measured, const QString& reference, const QString& limit,
                          const QString& verdict) {
        std::cout << QString("%1 %2 %3 %4  %5\n")
                         .arg(work, width)
                         .arg(measured, 32)
                         .arg(reference, 32)
                         .arg(limit, 10)
                         .arg(verdict)
                         .toStdString();
    };
    const auto rows = [&](bool guards) {
        for (const Figure& figure : figures) {
            if (figure.guard != guards)
                continue;
            line(figure.work, shown(figure, figure.measured),
                 figure.absolute ? QString() : shown(figure, figure.reference),
                 figure.absolute ? significant(figure.limit) + " " + figure.unit : QString("%1 x").arg(figure.limit),
                 !figure.judged   ? "-"
                 : figure.holds() ? "ok"
                                  : "SHORT");
        }
    };
    line("work", "measured", "reference", "limit", {});
    rows(false);
    if (std::ranges::any_of(figures, &Figure::guard)) {
        std::cout << "\n";
        line("guards of the schema, not the program's speed", "measured", "reference", "limit", {});
        rows(true);
    }
}

// ---- The bare references ----

/// A copy of one of the firm's files, written with plain statements in transactions of its own, as SQLite is used
/// without the program around it: with its rollback journal and full syncs, as the program's files.
class BareFile {
public:
    BareFile(const QString& original, const QString& copy)
    {
        QFile::copy(original, copy);
        sqlite3_open(copy.toUtf8().constData(), &handle_);
        sqlite3_create_collation(handle_, "big5", SQLITE_UTF8, nullptr,
                                 [](void*, int n1, const void* a, int n2, const void* b) {
                                     const int common = std::memcmp(a, b, static_cast<size_t>(std::min(n1, n2)));
                                     return common != 0 ? common : n1 - n2;
                                 });
        sqlite3_exec(handle_, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        sqlite3_commit_hook(
            handle_,
            [](void*) {
                ++bareCommits;
                return 0;
            },
            nullptr);
    }
    ~BareFile()
    {
        for (sqlite3_stmt* statement : statements_)
            sqlite3_finalize(statement);
        sqlite3_close(handle_);
    }
    BareFile(const BareFile&) = delete;
    BareFile& operator=(const BareFile&) = delete;

    sqlite3_stmt* prepare(const QString& text)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle_, text.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            throw Error(QString("bare reference: ") + sqlite3_errmsg(handle_));
        statements_.push_back(statement);
        return statement;
    }
    /// The same text for every place of the statement, or the texts in their order.
    void run(sqlite3_stmt* statement, const QList<QByteArray>& values)
    {
        for (int position = 1; position <= sqlite3_bind_parameter_count(statement); ++position) {
            const QByteArray& value = values.at(std::min<qsizetype>(position - 1, values.size() - 1));
            sqlite3_bind_text(statement, position, value.constData(), -1, SQLITE_TRANSIENT);
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
        }
        sqlite3_reset(statement);
    }
    /// An insert that insertInto() made, each place bound to the row's own value as the program stores it.
    void insert(sqlite3_stmt* statement, const Record& row)
    {
        for (int position = 1; position <= sqlite3_bind_parameter_count(statement); ++position) {
            const Value& value = row.at(position - 1);
            switch (value.kind()) {
            case Value::Kind::Decimal: sqlite3_bind_int64(statement, position, value.toDecimal().toStored()); break;
            case Value::Kind::Integer:
            case Value::Kind::Logical: sqlite3_bind_int64(statement, position, value.toInteger()); break;
            case Value::Kind::Text:
            case Value::Kind::Date:
                sqlite3_bind_text(statement, position, value.toText().toUtf8().constData(), -1, SQLITE_TRANSIENT);
                break;
            }
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
        }
        sqlite3_reset(statement);
    }
    void transaction(const std::function<void()>& writes)
    {
        sqlite3_exec(handle_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        writes();
        sqlite3_exec(handle_, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* handle_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

QString insertInto(const Table& table)
{
    QStringList names, marks;
    for (const Field& field : table.fields)
        names << QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size())), marks << "?";
    return QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table.nameText(), names.join(','), marks.join(','));
}

/// What a till sale writes beyond a slip: its own second number, its receipt, the receipt's line that settles the
/// slip and the slip's settled amount, and the number's steps in the log.
enum class Receipt { Without, With };

Document twentyLineSlip();

/// A save waits for the disk nine times, and the disk's pace wanders with what the machine writes meanwhile: the
/// fastest of many runs is the program's own cost.
constexpr int saveRuns = 15;

/// The same writes and commits as a save of a slip of the firm's first 20 goods, number and log included, or of a till
/// sale of them: each number in a transaction of its own that reads the counter and looks for the number among the
/// stored ones, then the header, the lines, the stock and last sale date of each goods at its warehouse and the
/// customer's balance in one, and each log row in one of its own.

Measured bareSave(const QString& folder, Receipt receipt)
{
    // The rows that a save of the same slip writes, each column with its own value, so that the lines' keys and the
    // header's indexes cost what they cost the program.
    Document slip = twentyLineSlip();
    salesSlips().complete(slip.header, slip.lines);
    Record headerRow(outp::table);
    headerRow.assign(slip.header);
    std::vector<Record> lineRows;
    for (int index = 0; index < slip.lines.size(); ++index)
        lineRows.push_back(Record(opitem::table).assign(slip.lines[index]));
    Record receiptRow(cashin::table);
    receiptRow.assign(slip.header, {outp::ctmno, outp::salesno})
        .set(cashin::datadate, slip.header[outp::tradedate])
        .set(cashin::cashpay, slip.header[outp::tamount])
        .set(cashin::totpay, slip.header[outp::tamount]);
    Record settledRow(cashtra::table);
    settledRow.set(cashtra::tpay, slip.header[outp::tamount]);

    const QTemporaryDir scratch;
    BareFile stock(QDir(folder).filePath("data/st.db"), scratch.filePath("st.db"));
    BareFile log(QDir(folder).filePath("sysapplog.db"), scratch.filePath("sysapplog.db"));
    const QList<QByteArray> goods = [&] {
        QList<QByteArray> codes;
        for (const Record& item : db().query("SELECT goodno FROM goods ORDER BY" + rowIdOf(goods::table) + "LIMIT 20"))
            codes << item[goods::goodno].toUtf8();
        return codes;
    }();
    if (lineRows.size() != size_t(goods.size()))
        throw Error("bare save: the slip has not a line for each of the goods");
    sqlite3_stmt* counter = stock.prepare("SELECT outseqno FROM stseqno");
    sqlite3_stmt* inUse = stock.prepare("SELECT 1 FROM outp WHERE tradeno = ?");
    sqlite3_stmt* highest = stock.prepare("SELECT tradeno FROM outp WHERE tradeno LIKE 'Z%' ORDER BY tradeno DESC "
                                          "LIMIT 1");
    sqlite3_stmt* take = stock.prepare("UPDATE stseqno SET outseqno = ?");
    sqlite3_stmt* header = stock.prepare(insertInto(outp::table));
    sqlite3_stmt* line = stock.prepare(insertInto(opitem::table));
    sqlite3_stmt* lastSale = stock.prepare("UPDATE goods SET lastout = ?2 WHERE goodno = ?1 AND lastout < ?2");
    sqlite3_stmt* goodsStock = stock.prepare("UPDATE goods SET quantity = quantity - 100000 WHERE goodno = ?");
    sqlite3_stmt* warehouse =
        stock.prepare("UPDATE dgoods SET quantity = quantity - 100000 WHERE stno = '01' AND goodno = ?");
    sqlite3_stmt* customer = stock.prepare("UPDATE ctm SET usecredit = usecredit + ? WHERE ctmno = 'C001'");
    sqlite3_stmt* receiptHeader = stock.prepare(insertInto(cashin::table));
    sqlite3_stmt* receiptLine = stock.prepare(insertInto(cashtra::table));
    sqlite3_stmt* settled = stock.prepare("UPDATE outp SET moneypay = 100000, clsmark = 'Y' WHERE tradeno = ?");
    sqlite3_stmt* logRow = log.prepare(insertInto(sysapplog::table));

    const QByteArray day = workingDate().toString("yyyyMMdd").toUtf8();
    int serial = 0;
    const auto takeNumber = [&] {
        const QByteArray taken = QString("Z%1").arg(++serial, 5, 10, QChar(u'0')).toUtf8();
        stock.transaction([&] {
            stock.run(counter, {});
            stock.run(inUse, {taken});
            if (receipt == Receipt::With)
                stock.run(highest, {});
            stock.run(take, {taken});
        });
        return taken;
    };
    // Each log row as the program makes it, each column bound its own value.
    const auto logged = [&](const LogEntry& entry) {
        log.transaction([&] { log.insert(logRow, OperationLog::rowOf(entry)); });
    };
    // The till logs the steps of a serial number alone.
    const bool stepsLogged = Numbering(salesSlips().is.numbering).scheme() == Numbering::Scheme::Serial;
    return measured(saveRuns, [&] {
        const QByteArray slip = takeNumber();
        const QString number = QString::fromUtf8(slip);
        if (receipt == Receipt::With) {
            for (const char* step : {"STARTA-", "STARTB-", "STARTC-"}) {
                if (stepsLogged)
                    logged(
                        {.window = "前台收銀管理系統", .number = number, .command = "execbtn", .mark = step + number});
            }
            takeNumber();
        }
        stock.transaction([&] {
            stock.insert(header, headerRow.set(outp::tradeno, number));
            for (qsizetype index = 0; index < goods.size(); ++index) {
                const QByteArray& code = goods[index];
                stock.insert(line, lineRows[size_t(index)].set(opitem::tradeno, number));
                stock.run(lastSale, {code, day});
                stock.run(goodsStock, {code});
                stock.run(warehouse, {code});
            }
            stock.run(customer, {"100000"});
            if (receipt == Receipt::With) {
                stock.insert(receiptHeader, receiptRow.set(cashin::cashino, number));
                stock.insert(receiptLine, settledRow.set(cashtra::cashino, number).set(cashtra::tradeno, number));
                stock.run(settled, {slip});
                stock.run(customer, {"-100000"});
            }
        });
        if (receipt == Receipt::Without)
            logged({.window = "銷貨單", .number = number, .command = "savebtn"});
    });
}

/// A report is timed as often as its reference, so that both have the same chance of a quiet moment on a shared
/// machine.
constexpr int bareRuns = 3;

/// The fastest run of each, run in turn: a spell of load elsewhere on the machine falls on a report and its reference
/// alike, where timing one after the other can hand it to one alone.
template <typename... Work>
std::array<Milliseconds, sizeof...(Work)> timedInTurn(const Work&... work)
{
    std::array<Milliseconds, sizeof...(Work)> best;
    best.fill(std::numeric_limits<Milliseconds>::max());
    for (int run = 0; run < bareRuns; ++run) {
        size_t next = 0;
        ((best[next] = std::min(best[next], timed(1, work)), ++next), ...);
    }
    return best;
}

/// Plain SQL over the tables that a report reads, each statement's rows read through once.
std::function<void()> barePasses(std::vector<Sql> statements)
{
    return [statements = std::move(statements)] {
        for (const Sql& sql : statements)
            db().forEach(sql, [](const Record&) {});
    };
}

/// What a closing of the trade up to `until` writes, as plain statements in one transaction: the opening stock, what
/// the parties owe, the removal of the documents, and the opening documents in their place.
void bareClosing(QDate until)
{
    const auto owed = [&](const char* slips, const char* returns, const char* party) {
        const QString open = "coalesce(tamount, 0) - coalesce(moneypay, 0) - coalesce(discount, 0)";
        const QString rounded = QString("dec_round(%1, %2)").arg(open).arg(amountDecimals());
        return Sql::trusted(
                   QString("SELECT %3 AS party, curtype, min(exrate) AS exrate, sum(open) AS open FROM (SELECT "
                           "%3, curtype, exrate, %4 AS open FROM %1 WHERE tradedate <= ?1 AND %5 <> 0 UNION "
                           "ALL SELECT %3, curtype, exrate, - tamount FROM %2 WHERE tradedate <= ?1 AND "
                           "coalesce(paymark, 0) <> 2) GROUP BY party, curtype")
                       .arg(slips, returns, party, rounded, open)) +
               Sql("", until);
    };
    db().transaction([&] {
        db().execute("CREATE TEMP TABLE bare_stock AS SELECT stno, goodno, sum(tradeqty) AS q, row_number() OVER "
                     "(PARTITION BY stno ORDER BY goodno) AS line FROM" +
                     movements(tradeStockMovements()) + Sql("WHERE tradedate <= ? GROUP BY stno, goodno", until));
        db().execute("CREATE TEMP TABLE bare_owed AS" + owed("outp", "outback", "ctmno"));
        db().execute("CREATE TEMP TABLE bare_owing AS" + owed("inp", "inpback", "supno"));
        for (const char* table : {"inp", "ipitem", "outp", "opitem", "outback", "obitem", "inpback", "ibitem"})
            db().execute(Sql::trusted(QString("DELETE FROM %1 WHERE tradedate <= ?").arg(table)) + Sql("", until));
        for (const char* table : {"prepo", "poitem", "quot", "qitem"})
            db().execute(Sql::trusted(QString("DELETE FROM %1 WHERE datadate <= ?").arg(table)) + Sql("", until));
        db().execute(Sql("INSERT INTO inp (tradeno, stno, tradedate, supno, curtype, exrate) SELECT DISTINCT 'Z' || "
                         "stno, stno, ?, 'INIT', 'NTD', 100000 FROM bare_stock",
                         workingDate()));
        db().execute(Sql("INSERT INTO ipitem (tradeno, line_no, goodno, tradeqty, tradedate, supno, curtype, exrate) "
                         "SELECT 'Z' || stno, line * 100000, goodno, q, ?, 'INIT', 'NTD', 100000 FROM bare_stock",
                         until));
        for (const auto& [slips, lines, party, from] :
             {std::tuple{"outp", "opitem", "ctmno", "bare_owed"}, std::tuple{"inp", "ipitem", "supno", "bare_owing"}}) {
            db().execute(Sql::trusted(QString("INSERT INTO %1 (tradeno, %2, curtype, exrate, amount, tamount, "
                                              "moneypay, discount, taxmark, tradedate, monthsec) SELECT 'Y' || rowid, "
                                              "party, curtype, exrate, open, open, 0, 0, 3, ?, '1212' FROM %3")
                                          .arg(slips, party, from)) +
                         Sql("", until));
            db().execute(Sql::trusted(QString("INSERT INTO %1 (tradeno, %2, curtype, exrate, line_no, goodno, "
                                              "tradeqty, saleprice, tradedate) SELECT 'Y' || rowid, party, curtype, "
                                              "exrate, 100000, 'OPENING', 100000, open, ? FROM %3")
                                          .arg(lines, party, from)) +
                         Sql("", until));
        }
        for (const char* table : {"bare_stock", "bare_owed", "bare_owing"})
            db().execute(Sql::trusted(QString("DROP TABLE temp.%1").arg(table)));
    });
}

// ---- The firm's own work ----

Document twentyLineSlip()
{
    const Record customer = db().find(ctm::ctmno, "C001");
    Document slip = salesSlips().blank(workingDate());
    slip.header.assign(customer, {ctm::ctmno, ctm::addresss, ctm::salesno})
        .set(outp::stno, "01")
        .set(outp::taxmark, static_cast<int>(TaxKind::Added))
        .set(outp::monthsec, accountMonth(customer[ctm::debtday], workingDate()));
    const Records goods = db().query("SELECT * FROM goods ORDER BY" + rowIdOf(goods::table) + "LIMIT 20");
    for (const Record& item : goods) {
        slip.lines.append()
            .assign(item, {goods::goodno, goods::unit, goods::cost})
            .set(line::line_no, slip.lines.size())
            .set(line::tradeqty, 1)
            .set(line::saleprice, item[goods::listprice]);
    }
    return slip;
}

/// With the operation log on, whatever the firm's setting, so that its row is written too.
Measured saveSlip()
{
    const bool logging = settings().on(param::operationLog);
    settings().set(param::operationLog, true);
    const Measured save = measured(saveRuns, [] {
        const QString number = salesSlips().save(twentyLineSlip());
        logOperation({"銷貨單", number, "savebtn"});
    });
    settings().set(param::operationLog, logging);
    return save;
}

/// Opens the window and lets it paint; the caller finishes it.
std::unique_ptr<Window> shown(const QString& name, Opening opening = {})
{
    opening.modal = false;
    auto window = createWindow(name, std::move(opening));
    window->show();
    letWindowsPaint();
    return window;
}

Milliseconds openAndClose(const QString& name)
{
    return timed(5, [&] { shown(name)->finish(); });
}

/// Back over the slips that saveSlip() left, so that both firms step over slips of the same lines.
Milliseconds navigatorStep()
{
    const auto window = shown("output");
    const auto button = [&](const QString& name) {
        auto* found = dynamic_cast<Button*>(window->findControl(name));
        if (found == nullptr)
            throw Error("the slip window has no " + name);
        return found;
    };
    button("endbtn")->press();
    Button* back = button("backbtn");
    const Milliseconds time = timed(5, [&] {
        back->press();
        letWindowsPaint();
    });
    window->finish();
    return time;
}

/// What a goods line's Enter looks up under the latest-price rule: the goods and the customer's latest price.
Milliseconds latestPriceLine()
{
    const QString customer = db().first(outp::table, {}, rowIdOf(outp::table) + "DESC")[outp::ctmno];
    const Records sold = db().query("SELECT * FROM opitem" + where(opitem::ctmno == customer) + "ORDER BY" +
                                    rowIdOf(opitem::table) + "DESC LIMIT 9");
    int next = 0;
    return timed(9, [&] {
        forgetLookUps();
        const Record goods = lookUp(goods::goodno, sold[next++ % sold.size()][opitem::goodno]);
        const SalesPricing pricing{SalesPricing::Latest, customer};
        if (!pricing.priceOf(goods))
            throw Error("no latest price");
    });
}

/// A till sale of the same 20 lines paid in cash: its slip and receipt numbers, then the slip, stock, receipt and
/// charge in one transaction. With the log on, which notes each step of the slip number.
Measured saveTillSale()
{
    const bool logging = settings().on(param::operationLog);
    settings().set(param::operationLog, true);
    const Measured save = measured(saveRuns, [] {
        Document sale = twentyLineSlip();
        sale.header.set(outp::tradeno, cashier::takeSlipNumber(workingDate(), {}, cashier::NumberLog::Written));
        const QString receipt = cashier::takeReceiptNumber(workingDate());
        cashier::completeSale(sale.header, sale.lines);
        sale.header.set(outp::cashpay, sale.header[outp::tamount])
            .set(outp::muamt, sale.header[outp::tamount])
            .set(outp::debtamt, 0);
        db().transactionOn(cashier::saleWritten(),
                           [&] { cashier::writeSale(Record(outp::table), sale.header, sale.lines, receipt); });
    });
    settings().set(param::operationLog, logging);
    return save;
}

/// A barcode confirmed in the till's entry box, until the line is on screen.
Milliseconds scannedLine()
{
    const auto window = shown("outputm");
    auto* entry = dynamic_cast<Input*>(window->findControl("getkey1"));
    if (entry == nullptr)
        throw Error("the till has no entry box");
    const Records barcodes = db().query("SELECT gbarcode FROM goods" + where(goods::gbarcode != "") + "ORDER BY" +
                                        rowIdOf(goods::table) + "LIMIT 9");
    int next = 0;
    const Milliseconds time = timed(9, [&] {
        entry->focus();
        entry->setValue(barcodes[next++ % barcodes.size()][goods::gbarcode]);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &enter);
        letWindowsPaint();
    });
    window->finish();
    return time;
}

struct FirmFigures {
    Measured tillSave, save;
    Milliseconds scannedLine, openSlipWindow, navigatorStep, pickListPage, priceLine, browsePage;
    Milliseconds yearByGoods, yearByGoodsBare, monthStatements, monthStatementsBare;
    Measured recount, recountBare;
    Milliseconds trialBalance, trialBalanceBare, trialBalanceNarrow, accountLedger, accountLedgerBare;
    Milliseconds trialBalanceUndated, trialBalanceWithout;
    Milliseconds ledgerUndated, ledgerWithout;
    Milliseconds incomeStatement, incomeStatementBare;
    Measured closing, closingBare;
    Measured posting, postingBare;
    int postedSlips;
};

/// The figures and rows of each customer's statement; returns the number of rows, of which the caller makes nothing.
int statementRows(const QString& month)
{
    int rows = 0;
    for (const Record& customer : db().query("SELECT ctmno FROM ctm ORDER BY ctmno")) {
        const PartyDocuments documents = partyDocuments(customerStatements(), customer[ctm::ctmno], month);
        rows += statementFigures(documents, {}).amount.isZero() ? 0 : 1;
        rows += listedDocuments(documents, {}).size();
    }
    return rows;
}

/// What one posting wrote, read back to be written again bare and then taken away.
struct PostedRows {
    std::vector<std::pair<const Table*, Records>> tables;
    QStringList slips;
};

/// The counters of the transfer and voucher numbers, which a posting moves on.
using Counters = std::vector<std::pair<const Table*, Records>>;

Counters postingCounters()
{
    Counters counters;
    for (const Table* table : {&tseqno::table, &seqno::table})
        counters.emplace_back(table, db().select(*table));
    return counters;
}

PostedRows postedRows(const QString& tranno)
{
    const Sql vouchers = Sql("SELECT accno FROM outpacc2 WHERE tranno = ?", tranno);
    PostedRows posted;
    for (const auto& [table, condition] : {std::pair{&outpacc::table, Sql("tranno = ?", tranno)},
                                           {&outpacc1::table, Sql("tranno = ?", tranno)},
                                           {&outpacc2::table, Sql("tranno = ?", tranno)},
                                           {&acc::table, "accno IN (" + vouchers + ")"},
                                           {&acitem::table, "accno IN (" + vouchers + ")"}})
        posted.tables.emplace_back(table, db().query("SELECT * FROM" + Sql(*table) + "WHERE" + condition));
    for (const Record& document : posted.tables[1].second)
        posted.slips << document[outpacc1::tradeno];
    return posted;
}

/// Puts the firm back as it was before the rows were written: the next run, and the next bench, post the same slips
/// under the same numbers. Else a month of slips posted by document runs out of voucher numbers within a few runs.
void takeBack(const PostedRows& posted, const std::map<const Table*, qint64>& before, const Counters& counters)
{
    db().transaction([&] {
        for (const auto& [table, rows] : posted.tables)
            db().execute("DELETE FROM" + Sql(*table) + "WHERE" + rowIdOf(*table) + Sql("> ?", before.at(table)));
        for (const auto& [table, rows] : counters) {
            for (const Record& now : db().select(*table)) {
                const auto was = std::ranges::find_if(rows, [&](const Record& row) { return row.id() == now.id(); });
                if (was == rows.end())
                    db().remove(*table, now);
                else
                    db().update(*table, now, *was);
            }
        }
        db().execute("UPDATE outp SET accno = '' WHERE tradeno IN (SELECT value FROM json_each(?))" +
                     Sql("", QString(QJsonDocument(QJsonArray::fromStringList(posted.slips)).toJson())));
    });
}

std::map<const Table*, qint64> lastRowIds()
{
    std::map<const Table*, qint64> last;
    for (const Table* table : {&outpacc::table, &outpacc1::table, &outpacc2::table, &acc::table, &acitem::table})
        last[table] =
            db().query("SELECT coalesce(max(" + rowIdOf(*table) + "), 0) AS [id:integer] FROM" + Sql(*table))[0]
                .value("id")
                .toInteger();
    return last;
}

Measured quicker(const Measured& a, const Measured& b)
{
    return a.time <= b.time ? a : b;
}

/// Posting the last whole month's sales slips by grouping 1, from the load to the save, beside one bare transaction
/// that writes the same rows, moves the same counters and stamps the same slips. Both are taken back after each run.
void measurePosting(FirmFigures& figures)
{
    using namespace ledger::posting;
    const Member& member = salesMember();
    const QDate first = workingDate().addMonths(-1).addDays(1 - workingDate().day());
    figures.posting = figures.postingBare = Measured(std::numeric_limits<Milliseconds>::max());
    for (int run = 0; run < bareRuns; ++run) {
        const std::map<const Table*, qint64> before = lastRowIds();
        const Counters counters = postingCounters();
        Record header(outpacc::table);
        Records documents(outpacc1::table), lines(outpacc2::table);
        Built built;
        const Batch batch{header, documents, lines, built};
        QString tranno;
        figures.posting =
            quicker(figures.posting, measured(1, [&] {
                        startBatch(member, header);
                        header.set(outpacc::bdate, first).set(outpacc::edate, first.addMonths(1).addDays(-1));
                        loadDocuments(member, batch);
                        tickAll(member, batch);
                        buildLines(member, batch);
                        tranno = saveBatch(member, batch);
                    }));
        const PostedRows posted = postedRows(tranno);
        const Counters moved = postingCounters();
        figures.postedSlips = posted.slips.size();
        takeBack(posted, before, counters);

        figures.postingBare =
            quicker(figures.postingBare, measured(1, [&] {
                        // The numbers, each taken in a transaction of its own before the save.
                        for (const auto& [table, rows] : moved) {
                            db().transactionOn({table}, [&, table = table, &rows = rows] {
                                for (const Record& row : rows) {
                                    // A period's first number adds its row.
                                    if (const Record now = db().first(*table, rowIdOf(*table) + Sql("= ?", row.id()));
                                        now.isStored())
                                        db().update(*table, now, row);
                                    else
                                        db().insert(*table, row);
                                }
                            });
                        }
                        std::vector<const Table*> written{&outp::table};
                        for (const auto& [table, rows] : posted.tables)
                            written.push_back(table);
                        db().transactionOn(written, [&] {
                            for (const auto& [table, rows] : posted.tables) {
                                for (const Record& row : rows)
                                    db().insert(*table, row);
                            }
                            for (const QString& slip : posted.slips)
                                db().update(outp::table, {{outp::accno, "A"}},
                                            outp::tradeno == slip && outp::accno == QString());
                        });
                    }));
        takeBack(posted, before, counters);
    }
}

/// The work timed with a voucher on file whose header and one line, of `account`, are dated `day` and whose other line
/// has no date, and the same without it, in turn: what that costs comes with such a voucher alone.
std::pair<Milliseconds, Milliseconds> besideAnUndatedVoucher(const std::function<void()>& work, QDate day,
                                                             const QString& account)
{
    const QString undated = "A00000000";
    const auto store = [&] {
        db().insert(acc::table, {{acc::accno, undated}, {acc::accdate, day}});
        db().insert(acitem::table,
                    {{acitem::accno, undated}, {acitem::accdate, day}, {acitem::itemno, account}, {acitem::pricea, 1}});
        db().insert(acitem::table, {{acitem::accno, undated}, {acitem::itemno, "4101-000"}, {acitem::priceb, 1}});
    };
    const auto takeAway = [&] {
        db().remove(acc::table, acc::accno == undated);
        db().remove(acitem::table, acitem::accno == undated);
    };
    Milliseconds with = std::numeric_limits<Milliseconds>::max();
    Milliseconds without = with;
    for (int run = 0; run < bareRuns; ++run) {
        without = std::min(without, timed(1, work));
        store();
        with = std::min(with, timed(1, work));
        takeAway();
    }
    return {with, without};
}

FirmFigures measureFirm(const RowChoice& rows)
{
    FirmFigures figures{};
    forgetLookUps();
    if (rows.measures("save"))
        figures.save = saveSlip();
    if (rows.measures("till-save"))
        figures.tillSave = saveTillSale();
    if (rows.measures("scan"))
        figures.scannedLine = scannedLine();
    if (rows.measures("slip-window"))
        figures.openSlipWindow = openAndClose("output");
    if (rows.measures("navigator"))
        figures.navigatorStep = navigatorStep();
    if (rows.measures("pick-list"))
        figures.pickListPage = openAndClose("seekgood");
    if (rows.measures("price-line"))
        figures.priceLine = latestPriceLine();
    if (rows.measures("browse"))
        figures.browsePage = openAndClose("lookoutpbrs");

    const QDate last = workingDate().addDays(-1);
    const QDate yearAgo = last.addYears(-1).addDays(1);
    const Bounds everything{QString(), QString("~")};
    if (rows.measures("sales-by-goods")) {
        const GoodsTotalsAsked year{{yearAgo, last}, everything, everything, everything};
        // The rows that the report shows: each goods' quantities and amount over the lines of the year, its name and
        // unit.
        const auto [report, bare] = timedInTurn(
            [&] { goodsTotals(year); },
            barePasses(
                {Sql("SELECT sold.*, goods.goodname, goods.unit FROM (SELECT opitem.goodno, sum(opitem.tradeqty) "
                     "AS [q:decimal], sum(opitem.pqty1) AS [q1:decimal], sum(opitem.pqty2) AS [q2:decimal], "
                     "sum(opitem.pqty4) AS [q4:decimal], sum(opitem.tradeqty * opitem.saleprice) AS "
                     "[a:integer], min(opitem.ctmno) AS ctmno FROM opitem JOIN outp ON outp.tradeno = "
                     "opitem.tradeno WHERE opitem.tradedate BETWEEN ? AND ? GROUP BY opitem.goodno) AS sold "
                     "LEFT JOIN goods ON goods.goodno = sold.goodno",
                     yearAgo, last)}));
        figures.yearByGoods = report;
        figures.yearByGoodsBare = bare;
    }
    if (rows.measures("statements")) {
        const QString month = accountMonth(31, last.addMonths(-1));
        const auto [report, bare] =
            timedInTurn([&] { statementRows(month); }, barePasses({"SELECT * FROM outp ORDER BY ctmno, tradeno",
                                                                   "SELECT * FROM outback ORDER BY ctmno, tradeno"}));
        figures.monthStatements = report;
        figures.monthStatementsBare = bare;
    }
    if (rows.measures("recount")) {
        figures.recount = measured(bareRuns, [] { db().transaction(recountStock); });
        // The same sums, and the same rows written in one transaction: the warehouses' rows anew, then each goods.
        const Sql moved = movements(ownStockMovements());
        figures.recountBare = measured(bareRuns, [&] {
            db().transaction([&] {
                db().execute("DELETE FROM dgoods");
                db().execute("INSERT INTO dgoods (stno, goodno, quantity) SELECT stno, goodno, sum(tradeqty) FROM" +
                             moved + "GROUP BY stno, goodno");
                db().execute("UPDATE goods SET quantity = 0");
                db().execute("UPDATE goods SET quantity = totals.q FROM (SELECT goodno, sum(quantity) AS q FROM "
                             "dgoods GROUP BY goodno) AS totals WHERE goods.goodno = totals.goodno");
            });
        });
    }

    if (rows.measures("trial-balance")) {
        // Each account's lines before and in the year, but those of closing vouchers (numbered with nines) and the
        // summary-only lines, and the chart's openings: over the lines' own table, and over a table of only the
        // columns that it reads, which the lines' table must serve as well.
        const auto balancePass = [&](const char* lines) {
            return barePasses({Sql::trusted(QString("SELECT itemno, sum(CASE WHEN accdate < ?1 THEN pricea ELSE 0 "
                                                    "END) AS [a0:decimal], sum(CASE WHEN accdate < ?1 THEN priceb "
                                                    "ELSE 0 END) AS [b0:decimal], sum(CASE WHEN accdate < ?1 THEN 0 "
                                                    "ELSE pricea END) AS [a1:decimal], sum(CASE WHEN accdate < ?1 "
                                                    "THEN 0 ELSE priceb END) AS [b1:decimal] FROM %1 WHERE accdate "
                                                    "<= ?2 AND substr(accno, 2, 7) <> '9999999' AND NOT (itemno = "
                                                    "'' AND pricea = 0 AND priceb = 0) GROUP BY itemno")
                                                .arg(lines)) +
                                   Sql("", yearAgo, last),
                               "SELECT itemno, remaina, remainb FROM items"});
        };
        // In the ledger's own file, with the same declarations and the same covering index as the voucher lines, so
        // that only the width of the rows differs.
        db().execute("CREATE TABLE ga.narrow (_id INTEGER PRIMARY KEY, itemno TEXT(8) NOT NULL DEFAULT '' COLLATE "
                     "big5, accdate DATE_TEXT NOT NULL DEFAULT '', accno TEXT(10) NOT NULL DEFAULT '' COLLATE big5, "
                     "line_no SCALED_INT(5,1) NOT NULL DEFAULT 0, pricea SCALED_INT(14,2) NOT NULL DEFAULT 0, priceb "
                     "SCALED_INT(14,2) NOT NULL DEFAULT 0, memo TEXT(50) NOT NULL DEFAULT '' COLLATE big5)");
        db().execute("INSERT INTO ga.narrow SELECT _id, itemno, accdate, accno, line_no, pricea, priceb, memo FROM "
                     "acitem");
        db().execute("CREATE INDEX ga.narrowi ON narrow (itemno, accdate, accno, line_no, _id, pricea, priceb, memo)");
        const auto [report, bare, narrow] = timedInTurn(
            [&] {
                ledger::trialBalance({.from = yearAgo, .to = last, .accounts = ledger::StockAccounts::fromSettings()});
            },
            balancePass("acitem"), balancePass("ga.narrow"));
        db().execute("DROP TABLE ga.narrow");
        figures.trialBalance = report;
        figures.trialBalanceBare = bare;
        figures.trialBalanceNarrow = narrow;

        // The same beside a voucher whose line of no date leaves it out whole.
        std::tie(figures.trialBalanceUndated, figures.trialBalanceWithout) = besideAnUndatedVoucher(
            [&] {
                ledger::trialBalance({.from = yearAgo, .to = last, .accounts = ledger::StockAccounts::fromSettings()});
            },
            yearAgo, "1101-000");
    }

    if (rows.measures("income")) {
        const auto [report, bare] = timedInTurn(
            [&] { ledger::incomeStatement({.from = yearAgo, .to = last}); },
            barePasses({Sql("SELECT itemno, sum(pricea) AS [a:decimal], sum(priceb) AS [b:decimal] FROM acitem WHERE "
                            "accdate BETWEEN ? AND ? AND substr(accno, 2, 8) <> '99999999' AND NOT (itemno = '' AND "
                            "pricea = 0 AND priceb = 0) GROUP BY itemno",
                            yearAgo, last),
                        "SELECT itemno, itemname, kindno, remaina, remainb FROM items"}));
        figures.incomeStatement = report;
        figures.incomeStatementBare = bare;
    }
    if (rows.measures("ledger")) {
        const QString busy = "1101-000";
        // The sum of the account's lines before the year, then its lines of the year in the ledger's order, each
        // kept with the balance after it, summed as the rows come: the least that gives the ledger's rows.
        const auto bareLedger = [&] {
            const Record before = db().queryOne(Sql("SELECT sum(pricea) AS [a:decimal], sum(priceb) AS [b:decimal] "
                                                    "FROM acitem WHERE itemno = ? AND accdate < ?",
                                                    busy, yearAgo));
            Decimal balance = before.at(0).toDecimal() - before.at(1).toDecimal();
            std::vector<std::pair<Record, Decimal>> rows;
            db().forEach(Sql("SELECT accdate, accno, itemno, memo, pricea, priceb FROM acitem WHERE itemno = ? AND "
                             "accdate BETWEEN ? AND ? ORDER BY accdate, accno, line_no, _id",
                             busy, yearAgo, last),
                         [&](const Record& line) {
                             balance += line.at(4).toDecimal() - line.at(5).toDecimal();
                             rows.emplace_back(line, balance);
                         });
        };
        const auto [report, bare] =
            timedInTurn([&] { ledger::accountLedger({.account = busy, .from = yearAgo, .to = last}); }, bareLedger);
        figures.accountLedger = report;
        figures.accountLedgerBare = bare;
    }
    if (rows.measures("ledger-undated")) {
        const QString busiest =
            db().query(Sql("SELECT itemno FROM acitem WHERE accdate BETWEEN ? AND ? GROUP BY itemno "
                           "ORDER BY count(*) DESC, itemno LIMIT 1",
                           yearAgo, last))[0][acitem::itemno];
        std::tie(figures.ledgerUndated, figures.ledgerWithout) = besideAnUndatedVoucher(
            [&] { ledger::accountLedger({.account = busiest, .from = yearAgo, .to = last}); }, yearAgo, busiest);
    }
    return figures;
}

// ---- Other processes ----

QString benchProgram()
{
    return QApplication::applicationFilePath();
}

/// Runs this program in a role of its own and gives its wall time and what it printed.
std::pair<Milliseconds, QString> runChild(const QStringList& arguments)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(benchProgram(), arguments);
    if (!child.waitForFinished(120'000) || child.exitCode() != 0)
        throw Error("bench " + arguments.join(' ') + ": " + child.readAllStandardError());
    return {static_cast<Milliseconds>(timer.nsecsElapsed()) / 1e6, child.readAllStandardOutput().trimmed()};
}

Milliseconds childTime(const QStringList& arguments)
{
    std::vector<Milliseconds> times;
    for (int run = 0; run < 5; ++run)
        times.push_back(runChild(arguments).first);
    return std::ranges::min(times);
}

/// The role: start the program in the folder and end at once when its launcher is shown.
int untilLauncher(const QString& folder)
{
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook(*qApp);
    showLockWaits();
    registerAllWindows();
    QTimer watch;
    watch.callOnTimeout([] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* main = dynamic_cast<MainWindow*>(widget); main && main->isVisible() && main->centralWidget())
                std::_Exit(0);
        }
    });
    watch.start(0);
    runProgram(folder);
    return 1;
}

/// The role: show an empty main window and end.
int emptyWindow()
{
    QMainWindow window;
    window.show();
    QTimer::singleShot(0, [] { std::_Exit(0); });
    return QApplication::exec();
}

qint64 residentKilobytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

/// The role: open the launcher, the slip window and its browse, and print the memory in use.
int memoryInUse(const QString& folder)
{
    applyLook(*qApp);
    registerAllWindows();
    const Installation installation(folder);
    const auto launcher = shown(launcherName(edition()));
    const auto slips = shown("output");
    const auto browse = shown("lookoutpbrs");
    std::cout << residentKilobytes() << std::endl;
    std::_Exit(0);
}

/// How the other workstation saves: back to back, each save timed whole; or, with `every`, one due every so many
/// milliseconds, as clerks save when they are done, each timed from when it was due, so that one held up delays those
/// due after it too. Its slips are dated so many days after the working day, each of which has 999 numbers.
struct Saving {
    int every = 0;
    int daysLater = 0;
};

/// The role: save slips as told for so many seconds, and print the median save and the longest.
int saveMeanwhile(const QString& folder, int seconds, const Saving& saving)
{
    const Installation installation(folder);
    session().workingDate = workingDate().addDays(saving.daysLater);
    Database::onWaiting([](bool, const QString&) {});
    std::vector<Milliseconds> saves;
    QElapsedTimer timer;
    timer.start();
    std::cerr << "ready" << std::endl;
    if (saving.every > 0) {
        for (qint64 due = 0; due < seconds * 1000; due += saving.every) {
            if (const qint64 early = due - timer.elapsed(); early > 0)
                QThread::msleep(static_cast<unsigned long>(early));
            salesSlips().save(twentyLineSlip());
            saves.push_back(static_cast<Milliseconds>(timer.nsecsElapsed()) / 1e6 - static_cast<Milliseconds>(due));
        }
    } else {
        while (timer.elapsed() < seconds * 1000)
            saves.push_back(timed(1, [] { salesSlips().save(twentyLineSlip()); }));
    }
    std::ranges::sort(saves);
    std::cout << saves[saves.size() / 2] << ' ' << saves.back() << std::endl;
    std::_Exit(0);
}

/// Another workstation's saves of slips, waits for locks included.
struct SaveWaits {
    Milliseconds median = 0;
    Milliseconds longest = 0;
};

/// While another process saves slips for six seconds, this one runs `reading` again and again for the first five;
/// without one, it reads nothing meanwhile.
SaveWaits savesMeanwhile(const QString& folder, const Saving& saving, const std::function<void()>& reading = {})
{
    QProcess saver;
    saver.start(benchProgram(), {"--save-meanwhile", folder, "--seconds", "6", "--every", QString::number(saving.every),
                                 "--days-later", QString::number(saving.daysLater)});
    saver.setReadChannel(QProcess::StandardError);
    saver.waitForReadyRead(30'000);
    QElapsedTimer timer;
    timer.start();
    while (reading && timer.elapsed() < 5000)
        reading();
    saver.waitForFinished(60'000);
    // A saver that failed has measured nothing: its silence is no short wait.
    const QStringList figures = QString::fromUtf8(saver.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
    bool medianRead = false;
    bool longestRead = false;
    const SaveWaits waits{.median = figures.value(0).toDouble(&medianRead),
                          .longest = figures.value(1).toDouble(&longestRead)};
    if (saver.exitCode() != 0 || !medianRead || !longestRead)
        throw Error("the other workstation's saves failed: " + QString::fromUtf8(saver.readAllStandardError()));
    return waits;
}

/// The longest that a save in another process waits while this one builds a year's report and the statements.
Milliseconds saveWaitDuringReports(const QString& folder)
{
    const QDate last = workingDate().addDays(-1);
    const Bounds everything{QString(), QString("~")};
    return savesMeanwhile(folder, {},
                          [&] {
                              goodsTotals({{last.addYears(-1).addDays(1), last}, everything, everything, everything});
                              statementRows(accountMonth(31, last.addMonths(-1)));
                          })
        .longest;
}

/// Another process's saves of slips, which touch no ledger table, one due every 20 ms, while this one reads the year's
/// journal and trial balance; and the same saves while it reads nothing.
std::pair<SaveWaits, SaveWaits> saveWaitsDuringBooks(const QString& folder)
{
    const QDate last = workingDate().addDays(-1);
    const QDate yearAgo = last.addYears(-1).addDays(1);
    const SaveWaits alone = savesMeanwhile(folder, {.every = 20, .daysLater = 1});
    const SaveWaits reading = savesMeanwhile(folder, {.every = 20, .daysLater = 2}, [&] {
        ledger::journal({.from = yearAgo, .to = last});
        ledger::trialBalance({.from = yearAgo, .to = last, .accounts = ledger::StockAccounts::fromSettings()});
    });
    return {reading, alone};
}

struct Firm {
    QString folder;
    FirmFigures figures;
    Measured bare, bareTillSale;
    Milliseconds launcher = 0, emptyWindow = 0, saveWait = 0;
    SaveWaits ledgerSaveWait, ledgerSaveAlone;
    double memory = 0;
};

/// The firm's files, its data and its settings, in an empty folder.
void copyFirm(const QString& folder, const QString& copy)
{
    QDir().mkpath(QDir(copy).filePath("data"));
    copyFiles(QDir(folder).filePath("data"), QDir(copy).filePath("data"));
    for (const QString& name : filesIn(folder))
        copyFile(QDir(folder).filePath(name), copy);
}

/// Closing the first three of five years, each run on a fresh copy of the firm, since one run leaves nothing to close.
/// Without its backup and lock, which the bare statements have not either.
void measureClosing(const QString& folder, FirmFigures& figures)
{
    figures.closing = figures.closingBare = Measured(std::numeric_limits<Milliseconds>::max());
    for (int run = 0; run < bareRuns; ++run) {
        for (const bool bare : {false, true}) {
            const QTemporaryDir scratch;
            copyFirm(folder, scratch.path());
            syncToDisk();
            const Installation installation(scratch.path());
            const QDate until = workingDate().addYears(-2);
            Measured& best = bare ? figures.closingBare : figures.closing;
            best = quicker(best,
                           measured(1, [&] { bare ? bareClosing(until) : closeUpTo(Closing::CarryForward, until); }));
        }
    }
}

/// Measures a firm of its own, which it writes to: the saves take the working day's numbers, so a firm that one run has
/// measured is copied rather than measured again.
Firm measure(const QString& folder, const RowChoice& rows)
{
    Firm firm{folder, {}};
    {
        // A firm made by an earlier build is brought up to this one, as the start-up's upgrade does, so that its
        // indexes are there and the program starts on it without asking.
        const Installation installation(folder);
        if (!hasCurrentStructure(db()))
            buildDatabases(db());
        settings().update([](Settings& changed) { changed.set(setting::upgradedVersion, product::version); });
    }
    syncToDisk();
    {
        const Installation installation(folder);
        firm.figures = measureFirm(rows);
        if (rows.measures("save"))
            firm.bare = bareSave(folder, Receipt::Without);
        if (rows.measures("till-save"))
            firm.bareTillSale = bareSave(folder, Receipt::With);
        if (rows.measures("save-wait"))
            firm.saveWait = saveWaitDuringReports(folder);
        if (rows.measures("ledger-save-wait"))
            std::tie(firm.ledgerSaveWait, firm.ledgerSaveAlone) = saveWaitsDuringBooks(folder);
    }
    if (rows.measures("closing"))
        measureClosing(folder, firm.figures);
    if (rows.measures("posting")) {
        const Installation installation(folder);
        measurePosting(firm.figures);
    }
    if (rows.measures("launcher")) {
        firm.launcher = childTime({"--until-launcher", folder});
        firm.emptyWindow = childTime({"--empty-window"});
    }
    if (rows.measures("memory"))
        firm.memory = runChild({"--memory", folder}).second.toDouble() / 1024;
    return firm;
}

std::vector<Figure> figuresOf(const Firm& small, const std::optional<Firm>& large, const RowChoice& rows)
{
    const Firm& big = large ? *large : small;
    const QString where = large ? "large" : "small";
    const FirmFigures& s = small.figures;
    const FirmFigures& b = big.figures;
    std::vector<Figure> figures{
        {"save", "save of a 20-line slip, number and log included, beside the same writes bare", s.save, small.bare, 2},
        {"launcher", "start to the launcher, beside an empty main window", small.launcher, small.emptyWindow, 5},
    };
    if (large) {
        figures.insert(
            figures.end(),
            {
                {"save", "save of a 20-line slip, large beside small", b.save, s.save, 1.5},
                {"slip-window", "opening the slip window, large beside small", b.openSlipWindow, s.openSlipWindow, 1.5},
                {"navigator", "a navigator step, large beside small", b.navigatorStep, s.navigatorStep, 1.5},
                {"pick-list", "first page of the goods pick list, large beside small", b.pickListPage, s.pickListPage,
                 1.5},
                {"price-line", "a goods line at the latest price, large beside small", b.priceLine, s.priceLine, 1.5},
                {"browse", "first page of the slip browse, large beside small", b.browsePage, s.browsePage, 3},
            });
    }
    const bool judged = large.has_value();
    figures.insert(
        figures.end(),
        {
            {"till-save", "save of a 20-line till sale and its receipt (" + where + "), beside the same writes bare",
             b.tillSave, big.bareTillSale, 2, "ms", false, judged},
            {"scan", "a scanned line on the till's screen (" + where + ")", b.scannedLine, 0, 10, "ms", true, judged},
            {"sales-by-goods", "a year's sales by goods (" + where + "), beside bare SQL", b.yearByGoods,
             b.yearByGoodsBare, 1.5, "ms", false, judged},
            {"statements", "a month's statements of all customers (" + where + "), beside bare SQL", b.monthStatements,
             b.monthStatementsBare, 1.5, "ms", false, judged},
            {"recount", "the stock recount (" + where + "), beside the same writes bare", b.recount, b.recountBare, 1.5,
             "ms", false, judged},
            {"trial-balance", "a year's trial balance (" + where + "), beside bare SQL", b.trialBalance,
             b.trialBalanceBare, 1.2, "ms", false, judged},
            // Both passes read the same covering index, so they differ by a few percent at most; the width of the
            // voucher lines would show only if the index stopped covering what the report reads.
            {"trial-balance",
             "the voucher lines' index covers the trial balance (" + where +
                 "): its bare SQL, beside it over a table of only its columns",
             b.trialBalanceBare, b.trialBalanceNarrow, 1.1, "ms", false, judged, true},
            {"trial-balance",
             "a year's trial balance (" + where + ") with a voucher of no date, beside the same without",
             b.trialBalanceUndated, b.trialBalanceWithout, 1.1, "ms", false, judged},
            {"income", "a year's income statement (" + where + "), beside bare SQL", b.incomeStatement,
             b.incomeStatementBare, 1.2, "ms", false, judged},
            {"ledger", "a year's ledger of the cash account (" + where + "), beside bare SQL", b.accountLedger,
             b.accountLedgerBare, 1.2, "ms", false, judged},
            {"ledger-undated",
             "a year's ledger of the busiest account (" + where +
                 ") with a voucher of no date, beside the same without",
             b.ledgerUndated, b.ledgerWithout, 1.1, "ms", false, judged},
            {"closing", "closing three of five years (" + where + "), beside the same writes bare", b.closing,
             b.closingBare, 1.5, "ms", false, judged},
            {"posting",
             QString("posting a month's %1 slips by document (%2), beside the same writes bare")
                 .arg(b.postedSlips)
                 .arg(where),
             b.posting, b.postingBare, 1.5, "ms", false, judged},
            {"memory", "memory with launcher, slip window and browse (" + where + ")", big.memory, 0, 150, "MB", true},
            {"save-wait", "another workstation's save during long reports (" + where + ")", big.saveWait, 0, 1000, "ms",
             true},
            {"ledger-save-wait",
             QString("another workstation's save due every 20 ms, due to stored, during the year's journal and trial "
                     "balance (%1): median beside none read; longest %2 ms beside %3 ms")
                 .arg(where, significant(big.ledgerSaveWait.longest), significant(big.ledgerSaveAlone.longest)),
             big.ledgerSaveWait.median, big.ledgerSaveAlone.median, 2, "ms", false, judged},
        });
    std::erase_if(figures, [&](const Figure& figure) { return !rows.shows(figure.row); });
    return figures;
}

int benchmark(const std::optional<QString>& largeFolder, const RowChoice& rows, bool judging)
{
    applyLook(*qApp);
    registerAllWindows();
    interceptMessages([](const Message& message) {
        std::cerr << "message: " << message.text.toStdString() << '\n';
        return message.buttons.empty() ? Answer::None : message.buttons.back();
    });

    // The large firm is copied first: the machine is slow for a while after a copy of a gigabyte, even synced, and
    // making the small firm fills that time, which nothing times.
    const QTemporaryDir largeCopy;
    if (largeFolder)
        copyFirm(*largeFolder, largeCopy.path());
    const QTemporaryDir smallFolder;
    {
        const Installation installation(smallFolder.path());
        sample::makeFirm();
        sample::addDocuments();
    }
    const Firm small = measure(smallFolder.path(), rows);
    const std::optional<Firm> large = largeFolder ? std::optional(measure(largeCopy.path(), rows)) : std::nullopt;

    const std::vector<Figure> figures = figuresOf(small, large, rows);
    if (figures.empty())
        throw Error("those rows compare the large firm with the small one: give --large");
    print(figures);
    return !judging || std::ranges::all_of(figures, &Figure::holds) ? 0 : 1;
}

} // namespace
} // namespace zf

int main(int argc, char** argv)
{
    using namespace zf;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    counted::install();
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Times the windows and functions on a small firm and on a large one.");
    parser.addHelpOption();
    const QCommandLineOption large("large", "A firm made by sample-data FOLDER --years 5, which a copy of it spares.",
                                   "FOLDER");
    QStringList rowList;
    for (const RowName& row : rowNames)
        rowList << row.name;
    const QCommandLineOption only("only", "Only these rows, of " + rowList.join(',') + ".", "ROW,…");
    const QCommandLineOption unjudged("unjudged",
                                      "Only see that every measurement runs: exit 0 even when one falls short.");
    const QCommandLineOption untilLauncherRole("until-launcher", "", "FOLDER");
    const QCommandLineOption emptyWindowRole("empty-window");
    const QCommandLineOption memoryRole("memory", "", "FOLDER");
    const QCommandLineOption saveRole("save-meanwhile", "", "FOLDER");
    const QCommandLineOption seconds("seconds", "", "N", "5");
    const QCommandLineOption every("every", "", "MS", "0");
    const QCommandLineOption daysLater("days-later", "", "N", "0");
    for (QCommandLineOption role :
         {untilLauncherRole, emptyWindowRole, memoryRole, saveRole, seconds, every, daysLater}) {
        role.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(role);
    }
    parser.addOption(large);
    parser.addOption(only);
    parser.addOption(unjudged);
    parser.process(application);

    clock::fix(QDateTime(sample::today(), QTime(10, 30)));
    try {
        if (parser.isSet(untilLauncherRole))
            return untilLauncher(parser.value(untilLauncherRole));
        if (parser.isSet(emptyWindowRole))
            return emptyWindow();
        if (parser.isSet(memoryRole))
            return memoryInUse(parser.value(memoryRole));
        if (parser.isSet(saveRole))
            return saveMeanwhile(parser.value(saveRole), parser.value(seconds).toInt(),
                                 {.every = parser.value(every).toInt(), .daysLater = parser.value(daysLater).toInt()});
        const RowChoice rows = parser.isSet(only) ? RowChoice(parser.value(only).split(',')) : RowChoice();
        return benchmark(parser.isSet(large) ? std::optional(QDir(parser.value(large)).absolutePath()) : std::nullopt,
                         rows, !parser.isSet(unjudged));
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
