#include "inventory/counts/count_import.h"

#include "core/big5.h"
#include "inventory/counts/collector.h"
#include "inventory/windows.h"
#include "master/shapes/file_field.h"
#include "platform/paths.h"
#include "schema/views.h"

namespace zf {
namespace {

class CountImportWindow : public Window {
public:
    explicit CountImportWindow(const Opening& opening)
        : Window(opening, {.caption = "盤點資料匯入"}), count_(opening.argumentAs<CountImport>())
    {
        path_.onEntered([this] {
            if (isBlank(path_.text()))
                path_.setValue(QString("C:\\TEMP\\"));
        });
        Button& import = button("importbtn", "匯入", [this] { importFile(); }).icon("import").key('I');
        Button& quit = button("quitbtn", "", [this] { finish(); }).icon("quit").tip("離開");
        setBody(Column{Group{Form{{withBrowseButton(path_, "*.*")}}}, Row{Stretch{}, import, quit}});
    }

private:
    void importFile()
    {
        Records& lines = *count_.lines;
        Arrival arrival = Arrival::Replace;
        if (std::ranges::any_of(lines, [](const Record& line) { return !isBlank(line[sgitem::goodno]); })) {
            const Answer answer = msgbox("Z此盤點單已有資料,是否刪除重新抓入");
            if (answer == Answer::Cancel)
                return finish();
            arrival = answer == Answer::Yes ? Arrival::Replace : Arrival::Merge;
        }
        const QString path = path_.text().trimmed();
        if (!path.toUpper().contains(".TXT")) {
            msgbox("S所選擇匯入的檔案,與選擇的標準型態不一致,無法匯入");
            return;
        }
        const CollectorLayout layout = CollectorLayout::ofFirm();
        if (const auto fault = layout.fault()) {
            msgbox(*fault);
            return;
        }
        // Read whole before anything changes, so that a faulty file leaves the count as it was.
        const Records counted = countLinesOfReadings(readCollectorFile(layout, resolvePath(path)), count_.countNumber);
        takeCountedLines(lines, counted, arrival);
        finish(Outcome::chosen({}));
    }

    CountImport count_;
    Input& path_ = input("getkey1", "匯入檔案名稱", type::text(50));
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
