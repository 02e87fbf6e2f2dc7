#include "ledger/vouchers/voucher_editor.h"

#include "core/big5.h"
#include "ledger/lookups.h"
#include "ledger/vouchers/voucher.h"

namespace zf::ledger {
namespace {

/// `_xsysmark3:348`
char mainSummaryRule()
{
    return settings().flag(param::voucherMainSummary);
}

Button& toolOf(Window& window, const QString& path)
{
    return static_cast<Button&>(*window.findControl(path));
}

} // namespace

VoucherEditor::VoucherEditor(const Opening& opening, const VoucherKind& kind)
    : RecordWindow(opening, {.caption = kind.caption, .mode = Mode::Browse}, kind.header), kind_(kind),
      lines_(addLines(kind.lines)), lineGrid_(grid("xbrowse1", lines_).rows(10))
{
    replacesLines = true;
    if (!kind.query.isEmpty())
        queryWith(kind.query, NoChoice::FirstUnlessCancelled);
    if (!kind.browse.isEmpty())
        browseWith(kind.browse, NoChoice::Stay);
    if (!kind.print.isEmpty())
        onPrint([this] { open(kind_.print, {.key = key()}); });
    addColumns();
    toolbar.enabledWhen([this] { return numbered_; });
    toolOf(*this, "xbrowse1.scmdbtn3").onClick([this] { copyLineAsConfigured(); });
    Button& copy = button("scmdbtn4", "複製", [this] { copySample(); }).tip("按左鍵抓取範例傳票資料").whileEditing();
    copy.enabledWhen([this] { return numbered_; });
    if (kind.readOnly) {
        for (const Command command : {Command::New, Command::Edit, Command::Delete, Command::Save, Command::Undo})
            toolbar[buttonName(command)].withdraw();
        lineGrid_.withoutButtons();
    }
    if (kind.readOnly || kind.query.isEmpty())
        copy.withdraw();
    setFocusKey(Qt::Key_F7, "form1.getkey1");
    addHelpBar(kind.helpTopic);

    Input& debit = input("getkey5", "總計", {master, acc::tpricea}).mask(ledgerMask()).readOnly();
    Input& credit = input("getkey6", "", {master, acc::tpriceb}).mask(ledgerMask()).readOnly();
    setBody(Column{header(), Stretch{lineGrid_}, Row{copy, Stretch{}, debit, credit}});
}

Piece VoucherEditor::header()
{
    Input& number =
        input("fgetkey1", "傳票編號", {master, acc::accno}).primaryKey(lookups::voucher).enabledWhen([this] {
            return mode() == Mode::New && typedVoucherNumbers();
        });
    Input& date = input("getkey1", "傳票日期", {master, acc::accdate});
    date.onCheck([this] {
        if (mode() != Mode::New || typedVoucherNumbers())
            return true;
        if (master[acc::accdate].isNull() && msgbox("X傳票日期未輸入") != Answer::Cancel)
            return false;
        checkVoucherDate();
        return true;
    });
    Input& entered = input("getkey2", "登錄日期", {master, acc::indate});
    Input& documents = input("getkey3", "憑證張數", {master, acc::pno}).enabledWhen([this] { return numbered_; });
    Input& summary = input("getkey4", "主要摘要", {master, acc::memo});
    summary.enabledWhen([this] { return numbered_; });
    summary.visible(mainSummaryRule() != '0').onEntered([this] {
        if (mainSummaryRule() == '1' && isBlank(master[acc::memo]) && !lines_.empty())
            master.set(acc::memo, lines_[0][acitem::memo]);
    });
    // A date being typed is not left for the calendar, which fills it in.
    const auto calendar = [this](const QString& name, const Field& field) -> Button& {
        return button(name, "", [this, field] { pickDate(field); })
            .icon("calendar")
            .tip("萬年曆")
            .whileEditing()
            .withoutCheck();
    };
    return Group{Form{{number, Row{date, calendar("scmdbtn1", acc::accdate)}, documents},
                      {Row{entered, calendar("scmdbtn2", acc::indate)}, Span{summary, 2}}}};
}

void VoucherEditor::addColumns()
{
    lineGrid_.lineNumberColumn("項次", acitem::line_no).onLeft([this] { retotal(); });
    Input& account = lineGrid_.column("科目代號", acitem::itemno).mask("9999-XXX").lookUp(lookups::account).width(9);
    // 1101 stands for its summary account 1101-000. Lines that carry only a summary have no account.
    account.onUnknownCode([&account] {
        if (const QString completed = completedAccount(account.text()); completed != account.text()) {
            account.setValue(completed);
            return db().exists(items::itemno, completed);
        }
        return isBlank(account.text().left(4));
    });
    account.onLeft([this] { retotal(); });
    lineGrid_
        .column("科 目 名 稱",
                [](const Record& line) { return lookUp(items::itemno, line[acitem::itemno])[items::itemname]; })
        .width(14);
    Input& summary = lineGrid_.column("摘     要     說     明", acitem::memo).phrases().width(24);
    summary.tip("按滑鼠左鍵二下,開片語視窗").onLeft([this] {
        if (const auto copied = copiedSummary(lines_[acitem::memo], lines_))
            lines_.set(acitem::memo, *copied);
        retotal();
    });
    for (const auto& [caption, side] :
         {std::pair{kind_.debitCaption, acitem::pricea}, {kind_.creditCaption, acitem::priceb}}) {
        Input& amount = lineGrid_.column(caption, side).mask(ledgerMask());
        amount.onEntered([this, side] {
            if (const auto missing = balancingAmount(lines_, lines_.current(), side))
                lines_.set(side, *missing);
        });
        amount.onLeft([this] { retotal(); });
    }
    lineGrid_.enabledWhen([this] { return numbered_; });
}

void VoucherEditor::retotal()
{
    if (!isEditing())
        return;
    const Totals totals = totalsOf(lines_);
    master.set(acc::tpricea, totals.debit).set(acc::tpriceb, totals.credit);
}

void VoucherEditor::checkVoucherDate()
{
    master.set(acc::accno, voucherNumber(master[acc::accdate], Draw::Peek));
    numbered_ = true;
}

void VoucherEditor::pickDate(const Field& date)
{
    if (const auto day = open("appcalendar", {.argument = master.current().value(date).toDate()}).as<QDate>())
        master.set(date, *day);
}

void VoucherEditor::prepareNewRecord()
{
    master.set(acc::accdate, workingDate()).set(acc::indate, workingDate());
    numbered_ = typedVoucherNumbers();
}

void VoucherEditor::copyLineAsConfigured()
{
    if (lines_.empty())
        return;
    if (!settings().on(param::stayOnCopiedVoucherLine))
        return lineGrid_.copyLine();
    focusPath().abandon();
    const int source = lines_.position();
    const Record copied = lines_.current();
    Record& line = lines_.append();
    line.set(acitem::line_no, lines_[lines_.size() - 2][acitem::line_no] + Decimal(1));
    line.assign(copied, {acitem::itemno, acitem::memo, acitem::pricea, acitem::priceb, acitem::deptno, acitem::caseno});
    retotal();
    lineGrid_.focusCell(source, *lineGrid_.columns().front());
}

void VoucherEditor::copySample()
{
    // A list closed without a choice chooses no sample.
    const Outcome chosen = open(kind_.query);
    if (!chosen || isBlank(chosen.key))
        return;
    if (!lines_.empty() && !isBlank(lines_[0][acitem::itemno]) && !confirm("Y此傳票已有資料,是否刪除重新抓入"))
        return;
    focusPath().abandon();
    lines_.clear();
    const Table& table = *kind_.lines.table;
    for (const Record& line :
         db().select(table, kind_.lines.key == chosen.key.trimmed(), Sql(acitem::line_no) + "," + rowIdOf(table)))
        lines_.append(line);
    lines_.moveTo(0);
    retotal();
}

void VoucherEditor::saveRecord()
{
    focusPath().abandon();
    const bool wasNew = mode() == Mode::New;
    cleanLines(lines_);
    lines_.moveTo(0);
    if (const QString mismatch = cashLineMismatch(lines_); !mismatch.isEmpty()) {
        msgbox(mismatch);
        return;
    }
    retotal();
    const Totals totals = totalsOf(lines_);
    const auto refuse = [this](const QString& message) {
        msgbox(message);
        lineGrid_.focusCell(0, *lineGrid_.columns().front());
    };
    if (totals.debit.isZero() && totals.credit.isZero())
        return refuse("W不可空白");
    if (!totals.balance())
        return refuse("W借貸金額不平衡");
    if (totals.debit < 0)
        return refuse("W借貸金額不可為負數");

    if (wasNew && !typedVoucherNumbers())
        master.set(acc::accno, voucherNumber(master[acc::accdate], Draw::Take));
    if (isBlank(key())) {
        msgbox("W傳票編號不可空白");
        return focusKey();
    }
    prepareLines(master.current(), lines_);
    if (mainSummaryRule() == '0' || (mainSummaryRule() == '1' && isBlank(master[acc::memo])))
        master.set(acc::memo, lines_[0][acitem::memo]);
    retotal();

    const Saved saved = store(
        [this] {
            master.commit();
            lines_.replaceStored();
        },
        {kind_.header.table, kind_.lines.table});
    concludeSave(saved, wasNew);
}

void VoucherEditor::recordShown()
{
    numbered_ = mode() != Mode::New || typedVoucherNumbers();
    lines_.moveTo(0);
}

} // namespace zf::ledger
