/*
 * Registers, by name, the small windows that quotation entry opens, among them those for quantity,
 * percentage price, tax rate and remarks. CopyWindow returns the entered number as its outcome and
 * leaves the copying to its caller.
 */
#include "sales/windows.h"
#include "schema/trade_tables.h"
#include "trade/dialogs/batch_picker.h"
#include "trade/dialogs/dialogs.h"

namespace zf {
namespace {

/// The number of another quotation to copy; blank when none is given.
class CopyWindow : public Window {
public:
    explicit CopyWindow(const Opening& opening) : Window(opening, {.caption = "報價單複製輸入視窗"})
    {
        // The number is passed on as typed, without a check that it exists; the caller has to find
        // the quotation.
        setBody(Column{Group{Form{{number_}}}, okAndQuit([this] { finish(Outcome::chosen(number_.text(), {})); })});
    }

private:
    Input& number_ = input("fgetkey1", "報價單號", quot::quotno.type).lookUp({quot::quotno, "seekquot"});
};

} // namespace

void selling::registerQuotationDialogs()
{
    registerPackCalculator("getqtqty", "報價數量計算");
    registerWindow(PercentDialog{"getcqpri", "售        價", "單位價格"});
    registerWindow(RateDialog{.name = "getqtax"});
    registerWindow(RateDialog{.name = "getotaxquot", .inPlace = true});
    registerRemarkDialog("quotrem", "備註");
    registerWindow(BatchPicker{.name = "qtgoodadd", .quantityCaption = "本次報價數"});
    registerWindow<CopyWindow>("quotadd");
}

} // namespace zf
