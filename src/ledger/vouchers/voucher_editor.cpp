/*
 * Runs the window that shows, enters, copies, saves and deletes vouchers, shaped by a VoucherKind
 * for plain, read-only and mirrored cash vouchers. `numbered_` gates the entry: with automatic
 * numbers, the summary, the lines and the toolbar stay closed on a new voucher until its date has
 * been checked. Edits to the lines flow through retotal() into the header's totals, which the
 * bottom row shows. saveRecord() cleans and checks the lines, takes the final number, prepares the
 * lines and only then stores them, with the mirror for a cash voucher.
 */
#include "ledger/vouchers/voucher_editor.h"

#include "core/big5.h"
#include "framework/finders/listing.h"
#include "ledger/lookups.h"
#include "ledger/vouchers/voucher.h"

namespace zf::ledger {
namespace {

// The path must name a control that already exists and is a Button, as the cast and the
// dereference take both for granted.
Button& toolOf(Window& window, const QString& path)
{
    return static_cast<Button&>(*window.findControl(path));
}

/// The cash account that a new cash voucher starts with.
QString firstCashAccount()
{
    if (!settings().on(param::editableAccountDefaults))
        return "1101-000";
    return settings().text(param::cashAccount) + "-000";
}

} // namespace

char VoucherEditor::mainSummaryRule() const
{
    // The kind's own rule goes before the firm's. '0' hides the main summary and takes it from the
    // first line at each save; '1' does so only while it is blank; any other leaves it as typed.
    return kind_.mainSummary.value_or(settings().flag(param::voucherMainSummary));
}

VoucherEditor::VoucherEditor(const Opening& opening, const VoucherKind& kind)
    : RecordWindow(opening, {.caption = kind.caption, .mode = Mode::Browse}, kind.header), kind_(kind),
      lines_(addLines(kind.lines)), lineGrid_(grid("xbrowse1", lines_).rows(10))
{
    replacesLines = true;
    if (!kind.query.isEmpty())
        queryWith(kind.query, NoChoice::FirstUnlessCancelled);
    if (!kind.browse.isEmpty())
        browseWith(kind.browse, NoChoice::Stay);
    // The key is read when printing is asked for, so the voucher then shown is the one printed.
    if (!kind.print.isEmpty())
        onPrint([this] { open(kind_.print, {.key = key()}); });
    // Comes before the grid's buttons are adjusted below, so the columns are in place first.
    addColumns();
    // Reads `numbered_` at each evaluation, so setting the flag is enough to open the toolbar.
    toolbar.enabledWhen([this] { return numbered_; });
    if (kind.mirrored) {
        // Lines are changed in place or added below while editing a stored cash voucher.
        for (const QString name : {"xbrowse1.scmdbtn1", "xbrowse1.scmdbtn2", "xbrowse1.scmdbtn3"})
            toolOf(*this, name).enabledWhen([this] { return mode() == Mode::New && numbered_; });
        // deleteRecord() puts the question itself for a mirrored kind.
        asksBeforeDelete = false;
    } else {
        toolOf(*this, "xbrowse1.scmdbtn3").onClick([this] { copyLineAsConfigured(); });
    }
    Button& copy = button("scmdbtn4", "複製", [this] { copySample(); }).tip("按左鍵抓取範例傳票資料");
    copy.enabledWhen([this] { return isEditing() && numbered_; });
    if (kind.readOnly) {
        for (const Command command : {Command::New, Command::Edit, Command::Delete, Command::Save, Command::Undo})
            toolbar[buttonName(command)].withdraw();
        lineGrid_.withoutButtons();
    }
    // The samples are chosen from the kind's query window, so without a query there is nothing to
    // choose from. The button is still created, as the body below places it.
    if (kind.readOnly || kind.query.isEmpty() || !kind.copiesSamples)
        copy.withdraw();
    setFocusKey(Qt::Key_F7, "form1.getkey1");
    addHelpBar(kind.helpTopic);

    // Both totals are read-only because retotal() alone derives them from the lines.
    Input& debit = input("getkey5", kind.totalCaption, {master, acc::tpricea}).mask(ledgerMask()).readOnly();
    Input& credit = input("getkey6", "", {master, acc::tpriceb}).mask(ledgerMask()).readOnly();
    setBody(Column{header(), Stretch{lineGrid_}, Row{copy, Stretch{}, debit, credit}});
}

Piece VoucherEditor::header()
{
    // Open only for a new voucher with typed numbers; otherwise checkVoucherDate() and
    // saveRecord() fill it.
    Input& number = input("fgetkey1", "傳票編號", {master, acc::accno}).primaryKey(kind_.number).enabledWhen([this] {
        return mode() == Mode::New && typedVoucherNumbers();
    });
    // The mirror of a new cash voucher would replace a voucher of that number.
    if (kind_.mirrored)
        number.onCheck([this] {
            // Looks in `acc`, where the mirror will go, and not in the cash voucher's own table.
            if (mode() != Mode::New || !db().exists(acc::accno, master[acc::accno]))
                return true;
            sayKeyIsTaken();
            return false;
        });
    Input& date = input("getkey1", "傳票日期", {master, acc::accdate});
    date_ = &date;
    date.onCheck([this] {
        if (mode() != Mode::New || typedVoucherNumbers())
            return true;
        // Any answer but Cancel holds the user at the empty date. Cancel lets it pass, and a
        // number for year 0 is then shown, but saveRecord() still refuses the voucher.
        if (master[acc::accdate].isNull() && msgbox("X傳票日期未輸入") != Answer::Cancel)
            return false;
        checkVoucherDate();
        return true;
    });
    Input& entered = input("getkey2", "登錄日期", {master, acc::indate});
    Input& documents = input("getkey3", "憑證張數", {master, acc::pno}).enabledWhen([this] { return numbered_; });
    Input& summary = input("getkey4", kind_.summaryCaption, {master, acc::memo});
    summary.enabledWhen([this] { return numbered_; });
    summary.visible(mainSummaryRule() != '0').onEntered([this] {
        // Only a blank summary is filled, so entering the field again does not overwrite what was
        // typed.
        if (mainSummaryRule() == '1' && isBlank(master[acc::memo]) && !lines_.empty())
            master.set(acc::memo, lines_[0][acitem::memo]);
    });
    // A date being typed is not left for the calendar, which fills it in.
    const auto calendar = [this](const QString& name, const Field& field) -> Button& {
        Button& picker = button(name, "", [this, field] { pickDate(field); })
                             .icon("calendar")
                             .tip("萬年曆")
                             .whileEditing()
                             .withoutCheck();
        // Withdrawn but still returned, since the layout needs a button to place.
        if (kind_.readOnly)
            picker.withdraw();
        return picker;
    };
    if (!kind_.mirrored)
        return Group{Form{{number, Row{date, calendar("scmdbtn1", acc::accdate)}, documents},
                          {Row{entered, calendar("scmdbtn2", acc::indate)}, Span{summary, 2}}}};
    // Changed only through the list beside it, so typing cannot bring in an account that the list
    // does not offer.
    Input& cash = input("getkey7", "現金科目", {master, cashacc::caitemno}).readOnly();
    Button& cashList =
        button("scmdbtn5", "", [this] { pickCashAccount(); }).icon("list").tip("現金科目").whileEditing();
    return Group{Form{{number, Row{date, calendar("scmdbtn1", acc::accdate)}, Row{cash, cashList}},
                      {Row{entered, calendar("scmdbtn2", acc::indate)}, summary, documents}}};
}

void VoucherEditor::addColumns()
{
    // Retotals on leaving, as the other entry columns do, so the totals follow whichever cell was
    // last edited.
    lineGrid_.lineNumberColumn("項次", acitem::line_no).onLeft([this] { retotal(); });
    // A line the grid's buttons copy or delete counts at once, not when a cell is left.
    lineGrid_.onRowsChanged([this] { retotal(); });
    Input& account = lineGrid_.column("科目代號", acitem::itemno).mask("9999-XXX").lookUp(lookups::account).width(9);
    // 1101 stands for its summary account 1101-000. Lines that carry only a summary have no account.
    account.onUnknownCode([&account] {
        // `account` is a reference to the grid's own column, so the handler may still use it after
        // this method has returned.
        const QString completed = completedAccount(account.text());
        const bool wasCompleted = completed != account.text();
        if (wasCompleted)
            account.setValue(completed);
        // "1101-" passes if 1101-000 exists in `items`. A code that was not completed passes only
        // with its first four characters blank, so an unknown "1199-001" is refused.
        const bool accepted = wasCompleted ? db().exists(items::itemno, completed) : isBlank(completed.left(4));
        if (!accepted)
            sayCodeIsUnknown();
        return accepted;
    });
    account.onLeft([this] { retotal(); });
    lineGrid_
        .column("科 目 名 稱",
                [](const Record& line) { return lookUp(items::itemno, line[acitem::itemno])[items::itemname]; })
        .width(14);
    Input& summary =
        lineGrid_.column(kind_.lineSummaryCaption, acitem::memo).phrases().typedWidth(kind_.lineSummaryWidth).width(24);
    // The copy comes first: it replaces the typed symbol and number with the summary they stand
    // for.
    summary.tip("按滑鼠左鍵二下,開片語視窗").onLeft([this] {
        copySummary();
        retotal();
    });
    // One pass for each side; `side` is captured by value because the loop variable is gone when
    // the handlers run.
    for (const auto& [caption, side] :
         {std::pair{kind_.debitCaption, acitem::pricea}, {kind_.creditCaption, acitem::priceb}}) {
        Input& amount = lineGrid_.column(caption, side).mask(ledgerMask());
        amount.onEntered([this, side] {
            // Cash voucher lines need not balance among themselves, as the mirror's cash line
            // makes up the difference.
            if (kind_.mirrored)
                return;
            if (const auto missing = balancingAmount(lines_, lines_.current(), side))
                lines_.set(side, *missing);
        });
        amount.onLeft([this] { retotal(); });
    }
    lineGrid_.enabledWhen([this] { return numbered_; });
}

void VoucherEditor::copySummary()
{
    const QString typed = lines_[acitem::memo];
    if (!kind_.copiesSummaryByPlace) {
        // When no line has that number, the typed text stays as it is, unlike the copy by place
        // below, which clears it and says so.
        if (const auto copied = copiedSummary(typed, lines_))
            lines_.set(acitem::memo, *copied);
        return;
    }
    const auto row = copiedRow(typed);
    if (!row)
        return;
    // Rows count from 1 and the last is not offered: with four lines, 2 reads index 1, while 0 and
    // 4 end in the message. A number too long for an int arrives as 0 and goes the same way.
    if (*row >= 1 && *row < lines_.size()) {
        lines_.set(acitem::memo, lines_[*row - 1][acitem::memo]);
        return;
    }
    lines_.set(acitem::memo, QString());
    msgbox(QString("S 無項次%1可複製").arg(*row));
}

void VoucherEditor::retotal()
{
    // Merely browsing must not alter the stored totals shown in the header.
    if (!isEditing())
        return;
    const Totals totals = totalsOf(lines_);
    master.set(acc::tpricea, totals.debit).set(acc::tpriceb, totals.credit);
}

void VoucherEditor::checkVoucherDate()
{
    // Only a peek, so giving up the voucher spends no number. The save takes its own, which may
    // differ from the one shown if others have saved meanwhile.
    master.set(acc::accno, voucherNumber(master[acc::accdate], Draw::Peek));
    numbered_ = true;
}

void VoucherEditor::pickDate(const Field& date)
{
    // Closing the calendar without a day gives no QDate, and the field keeps its value.
    if (const auto day = open("appcalendar", {.argument = master.current().value(date).toDate()}).as<QDate>())
        master.set(date, *day);
}

void VoucherEditor::pickCashAccount()
{
    const QString prefix = settings().on(param::useOwnCashAccount) ? settings().text(param::cashAccount) : "1101";
    const Sql matching = startsWith(items::itemno, prefix);
    // Counted first, so that an empty list is never opened.
    if (db().count(items::table, matching) == 0) {
        msgbox("S無此查詢資料");
        return;
    }
    // Only the first eight characters of the chosen key are kept, the length of an account such as
    // "1101-000".
    const Outcome picked = open("lookitems", {.argument = Listing("SELECT * FROM items" + where(matching),
                                                                  Sql(items::itemno) + "," + rowIdOf(items::table))});
    // Closed without a choice, the cash account stays as it was.
    if (picked && !isBlank(picked.key))
        master.set(cashacc::caitemno, picked.key.left(8));
}

void VoucherEditor::prepareNewRecord()
{
    master.set(acc::accdate, workingDate()).set(acc::indate, workingDate());
    if (kind_.mirrored)
        master.set(cashacc::caitemno, firstCashAccount());
    // Typed numbers open the entry at once; automatic ones wait for checkVoucherDate(), as they
    // depend on the date.
    numbered_ = typedVoucherNumbers();
}

void VoucherEditor::copyLineAsConfigured()
{
    if (lines_.empty())
        return;
    if (!settings().on(param::stayOnCopiedVoucherLine))
        return lineGrid_.copyLine();
    focusPath().abandon();
    // Position and content are read before the append, so that neither depends on where the new
    // line leaves the current row.
    const int source = lines_.position();
    const Record copied = lines_.current();
    Record& line = lines_.append();
    line.set(acitem::line_no, lines_[lines_.size() - 2][acitem::line_no] + Decimal(1));
    line.assign(copied, {acitem::itemno, acitem::memo, acitem::pricea, acitem::priceb, acitem::deptno, acitem::caseno});
    retotal();
    // Returns to the row that was copied, so the same line can be copied again.
    lineGrid_.focusCell(source, *lineGrid_.columns().front());
}

void VoucherEditor::copySample()
{
    // A list closed without a choice chooses no sample.
    const Outcome chosen = open(kind_.query);
    if (!chosen || isBlank(chosen.key))
        return;
    // The question is asked only if the first line has an account; otherwise the lines are
    // replaced without asking.
    if (!lines_.empty() && !isBlank(lines_[0][acitem::itemno]) && !confirm("Y此傳票已有資料,是否刪除重新抓入"))
        return;
    focusPath().abandon();
    lines_.clear();
    const Table& table = *kind_.lines.table;
    // The copied lines still carry the sample's number and date until prepareLines() overwrites
    // them at the save.
    for (const Record& line :
         db().select(table, kind_.lines.key == chosen.key.trimmed(), Sql(acitem::line_no) + "," + rowIdOf(table)))
        lines_.append(line);
    lines_.moveTo(0);
    retotal();
}

void VoucherEditor::saveRecord()
{
    focusPath().abandon();
    // Kept from before the store, because the steps after it need to know how the save began.
    const bool wasNew = mode() == Mode::New;
    // Before the number is taken: an undated voucher belongs to no period, and the take would spend a number of none.
    if (master[acc::accdate].isNull()) {
        msgbox(undatedVoucher);
        return focusPath().moveTo(*date_);
    }
    // Must precede the cleaning, which could drop an offending line unseen: 100 on one side and
    // -100 on the other add up to no amount.
    if (refusedBeforeCleaning())
        return;
    cleanLines(lines_);
    lines_.moveTo(0);
    // A cash voucher's cash account is not among its lines; its mirror balances itself.
    if (const QString mismatch = kind_.mirrored ? QString() : cashLineMismatch(lines_); !mismatch.isEmpty()) {
        msgbox(mismatch);
        return;
    }
    // Cleaning may have dropped lines, so the header's totals are brought up to date before they
    // are judged.
    retotal();
    const Totals totals = totalsOf(lines_);
    const auto refuse = [this](const QString& message) {
        msgbox(message);
        lineGrid_.focusCell(0, *lineGrid_.columns().front());
    };
    // Also catches a voucher whose lines were all dropped, so the first line read further down is
    // sure to exist.
    if (totals.debit.isZero() && totals.credit.isZero())
        return refuse("W不可空白");
    if (kind_.mirrored) {
        // Refuses only when neither side is above 0: -100 and 0 is refused, 500 and 0 passes.
        if (totals.debit <= 0 && totals.credit <= 0)
            return refuse("W收入與支出金額不可為負數");
    } else {
        if (!totals.balance())
            return refuse("W借貸金額不平衡");
        // One side is enough to test, as the two are equal by now.
        if (totals.debit < 0)
            return refuse("W借貸金額不可為負數");
    }

    // Taken after the checks on date, lines and totals, so a voucher refused by them spends no
    // number.
    if (wasNew && !typedVoucherNumbers())
        master.set(acc::accno, voucherNumber(master[acc::accdate], Draw::Take));
    if (isBlank(key())) {
        msgbox("W傳票編號不可空白");
        return focusKey();
    }
    // Asked again at the save, since a voucher may have taken the number after the field was
    // checked, and replaceMirror() would remove it.
    if (kind_.mirrored && wasNew && typedVoucherNumbers() && db().exists(acc::accno, key())) {
        sayKeyIsTaken();
        return focusKey();
    }
    // Waits for the final number, which goes into each line, and sorts the lines, which decides
    // whose summary the header takes next.
    prepareLines(master.current(), lines_);
    if (mainSummaryRule() == '0' || (mainSummaryRule() == '1' && isBlank(master[acc::memo])))
        master.set(acc::memo, lines_[0][acitem::memo]);
    retotal();

    // Names the tables that the store touches; a mirrored kind writes the two of the books as
    // well.
    Written written{kind_.header.table, kind_.lines.table};
    if (kind_.mirrored)
        written.insert(written.end(), {&acc::table, &acitem::table});
    const Saved saved = store(
        [this] {
            master.commit();
            lines_.replaceStored();
            // Runs inside the same store as the cash voucher, after the commit, so the mirror is
            // built from the header and lines just written.
            if (kind_.mirrored)
                replaceMirror(master.current(), lines_);
        },
        written);
    concludeSave(saved, wasNew);
}

bool VoucherEditor::refusedBeforeCleaning()
{
    if (!kind_.mirrored)
        return false;
    // A line is either income or expense. Amounts are compared with 0, so a negative one counts as
    // filled too.
    const bool bothSides = std::ranges::any_of(
        lines_, [](const Record& line) { return !line[acitem::pricea].isZero() && !line[acitem::priceb].isZero(); });
    if (bothSides)
        msgbox("S不可收入與支出都有金額");
    return bothSides;
}

void VoucherEditor::deleteRecord()
{
    if (!kind_.mirrored)
        return RecordWindow::deleteRecord();
    // With no record loaded the first question is skipped, but askToDelete() must still agree.
    if ((!master.empty() && !confirm("Y確定刪除本筆資料")) || !askToDelete())
        return;
    // Read before anything is erased, and used for both the mirror and the lines.
    const QString number = key();
    const bool erased = erase([&] {
        removeMirror(number);
        db().remove(*kind_.lines.table, kind_.lines.key == number);
    });
    // In the words of a failed save, as the cash voucher's save says it.
    if (!erased) {
        msgbox("S存檔不成功,請重存!");
        tellFailureReason();
    }
}

void VoucherEditor::recordShown()
{
    // Only a new voucher with automatic numbers starts closed; a stored one has its number
    // already.
    numbered_ = mode() != Mode::New || typedVoucherNumbers();
    lines_.moveTo(0);
}

} // namespace zf::ledger
