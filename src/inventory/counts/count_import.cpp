/*
 * Runs the import of a collector file into an open stock count. The window works on the caller's
 * lines through a pointer and closes with an outcome only after changing them, which importCounts
 * reports as true.
 */
#include "inventory/counts/count_import.h"

#include "core/big5.h"
#include "inventory/counts/collector.h"
#include "inventory/counts/collector_window.h"
#include "inventory/windows.h"
#include "schema/views.h"

namespace zf {
namespace {

class CountImportWindow : public CollectorFileWindow {
public:
    explicit CountImportWindow(const Opening& opening)
        : CollectorFileWindow(opening), count_(opening.argumentAs<CountImport>())
    {
    }

private:
    void importFile() override
    {
        Records& lines = *count_.lines;
        Arrival arrival = Arrival::Replace;
        // Lines without a goods code do not count as data; they are cleared without a question.
        if (std::ranges::any_of(lines, [](const Record& line) { return !isBlank(line[sgitem::goodno]); })) {
            const Answer answer = msgbox("Z此盤點單已有資料,是否刪除重新抓入");
            if (answer == Answer::Cancel)
                return finish();
            arrival = answer == Answer::Yes ? Arrival::Replace : Arrival::Merge;
        }
        const auto path = textFilePath();
        // The window stays open after a refused path or layout, so that another try is possible.
        if (!path)
            return;
        const CollectorLayout layout = CollectorLayout::ofFirm();
        if (const auto fault = layout.fault()) {
            msgbox(*fault);
            return;
        }
        // Read whole before anything changes, so that a faulty file leaves the count as it was.
        const Records counted = countLinesOfReadings(readCollectorFile(layout, *path), count_.countNumber);
        takeCountedLines(lines, counted, arrival);
        // The choice carries no key; it only tells the opener that the lines have changed.
        finish(Outcome::chosen({}));
    }

    CountImport count_;
};

} // namespace

void inventory::registerCountImport()
{
    registerWindow<CountImportWindow>("chkstockin");
}

bool importCounts(Window& opener, const CountImport& count)
{
    return static_cast<bool>(opener.open("chkstockin", {.argument = count}));
}

} // namespace zf
