/*
 * Registers the dialogs that consignment documents open by name. Most are shared dialogs
 * configured here by caption, columns or flags; only the detailed remark has a window class of its
 * own. That class takes its text from the opening argument and hands it back through its outcome.
 */
#include "consignment/documents/consignment_dialogs.h"

#include "consignment/windows.h"
#include "framework/finders/finders.h"
#include "framework/finders/listing.h"
#include "schema/views.h"
#include "services/settings/settings.h"
#include "trade/dialogs/batch_picker.h"
#include "trade/dialogs/dialogs.h"

namespace zf {
namespace {

class DetailedRemarkWindow : public Window {
public:
    explicit DetailedRemarkWindow(const Opening& opening)
        : Window(opening, {.caption = opening.argumentAs<DetailedRemark>().number.trimmed() + " 詳細備註說明"})
    {
        const auto remark = opening.argumentAs<DetailedRemark>();
        // A remark that isn't editable uses the same field read-only, so closing hands its text
        // back through the same path.
        Input& text = input("edit1", "", {cabinet::rem2.type, remark.text}).phrases().readOnly(!remark.editable);
        // The text is read when finish runs inside settleAnd, not when the button is built. The
        // lambda holds the input by reference, so that input must outlive this constructor.
        Button& close = button("quitbtn", "離開",
                               [this, &text] { focusPath().settleAnd([&] { finish(Outcome::chosen(text.text())); }); });
        // This one button is also the cancelling one, yet its handler reports a chosen outcome, so
        // leaving this way returns the text instead of discarding it.
        setBody(Column{text, Row{Stretch{}, close.icon("quit").key('C').cancels()}});
    }
};

} // namespace

// In the seekupoi2 list, sold and refilled quantities stand in separate columns with no remainder
// worked out: 10 sold and 4 refilled show as 10 and 4. Picking a line yields its upno.
void consignment::registerDialogs()
{
    registerRemarkDialog("cabrem", "備註");
    registerRemarkDialog("upobrem", "備註");
    registerRemarkDialog("getgname", "備註資料輸入視窗");
    registerWindow(RateDialog{.name = "gettaxupoi", .inPlace = true});
    registerWindow(
        BatchPicker{.name = "cagoodadd", .quantityCaption = "本次數量", .filtersByName = false, .clearsApart = true});
    registerWindow<DetailedRemarkWindow>("editrem", {.sample = [] {
                                             return Opening{.argument = DetailedRemark{"G00001", "三樓專櫃,週五補貨"}};
                                         }});
    // The sale lines that a placement line may refill: those of its goods.
    registerWindow(ResultList{.name = "seekupoi2",
                              .caption = "寄售銷貨資料查詢",
                              .columns = {{"寄售銷貨單號", upoitem::upno},
                                          {"建檔日期", upoitem::tradedate},
                                          {"客戶代號", upoitem::ctmno},
                                          {"客戶名稱", CellSource::lookedUp(ctm::ctmno, ctm::ctmname)},
                                          {"寄銷序", upoitem::pkno},
                                          {"寄銷數", upoitem::tradeqty, quantityMask},
                                          {"寄銷已補", upoitem::shipqty, quantityMask}},
                              .result = upoitem::upno,
                              // Quitting leaves the link; OK with no line chosen clears it.
                              .onQuit = Outcome::Kind::Cancelled},
                   {.sample = [] { return Opening{.argument = Listing(db().select(upoitem::table, {}, {}))}; }});
}

} // namespace zf
