/*
 * Shows a fixed list of steps for getting the invoice printer to work again, with an icon above
 * and a quit button below; it does not talk to the printer itself.
 */
#include "cashier/till/till_dialogs.h"
#include "services/look.h"

#include <QLabel>

namespace zf::cashier {
namespace {

/// What to try when the invoice printer does not answer.
class PrinterHintWindow : public Window {
public:
    explicit PrinterHintWindow(const Opening& opening)
        : Window(opening, {.caption = "錯誤提示視窗", .maximisable = false})
    {
        auto* picture = new QLabel;
        picture->setObjectName("image1");
        picture->setPixmap(icon("print").pixmap(48));
        Pieces rows{picture, label("hinthead", "發票機簡易障礙排除")};
        // The rows appear in the order of this list, and the step numbers are part of the texts,
        // so a new step means renumbering by hand.
        for (const char* line :
             {"[1]首先請關閉發票機,並離開點餐系統", "[2]將連接線USB/RS232,重新連接", "[3]開啟發票機,並檢查是否有錯誤燈",
              "[4]若有錯誤燈,請先行排除", "[5]結帳前錢櫃,請先行關起來", "[6]以上排除後,再進入點餐系統操作",
              "(PORT號若有變更請再檢查參數)"})
            rows.emplace_back(line);
        rows.emplace_back(Row{Stretch{}, button("quitbtn", "", [this] { finish(); }).icon("cancel").cancels()});
        setBody(Column(rows));
    }
};

} // namespace

void registerPrinterHint()
{
    registerWindow<PrinterHintWindow>("errorhint");
}

} // namespace zf::cashier
