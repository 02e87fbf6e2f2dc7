/*
 * Joins a path field to a file dialog, which opens from a double click, the button or its key B.
 */
#include "master/shapes/file_field.h"

#include "platform/paths.h"

#include <QFileDialog>

namespace zf {

Piece withBrowseButton(Input& path, const QString& filter)
{
    const auto browse = [&path, filter] {
        QFileDialog dialog(&path.window(), "請選擇欲匯入之資料檔", workingFolder(), filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::Accept, "開啟");
        const bool chosen = dialog.exec() == QDialog::Accepted;
        // Qt answers with forward slashes, so the path is turned into the system's own form.
        path.setValue(chosen ? QDir::toNativeSeparators(dialog.selectedFiles().first()) : QString());
    };
    return Row{path.width(48).onDoubleClick(browse),
               path.window().button("browsebtn", "瀏覽", browse).icon("folder").key('B')};
}

} // namespace zf
