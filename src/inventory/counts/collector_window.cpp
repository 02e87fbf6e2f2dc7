/*
 * Builds the small window that asks for a collector file's path and checks it for a derived class
 * that imports.
 */
#include "inventory/counts/collector_window.h"

#include "core/big5.h"
#include "master/shapes/file_field.h"
#include "platform/paths.h"

namespace zf {

CollectorFileWindow::CollectorFileWindow(const Opening& opening) : Window(opening, {.caption = "盤點資料匯入"})
{
    path_.onEntered([this] {
        // A path already typed stays; the folder goes into a blank field only.
        if (isBlank(path_.text()))
            path_.setValue(QString("C:\\TEMP\\"));
    });
    Button& import = button("importbtn", "匯入", [this] { importFile(); }).icon("import").key('I');
    Button& quit = button("quitbtn", "", [this] { finish(); }).icon("quit").tip("離開");
    setBody(Column{Group{Form{{withBrowseButton(path_, "*.*")}}}, Row{Stretch{}, import, quit}});
}

std::optional<QString> CollectorFileWindow::textFilePath() const
{
    const QString path = path_.text().trimmed();
    // Compared in capitals, so count.txt passes as well as COUNT.TXT.
    if (path.toUpper().contains(".TXT"))
        return resolvePath(path);
    msgbox("S所選擇匯入的檔案,與選擇的標準型態不一致,無法匯入");
    return std::nullopt;
}

} // namespace zf
