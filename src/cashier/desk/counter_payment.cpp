/*
 * Lets a customer pay off open slips at the counter. takeCounterPayment sends the payer along with
 * the opening; the dialog lists one line for each open slip, collects the tenders, and spreads
 * their total over the lines by button or leaves that to the clerk. On saving it obtains a receipt
 * number, moves the tenders into the receipt, and writes the receipt and the slips' payment dates
 * in one transaction. `tenders_` is what the clerk types, `receipt_` what is stored, and `lines_`
 * how the money is divided.
 */
#include "cashier/desk/desk.h"

#include "cashier/desk/counter_dialog.h"
#include "core/big5.h"
#include "data/database.h"
#include "framework/window.h"
#include "master/shapes/row_page.h"
#include "schema/views.h"
#include "services/search_path.h"
#include "trade/rules/settlement.h"

namespace zf::cashier {
namespace {

// Travels as the opening's argument and is read back as exactly this type, so whoever opens
// `getmoney3` has to pass one.
struct Payer {
    QString customer;
    QString staff;
    std::optional<QPoint> place;
};

/// The customer's open slips in the home currency, or in none.
Records openSlipsOf(const QString& customer)
{
    // A slip is open while the difference is not zero: 1000 less 600 paid and 400 discount is
    // settled and left out, whereas an overpaid slip, with a negative rest, is listed too.
    const Sql open = Sql(outp::tamount) + "-" + outp::moneypay + "-" + outp::discount + "<> 0";
    return db().select(outp::table,
                       outp::ctmno == customer && open && (outp::curtype == homeCurrency() || outp::curtype == ""),
                       listOf({outp::tradeno, rowIdOf(outp::table)}));
}

Decimal sumOf(const Records& lines, const FieldOf<Decimal>& field)
{
    Decimal sum;
    // Each line is rounded before it is added, so the total agrees with the rounded lines: without
    // decimals, 0.4 and 0.4 give 0 and not 1.
    for (const Record& line : lines)
        sum += line[field].rounded(amountDecimals());
    return sum;
}

/// `getmoney3`: a customer pays off open slips at the counter, written off as a receipt like the back office's.
class CounterPayment : public CounterDialog {
public:
    explicit CounterPayment(const Opening& opening)
        : CounterDialog(opening, "應收沖帳處理視窗", opening.argumentAs<Payer>().place),
          payer_(opening.argumentAs<Payer>())
    {
        receipt_.set(cashin::ctmno, payer_.customer)
            .set(cashin::datadate, workingDate())
            .set(cashin::curtype, homeCurrency())
            .set(cashin::exrate, 1)
            .set(cashin::salesno, payer_.staff)
            .set(cashin::remark, "前台入金沖帳");
        // A line starts with just its slip number; date, amount and balance are looked up from
        // that. The unpaid total is added up here once, so it stays the figure at opening while
        // amounts are typed.
        for (const Record& slip : openSlipsOf(payer_.customer)) {
            lines_.append().set(cashtra::tradeno, slip[outp::tradeno]);
            unpaid_ += openAmount(slip);
        }
        lines_.moveTo(0);

        addColumns();
        Input& cash = tender("getkey1", "現金", cashin::cashpay);
        setBody(Column{
            Piece("本次收款沖帳"),
            Form{{cash, tender("getkey2", "期票", cashin::checkpay), tender("getkey3", "折讓", cashin::dispay),
                  tender("getkey4", "預收", cashin::prepay)},
                 {input("getkey5", "沖帳總計", {tenders_, cashin::totpay}).mask(amountMask).readOnly(),
                  input("getkey6", "未收總計", [this] { return unpaid_; }).mask(amountMask)}},
            grid_,
            Row{input("tottdis", "", [this] { return sumOf(lines_, cashtra::tdis); }).mask(amountMask),
                input("tottpay", "", [this] { return sumOf(lines_, cashtra::tpay); }).mask(amountMask), Stretch{}},
            Row{button("autobtn", "自動沖帳", [this] { allocateTotal(); }),
                button("chequebtn", "票據明細", [this] { openRowPage(*this, "cashckin2", receipt_); }),
                button("keybbtn", "", [] { startScreenKeyboard(); }).icon("keyboard").withoutCheck(), Stretch{},
                button("okbtn", "確　　定", [this] { save(); }).icon("ok").confirms(),
                button("quitbtn", "取　　消", [this] { finish(); }).icon("cancel").cancels()},
        });
    }

private:
    Input& tender(const QString& name, const QString& caption, const FieldOf<Decimal>& field)
    {
        // Leaving any of the four boxes renews the total, which both allocateTotal and save rely
        // on: cash 300, cheque 200, allowance 50 and prepayment 0 make 550.
        return input(name, caption, {tenders_, field}).mask(amountMask).onLeft([this] {
            tenders_.set(cashin::totpay, tenders_[cashin::cashpay] + tenders_[cashin::checkpay] +
                                             tenders_[cashin::dispay] + tenders_[cashin::prepay]);
        });
    }

    void addColumns()
    {
        const Field key = outp::tradeno;
        grid_.column("銷貨單號", cashtra::tradeno).readOnly();
        grid_.column("銷貨日期", CellSource::lookedUp(key, outp::tradedate));
        grid_.column("銷貨金額", CellSource::lookedUp(key, outp::tamount)).mask(amountMask);
        grid_.column("目前未收額", [](const Record& line) { return balanceOf(line); }).mask(amountMask);
        grid_.column("本筆折讓金額", cashtra::tdis).mask(amountMask);
        Input& written = grid_.column("沖帳總額(含折讓)", cashtra::tpay).mask(amountMask);
        written.setTip("按F4 自動代該筆未沖");
        written.onKey(Qt::Key_F4, [this] {
            // balanceOf goes through the look-ups, so they are dropped first; otherwise a balance
            // read earlier could be filled in.
            forgetLookUps();
            // All that the slip leaves open, the allowance on it included.
            lines_.set(cashtra::tpay, balanceOf(lines_.current()));
        });
        grid_.column("客戶名稱", [](const Record& line) {
            // Two steps: the line's slip gives the customer's number, and that gives the name.
            return lookUp(ctm::ctmno, lookUp(outp::tradeno, line[cashtra::tradeno])[outp::ctmno])[ctm::ctmname];
        });
    }

    static Decimal balanceOf(const Record& line)
    {
        const Record slip = lookUp(outp::tradeno, line[cashtra::tradeno]);
        // A line whose slip is not found, such as one without a number, counts as owing nothing.
        return slip.isStored() ? openAmount(slip) : Decimal();
    }

    void allocateTotal()
    {
        // Lines without a slip number have nothing to settle and must not take part in the
        // allocation.
        lines_.removeIf([](const Record& line) { return isBlank(line[cashtra::tradeno]); });
        // The balances asked for during the allocation pass through the look-ups, so stale ones
        // have to go before it starts.
        forgetLookUps();
        allocate(lines_, tenders_[cashin::dispay], tenders_[cashin::totpay],
                 [](const QString& slip) { return balanceOf(db().find(outp::tradeno, slip)); });
        lines_.moveTo(0);
        // Column 5, counted from 0 in the order of addColumns, is the amount written off; a column
        // inserted before it would send the focus elsewhere.
        grid_.focusCell(0, *grid_.columns().at(5));
    }

    QString receiptNumber()
    {
        // Date-based receipt numbers are not for the counter: it takes serial ones then.
        if (Numbering(receiptNumbering).isTyped())
            return open("getcashino").key;
        return serialNumber(stseqno::ocashseqno, settings().text(param::receiptHead), cashin::cashino, Draw::Take);
    }

    void save()
    {
        const QString number = receiptNumber();
        // Covers a number dialog left without a number. The counter dialog stays open with its
        // entries, and nothing has been written yet.
        if (isBlank(number))
            return void(msgbox("S 沖帳序號不可為空白"));
        // The cheque's face amount gives way to the tender.
        receipt_.assign(tenders_, {cashin::cashpay, cashin::checkpay, cashin::dispay, cashin::prepay, cashin::totpay})
            .set(cashin::cashino, number)
            .set(cashin::tottdis, sumOf(lines_, cashtra::tdis))
            .set(cashin::tottpay, sumOf(lines_, cashtra::tpay));
        Decimal settled;
        // A mismatch is put to the clerk, not refused: with 500 tendered and 450 on the lines, yes
        // saves as it stands and no returns to the dialog.
        for (const Record& line : lines_)
            settled += line[cashtra::tpay];
        if (settled != receipt_[cashin::totpay] && !confirm("Y 沖帳總計不等於沖帳明細,是否存檔"))
            return void(msgbox("S 請修改沖帳資料!"));

        const WriteOff writeOff = completed({receipt_, lines_, {}});
        try {
            // Receipt and payment dates share a transaction, so that they are stored together or
            // not at all.
            db().transactionOn(receipts().written(), [&] {
                writeWriteOff(receipts(), writeOff);
                // Goes by the lines of the completed write-off, the same ones that were just
                // written, and not by the grid.
                for (const Record& line : writeOff.settled)
                    datePayment(line[cashtra::tradeno]);
            });
            msgbox("S 已完成沖帳！");
        } catch (const Error&) {
            msgbox("S 存檔不成功,請重新動作！");
        }
        // Reached after a failure as well, so another attempt starts from a newly opened dialog.
        finish();
    }

    /// The counter dates the slip it settles, the one that the settling found; the back office's receipts leave the
    /// date as it was.
    static void datePayment(const QString& slip)
    {
        const Record stored = db().find(outp::tradeno, slip);
        if (!stored.isStored())
            return;
        // The record as read is kept unchanged, because the update is given both the old state and
        // the new one.
        Record paid = stored;
        db().update(outp::table, stored, paid.set(outp::paydate, workingDate()));
    }

    // The order of these members matters: tenders_ starts from receipt_, and grid_ is built on
    // lines_, so each must come after what it uses.
    Payer payer_;
    Record receipt_ = blankWriteOff(receipts()).header;
    /// Apart from the receipt, whose cheque page shows an amount of its own.
    Record tenders_ = receipt_;
    Cursor lines_{views::cashtra_tv};
    Decimal unpaid_;
    Grid& grid_ = grid("xbrowse1", lines_).withoutButtons().withoutAppending().rows(8);
};

/// `getcashino`: a receipt number typed by hand, which no receipt may have yet.
class ReceiptNumberDialog : public Window {
public:
    explicit ReceiptNumberDialog(const Opening& opening) : Window(opening, {.caption = "沖帳序號輸入視窗"})
    {
        setMode(Mode::New);
        // The typed number becomes the outcome's key, which receiptNumber reads after the dialog
        // has closed.
        setBody(Column{Form{{number_}}, okAndQuit([this] { finish(Outcome::chosen(number_.text())); })});
    }

private:
    Input& number_ = input("fgetkey1", "沖帳序號", {type::text(10)}).primaryKey({cashin::cashino, "seekcashin"});
};

} // namespace

void takeCounterPayment(Window& opener, const QString& customer, const QString& staff, std::optional<QPoint> place)
{
    if (isBlank(customer))
        return void(msgbox("S 客戶代號不可為空白"));
    opener.open("getmoney3", {.argument = Payer{customer, staff, place}});
}

void registerCounterPayment()
{
    registerWindow<CounterPayment>("getmoney3", {.sample = [] {
                                       // The sample takes the customer of the first slip, so that
                                       // the customer shown exists among the slips.
                                       const QString customer = db().first(outp::table)[outp::ctmno];
                                       return Opening{.argument = Payer{customer, {}, {}}};
                                   }});
    registerWindow<ReceiptNumberDialog>("getcashino");
}

} // namespace zf::cashier
