/*
 * Builds the controls that reports share: the bar that runs a report in its several output modes,
 * numbered ranges for the criteria, and a small panel for choosing a device. A click on an output
 * button passes an Output to the function given to printBar(), which for a ReportWindow leads to
 * its virtual run(). A derived window adds its ranges and then calls setBody() to lay them out
 * above the bar.
 */
#include "framework/report_window.h"

#include "framework/command_window.h"
#include "services/look.h"
#include "services/reports/page_range.h"
#include "services/reports/printers.h"

#include <QLabel>

namespace zf {
namespace {

/// The print bar's own reading of the rights string.
enum PrintRight { mayPrint = 2, mayPreview, mayConvert, maySetUp, mayExport };

QLabel* busyPicture()
{
    auto* picture = new QLabel;
    picture->setObjectName("runboy");
    picture->setPixmap(icon("busy").pixmap(24, 24));
    picture->hide();
    return picture;
}

} // namespace

Bar& printBar(Window& window, const QString& name, std::function<void(const Output&)> run)
{
    Bar& bar = window.add<Bar>(name);
    QLabel* busy = busyPicture();
    // Captures by value, since the returned action outlives the call of printBar(). The guard
    // hides the busy picture again even when run() throws.
    const auto running = [=](Output output) {
        return [=] {
            busy->show();
            const auto done = qScopeGuard([busy] { busy->hide(); });
            run(output);
        };
    };
    // A button without its right is still created and then withdrawn, so the chained calls below
    // have a Button to work on. PrintRight counts up from 2: preview is 3, convert 4, set-up 5 and
    // export 6.
    const auto add = [&](const Bar::Command& command, PrintRight right, Action action) -> Button& {
        Button& button = bar.add(command, std::move(action));
        if (!window.rights().allow(right))
            button.withdraw();
        return button;
    };
    const auto printSomePages = [run] {
        if (const auto pages = askPageRange(bilingual("列印頁數選擇視窗", "Print pages to select")))
            run({OutputMode::Printer, pages->first, pages->last});
    };

    add({"prvbtn", "preview", 'V', "螢幕預視", "Preview"}, mayPreview, running({OutputMode::Preview})).confirms();
    add({"prtbtn", "print", 'W', "印表列印", "Print", "按左鍵列印至印表機,按右鍵可選擇列印頁數",
         "Press the left button to print to a printer, right-click to select print pages"},
        mayPrint, running({OutputMode::Printer}))
        .onRightClick(printSomePages);
    add({"trsbtn", "convert", 'T', "報表轉檔", "Convert"}, mayConvert, running({OutputMode::Convert}));
    add({"exportbtn", "export", 'E', "資料匯出", "DataExprot"}, mayExport,
        running({.mode = OutputMode::Export, .exportProgram = "ex_" + window.opening().scriptName}))
        .visible(!settings().on(param::hideExportButton));
    bar.addGap();
    add({"prtsetbtn", "settings", 'X', "印表機設定", "Print Set"}, maySetUp, [] { setUpPrinter(); }).onRightClick([] {
        choosePrinter();
    });
    // Added to the bar directly, because its right is Right::Adjust and not one of PrintRight.
    applyRight(bar.add({"prgsetbtn", "adjust", 'G', "程式調整", "Modify"}, [&window] { window.openAdjustWindow(); }),
               Right::Adjust);
    const auto exit = [&window] {
        window.logExit(bilingual("離開列印", "Quit print"), "exitbtn");
        window.finish();
    };
    bar.add({"exitbtn", "quit", 'H', "結束離開", "Exit"}, exit).cancels();
    bar.add(busy);
    return bar;
}

Range& ReportWindow::valueRange(const QString& caption, FieldType type)
{
    // The counter is raised before use and shared with dateRange(), so a date range followed by a
    // value range gives pchoice_x1 and pchoice_x2. Reordering the calls renames the controls.
    return add<Range>(QString("pchoice_x%1").arg(++valueRanges_), caption, type);
}

Range& ReportWindow::dateRange(const QString& caption, const Field& field)
{
    return valueRange(caption, field.type).startingWithAllOf(field);
}

Range& ReportWindow::codeRange(const QString& caption, const Lookup& lookup)
{
    return add<Range>(QString("pchoice_w%1").arg(++codeRanges_), caption, lookup).startingWithAllOf(lookup.key);
}

void ReportWindow::setBody(const Piece& criteria)
{
    Piece buttons = bar;
    buttons.controls = bar.parts();
    // Qualified, as the plain name would find this function again.
    Window::setBody(Column{Group{criteria}, Row{Stretch{}, buttons, Stretch{}}});
}

Compound& outputChooser(Window& window, std::function<void(int)> confirm)
{
    Input& device = window.options("devset", "輸出方式", {"印表機", "螢光幕", "檔  案"}, {type::integer(), 2});
    // Reads the device at the click, not when the panel is built. Nothing here closes the window
    // afterwards; that is left to confirm.
    Button& go = window.button("goprnbtn", "確 定", [confirm, &device] { confirm(device.integer()); });
    Button& setUp = window.button("prnsetbtn", "設 定", [] { setUpPrinter(); });
    Button& close = window.button("exitbtn", "結 束", [&window] { window.finish(); });
    return window.add<Compound>("pchoice_p1")
        .holding(
            Row{device, Stretch{}, go.icon("ok").confirms(), setUp.icon("settings"), close.icon("quit").cancels()});
}

} // namespace zf
