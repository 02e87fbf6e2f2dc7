/*
 * Lets the user browse, search, edit, extend and print the chart of accounts. ChartWindow is the
 * centre: it shows the whole chart until an edit narrows the grid to the range taken from
 * AccountRangeDialog, and a save checks the rows and writes them back over that same range.
 * AccountQuery returns a number for it to move to. AddAccountDialog writes to the table by itself,
 * so the grid is read again afterwards, and ChartPrint reports from the table and not from the
 * grid.
 */
#include "core/big5.h"
#include "framework/command_window.h"
#include "framework/finders/listing.h"
#include "framework/report_window.h"
#include "ledger/chart/chart.h"
#include "ledger/lookups.h"
#include "ledger/vouchers/voucher.h"
#include "ledger/windows.h"
#include "schema/views.h"

namespace zf {
namespace {

using ledger::AccountRange;

// The row id keeps accounts stored under one number in a steady order.
Sql inNumberOrder()
{
    return Sql(items::itemno) + "," + rowIdOf(items::table);
}

/// `itemsqry`: the accounts to edit, or cancelled.
class AccountRangeDialog : public Window {
public:
    explicit AccountRangeDialog(const Opening& opening) : Window(opening, {.caption = "請選擇欲查詢之科目代號"})
    {
        range_.startingWithAllOf(items::itemno);
        // Both ends are padded to 8 characters because AccountRange compares them as text. An end
        // left empty becomes eight blanks, so edit() trims before it tests for one.
        setBody(Column{Group{Form{{range_}}}, okAndQuit([this] {
                           finish(Outcome::of(
                               AccountRange{range_.from.text().leftJustified(8), range_.to.text().leftJustified(8)}));
                       })});
    }

private:
    Range& range_ = add<Range>("pchoice_w1", "科目代號 從", lookups::account);
};

/// `itemsfmt`: the beginning of an account number, chosen from a list when several begin so.
class AccountQuery : public Window {
public:
    explicit AccountQuery(const Opening& opening) : Window(opening, {.caption = "科目代號查詢視窗"})
    {
        setBody(Column{Group{Form{{number_}}}, okAndQuit([this] { search(); })});
    }

private:
    void search()
    {
        const QString typed = number_.text().trimmed();
        const Sql matching = startsWith(items::itemno, typed);
        // No match keeps the dialog open, a single match returns the text as typed, and several
        // open the list.
        const int found = db().count(items::table, matching);
        if (found == 0) {
            msgbox("S無此查詢資料");
            return;
        }
        QString chosen = typed;
        if (found > 1) {
            // If the list is cancelled, the typed beginning stands, and ChartWindow then goes to
            // the first account that begins so.
            if (const Outcome picked =
                    open("lookitems", {.argument = Listing("SELECT * FROM items" + where(matching), inNumberOrder())}))
                chosen = picked.key.left(8);
        }
        finish(Outcome::chosen(chosen));
    }

    Input& number_ = input("getkey1", "科目代號", items::itemno.type).lookUp(lookups::account).anyCode();
};

/// `additems`: one account after another, with no opening balance.
class AddAccountDialog : public Window {
public:
    explicit AddAccountDialog(const Opening& opening) : Window(opening, {.caption = "新增會計科目視窗"})
    {
        setBody(
            Column{Group{Form{{number_}, {name_}, {side_}, {Row{kind_, kindName_}}}}, okAndQuit([this] { add(); })});
    }

private:
    void add()
    {
        const QString number = number_.text();
        // Over the shorter of the two, so that the beginning of an account on file counts as that account.
        const Sql agrees = Sql("substr(itemno, 1, length(?)) = ?", number, number) ||
                           Sql("substr(?, 1, length(itemno)) = itemno", number);
        // With `1101` on file, `1101-001` is refused, and with `1101-001` on file, so is `1101`.
        if (db().exists(items::table, agrees)) {
            msgbox("S此科目代號已存在無法新增,請修正!");
            return;
        }
        // A failed insert leaves the dialog open with its fields as typed, ready for another try.
        try {
            db().transactionOn({&items::table}, [&] {
                db().insert(items::table, {{items::itemno, number},
                                           {items::itemname, name_.value()},
                                           {items::short_, side_.value()},
                                           {items::kindno, kind_.value()}});
            });
        } catch (const Error& error) {
            msgbox("S存檔不成功,請重存!");
            msgbox("C" + error.message());
            return;
        }
        if (!confirm("Y存檔完成,是否繼續新增?"))
            return finish(Outcome::of(true));
        // `kindName_` is not among them because it is computed from `kind_`.
        for (Input* field : {&number_, &name_, &side_, &kind_})
            field->setValue({});
        focusPath().moveTo(number_);
    }

    Input& number_ =
        input("getkey1", "科目代號", items::itemno.type).mask("9999-XXX").lookUp(lookups::account).anyCode();
    Input& name_ = input("getkey2", "科目名稱", items::itemname.type);
    Input& side_ = input("getkey3", "+/-", items::short_.type);
    Input& kind_ = combo("getkey4", "類別代號", kind::kindno.type, Choices::ofTable(kind::kindno, kind::kindname));
    Input& kindName_ = input("getkey5", "", [this] { return lookUp(kind::kindno, kind_.value())[kind::kindname]; });
};

/// `items`: the chart in a grid. An edit takes a range of accounts, and the save puts the grid in its place.
class ChartWindow : public CommandWindow {
public:
    explicit ChartWindow(const Opening& opening)
        : CommandWindow(opening, {.caption = "科目基本資料管理系統", .mode = Mode::Browse})
    {
        addCommand(Command::Query, [this] { query(); });
        addCommand(Command::Edit, [this] { edit(); });
        addCommand(Command::Save, [this] { save(); });
        // Nothing is written before a save, so reading the table again is all that an undo takes.
        addCommand(Command::Undo, [this] { showAll(); });
        addCommand(Command::Print, [this] { open("pitems"); });
        addCommand(Command::Quit, [this] {
            logExit({}, "closebtn");
            finish();
        });
        addColumns();
        // The grid is read again whatever the dialog returns, since several accounts may have been
        // stored before it was closed.
        Button& add = button("addbtn", "新增", [this] {
                          open("additems");
                          showAll();
                      }).key('A');
        // During an edit the showAll() above would throw away the unsaved rows.
        add.enabledWhen([this] { return !isEditing(); });
        // The path begins with the name given to `chart_`, so the two must change together.
        Button& insert = static_cast<Button&>(*findControl("xbrowse1.scmdbtn1"));
        // Replaces what the grid's own button does, so that the cursor is on the last row before a
        // line is inserted.
        insert.onClick([this] {
            rows_.moveTo(rows_.size() - 1);
            chart_.insertLine();
        });
        // Both totals cover the rows in the grid alone. During an edit they may differ and the
        // save still pass, because wouldBalance() adds the accounts outside the range.
        Input& debit = input("getkey1", "借方餘額", [this] { return rows_.sum(items::remaina); });
        Input& credit = input("getkey2", "貸方餘額", [this] { return rows_.sum(items::remainb); });
        for (Input* total : {&debit, &credit})
            total->mask(ledger::ledgerMask()).readOnly();
        addHelpBar("CH20");
        setBody(Column{Stretch{chart_}, Row{add, Stretch{}, debit, credit}});
        showAll();
    }

private:
    void addColumns()
    {
        Input& number = chart_.column("科目代號", items::itemno).mask("9999-XXX");
        number.onLeft([this] { rows_.current().fill(items::kindno, ledger::defaultKind(rows_[items::itemno])); });
        chart_.column("   科     目     名     稱", items::itemname).width(24);
        Input& side = chart_.column("+/-", items::short_).tip("請以 - 表示貸方科目,+ 或空白表示借方科目");
        // Any other mark is blanked after the message, which makes the account a debit one.
        side.onLeft([this] {
            if (const QString mark = rows_[items::short_].trimmed(); !mark.isEmpty() && mark != "+" && mark != "-") {
                msgbox("S請以 + 或空白表示借方科目,以 - 表示貸方科目");
                rows_.set(items::short_, QString());
            }
        });
        chart_.column("類別", items::kindno).lookUp(lookups::accountKind);
        chart_.column("類別名稱",
                      [](const Record& row) { return lookUp(kind::kindno, row[items::kindno])[kind::kindname]; });
        chart_.column("借方期初餘額", items::remaina).mask(ledger::ledgerMask());
        chart_.column("貸方期初餘額", items::remainb).mask(ledger::ledgerMask());
    }

    void load(const Records& accounts)
    {
        // The cell in focus is given up first, as the row beneath it is about to go.
        focusPath().abandon();
        rows_.clear();
        rows_.append(accounts);
        rows_.moveTo(0);
    }

    void showAll()
    {
        setMode(Mode::Browse);
        load(db().select(items::table, {}, inNumberOrder()));
        refresh();
    }

    void query()
    {
        // After an edit the grid may hold only a range, and the search below looks through the
        // grid's rows, so the whole chart is loaded first.
        load(db().select(items::table, {}, inNumberOrder()));
        const Outcome found = open("itemsfmt");
        if (!found)
            return;
        const QString beginning = found.key.trimmed();
        const auto first =
            std::ranges::find_if(rows_, [&](const Record& row) { return row[items::itemno].startsWith(beginning); });
        // When no row begins so, the cursor goes to the first row; otherwise the distance from the
        // start is the row's index.
        rows_.moveTo(first == rows_.end() ? 0 : static_cast<int>(first - rows_.begin()));
        chart_.focusCell(rows_.position(), *chart_.columns().front());
    }

    void edit()
    {
        const auto range = open("itemsqry").as<AccountRange>();
        if (!range)
            return;
        if (range->first.trimmed().isEmpty() && range->last.trimmed().isEmpty()) {
            msgbox("W請選擇欲查詢或修改之科目代號!");
            return;
        }
        // Kept for save(), which must check and replace the very accounts loaded here.
        range_ = *range;
        load(ledger::accountsIn(range_));
        setMode(Mode::Edit);
        chart_.focusCell(0, *chart_.columns().front());
    }

    void save()
    {
        focusPath().abandon();
        // A row without a number is no account. A refused save leaves the grid as it was.
        Records accounts = rows_;
        // The dash belongs to the mask `9999-XXX`, so a number made of blanks and a dash counts as
        // none.
        accounts.removeIf([](const Record& row) { return isBlank(row[items::itemno].remove(u'-')); });
        msgbox("C科目重複檢查--->餘額借貸檢查--->科目資料回存中!");
        // This has to precede the write: of two rows with one number, writeChart() would find the
        // first already inserted and overwrite it with the second.
        if (const auto repeated = ledger::repeatedAccount(accounts)) {
            msgbox("S科目代號[" + repeated->leftJustified(8) + "]重覆,請修正!!");
            return;
        }
        msgbox("C科目重複檢查-OK-餘額借貸檢查--->科目資料回存中!");
        if (!ledger::wouldBalance(accounts, range_)) {
            msgbox("W期初餘額借貸不平衡,無法存檔,請修正!!");
            if (!rows_.empty())
                chart_.focusCell(rows_.position(), *chart_.columns().front());
            return;
        }
        msgbox("C科目重複檢查-ok-餘額借貸檢查-ok-科目資料回存中!");
        try {
            // The removal and the inserts share one transaction, so a failure between them cannot
            // leave the range half written.
            db().transactionOn({&items::table}, [&] { ledger::writeChart(accounts, range_); });
        } catch (const Error& error) {
            msgbox("S存檔不成功,請重存!");
            msgbox("C" + error.message());
        }
        setMode(Mode::Browse);
        // The grid is filled from the table again, still with the range alone, so a row that was
        // given a number outside it no longer shows.
        load(ledger::accountsIn(range_));
        refresh();
    }

    Cursor rows_{Shape(items::table)};
    Grid& chart_ = grid("xbrowse1", rows_).rows(14).withoutAppending().withBlankRowWhenEmpty();
    // Set by edit() and read by save(); from the one to the other the grid's rows stand for
    // exactly these accounts.
    AccountRange range_;
};

/// `pitems`
class ChartPrint : public ReportWindow {
public:
    explicit ChartPrint(const Opening& opening) : ReportWindow(opening, "會計科目資料列印")
    {
        setBody(Form{{range_}, {kind_}});
    }

private:
    void run(const Output& output) override
    {
        // The options count from 1, so this is the first of them, 有餘額.
        const bool withBalance = kind_.integer() == 1;
        Sql condition = range_.covers(items::itemno);
        // The test compares the two sides, so an account with 500 in both is left out just like
        // one with none.
        if (withBalance)
            condition = condition && Sql("remaina <> remainb");
        // The left join keeps an account whose kind is not in `kind`; its kind name is then null.
        const Records rows = db().query("SELECT items.*, kind.kindname FROM items LEFT JOIN kind ON kind.kindno = "
                                        "items.kindno" +
                                        where(condition) + "ORDER BY items.itemno," + rowIdOf(items::table));
        runReport({.layout = "rpitems",
                   .rows = rows,
                   .variables = {{"cPtype", withBalance ? "有餘額" : "全部"},
                                 {"cBitemno", range_.from.text()},
                                 {"cEitemno", range_.to.text()},
                                 {"cPridec", QString::number(ledger::ledgerDecimals())}}},
                  output);
    }

    Range& range_ = codeRange("科目代號 從", lookups::account);
    Input& kind_ = options("opkey", "資料型態", {"有餘額", "全 部"});
};

} // namespace

// ChartWindow passes these names to open(), so a name has to change in both places.
void ledger::registerChartWindows()
{
    registerWindow<ChartWindow>("items");
    registerWindow<AccountRangeDialog>("itemsqry");
    registerWindow<AccountQuery>("itemsfmt");
    registerWindow<AddAccountDialog>("additems");
    registerWindow<ChartPrint>("pitems");
}

} // namespace zf
