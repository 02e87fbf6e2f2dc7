/*
 * Supplies the small dialogs of the sales slip and registers them under the names by which windows
 * open them. `askCash` passes the slip's header to the cash window and gets back the sum typed,
 * while the source window hands back a row that names either a quotation or a slip. Neither of
 * these two windows writes anything; acting on the outcome is left to the caller.
 */
#include "sales/slips/slip_dialogs.h"

#include "framework/finders/finders.h"
#include "master/shapes/criteria.h"
#include "sales/windows.h"
#include "trade/dialogs/batch_picker.h"
#include "trade/dialogs/dialogs.h"
#include "trade/rules/fields.h"
#include "trade/rules/settlement.h"

namespace zf {
namespace {

/// The argument is the slip's header, the outcome the cash handed over.
class CashWindow : public Window {
public:
    explicit CashWindow(const Opening& opening) : Window(opening, {.caption = "結帳收款視窗"})
    {
        const auto slip = opening.argumentAs<Record>();
        const auto amount = [this](const QString& name, const QString& caption, Decimal first) -> Input& {
            return input(name, caption, {head::tamount.type, first}).mask(amountMask);
        };
        Input& total = amount("getkey1", "應收", slip[head::tamount]).readOnly();
        Input& due = amount("getkey2", "未收", openAmount(slip)).readOnly();
        Input& cash = amount("getkey3", "收現", 0);
        Input& change = amount("getkey4", "找零金額", 0).readOnly();
        // Runs when the cash field is left and never goes below 0: against 950 due, 1000 shows 50,
        // and 900 shows 0.
        cash.onLeft([&] { change.setValue(std::max<Decimal>(cash.number() - due.number(), 0)); });

        // Hands back the whole cash, change included; `takeCash` splits it into the part taken and
        // the change. Cancelling finishes without a value.
        const auto confirm = [this, &cash] { finish(Outcome::of(cash.number())); };
        setBody(Column{Group{Form{{total}, {due}, {cash}, {change}}},
                       Row{Stretch{}, button("okbtn", "確定", confirm).icon("ok").key('Y').confirms(),
                           button("quitbtn", "取消", [this] { finish(); }).icon("cancel").key('N').cancels()}});
    }
};

/// The outcome's row has only `quotno` or `tradeno`, and so tells which it is.
class SourceWindow : public Window {
public:
    explicit SourceWindow(const Opening& opening) : Window(opening, {.caption = "報價單或銷貨單資料選擇視窗"})
    {
        quotation_.lookUp({quot::quotno, "seekquot"});
        slip_.lookUp({outp::tradeno, "seekoutp"});
        setBody(Column{Group{Form{{quotation_}, {slip_}}}, okAndQuit([this] { choose(); })});
    }

private:
    void choose()
    {
        // With both numbers filled in, the window stays open after the message so that one can be
        // cleared.
        if (!quotation_.isEmpty() && !slip_.isEmpty())
            msgbox("S 報價單與銷貨單只能選擇一個,不可都有資料");
        else if (!quotation_.isEmpty())
            finish(Outcome::chosen(quotation_.text(), Record(Shape{quot::quotno})));
        else
            finish(slip_.isEmpty() ? Outcome() : Outcome::chosen(slip_.text(), Record(Shape{outp::tradeno})));
    }

    // Both inputs exist before the constructor's body runs, which attaches their finders and lays
    // them out.
    Input& quotation_ = input("fgetkey1", "報價單號", quot::quotno.type);
    Input& slip_ = input("fgetkey2", "銷貨單號", outp::tradeno.type);
};

} // namespace

std::optional<Decimal> askCash(Window& opener, const Record& slip)
{
    // An empty result means that the clerk gave no sum, which is different from a sum of 0.
    return opener.open("getmoney", {.argument = slip}).as<Decimal>();
}

void selling::registerSlipDialogs()
{
    // The names are the link to the callers: the slip window asks for `getprice`, `getdiscrate`,
    // `getotax1`, `outrem` and `opgoodadd` by the same strings, and `askCash` for `getmoney`. A
    // name changed only here would no longer be found.
    registerPackCalculator("getoqty", "出貨數量計算");
    registerFactorCalculator("getoqtyw", "出貨數量計算");
    registerWindow(PercentDialog{"getprice", "售        價", "單位售價"});
    registerWindow(RateDialog{.name = "getdiscrate", .caption = "請輸入折數", .fieldCaption = "折數", .first = 100});
    registerWindow(RateDialog{.name = "getotax1", .inPlace = true});
    registerRemarkDialog("outrem", "備註");
    registerWindow(BatchPicker{
        .name = "opgoodadd", .quantityCaption = "本次出貨數", .histories = {{"銷貨資料檔", &opitem::table}}});

    // The window reads a slip header from its argument while it is being built, so the sample
    // opening provides one from the first stored slip.
    registerWindow<CashWindow>("getmoney", {.sample = [] { return Opening{.argument = db().first(outp::table)}; }});
    registerWindow<SourceWindow>("choiceqt");
    registerWindow(ResultList{.name = "lookquot1",
                              .caption = "報價單據瀏覽",
                              .columns = {{"報價單號", quot::quotno},
                                          {"報價日期", quot::datadate},
                                          {"客戶代號", quot::ctmno},
                                          {"客戶名稱", CellSource::lookedUp(ctm::ctmno, ctm::ctmname)},
                                          {"報價金額", quot::tamount, amountMask},
                                          {"有效日期", quot::vaidity}},
                              .result = quot::quotno},
                   sampleListing(quot::table));
}

} // namespace zf
