/*
 * Carries out the buttons on the parameter pages. Most of them ask the user for something in a
 * dialog or another window and put the answer into the draft, where they find the control by the
 * name of its setting. The line colour is also written to the settings at once, and the message
 * balance is fetched from the web and only shown.
 */
#include "admin/parameters/page_buttons.h"

#include "admin/parameters/draft.h"
#include "framework/window.h"
#include "report/designer/designer.h"
#include "services/look.h"
#include "services/reports/printers.h"
#include "services/text_gateway.h"

#include <QColorDialog>

namespace zf::editor {
namespace {

/// Starts from the setting, and gives it back when cancelled.
int chosenColour(Window& window, const Global& setting)
{
    const int stored = settings().integer(setting);
    const QColor chosen = QColorDialog::getColor(colourFromSetting(stored), &window);
    // A cancelled dialog gives an invalid colour. Returning the stored one then spares the callers
    // a case of their own.
    return chosen.isValid() ? colourAsSetting(chosen) : stored;
}

} // namespace

void chooseWindowColour(Window& window, Draft& draft)
{
    // Cancelling therefore also drops a colour that was chosen earlier but not yet saved.
    draft.set(draft.control(setting::windowColour.name), QString::number(chosenColour(window, setting::windowColour)));
}

void chooseLineColour(Window& window, Draft& draft)
{
    const int colour = chosenColour(window, setting::markedLineColour);
    // Cancelling and choosing the stored colour again look the same here, and neither needs a
    // write.
    if (colour == settings().integer(setting::markedLineColour))
        return;
    // Both copies are needed: the setting makes the colour count at once, and the draft is what
    // the sample on the page reads.
    settings().set(setting::markedLineColour, colour);
    draft.set(draft.control(setting::markedLineColour.name), QString::number(colour));
}

void pickDefaultColours(Window& window, Draft& draft)
{
    const Control& box = draft.control(param::defaultColours.name);
    // The list goes through the tidying of its own box, so a picked list is cut to fit just like a
    // typed one. Cancelling leaves the box alone.
    if (const Outcome colours = window.open("coloradd"); !colours.isCancelled())
        draft.set(box, box.tidy(colours.key));
}

void designReceiptLayout(Draft& draft, const Parameter& layout)
{
    designLayout(draft.control(layout.name).tidy(draft[layout].trimmed()));
}

void chooseTillPrinter(Window& window, Draft& draft)
{
    const Control& box = draft.control(setting::tillPrinter.name);
    // No value means that the dialog was cancelled, and the box then keeps its text.
    if (const std::optional<QString> chosen = askPrinterOrFile(&window, draft.value(box)))
        draft.set(box, *chosen);
}

void showMessageBalance(Window& window, Draft&)
{
    // Only the provider stored as 0 can be asked for its balance.
    if (settings().flag(param::gatewayProvider) != '0')
        return;
    // Used in two places, since an error can come from starting the request or from reading the
    // answer. The callback takes its own copy, so it does not depend on this call still running.
    const auto failed = [](const Error& error) {
        msgbox("S 查詢簡訊主機失敗,請檢查是否可上網或是稍候再查詢");
        msgbox("C" + error.message());
    };
    msgbox("C網頁讀取中....");
    try {
        window.fetch(gatewayBalanceRequest(), std::chrono::milliseconds(500), [failed](const WebAnswer& answer) {
            try {
                const std::optional<QString> balance = gatewayBalanceIn(answer());
                clearNotice();
                if (balance)
                    msgbox("S 目前簡訊剩餘" + *balance + "通");
            } catch (const Error& error) {
                failed(error);
            }
        });
    } catch (const Error& error) {
        failed(error);
    }
}

} // namespace zf::editor
