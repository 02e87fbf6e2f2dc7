#pragma once

#include "services/reports/preview/page_view.h"

#include <QDialog>

class QToolBar;

namespace zf {

/// `apppreview`, and without its exports the plain preview.
class PreviewWindow : public QDialog {
public:
    enum class Tools { Plain, WithExports };

    PreviewWindow(report::Document document, Tools tools, QString printerName = {});

private:
    QAction* addTool(const QString& name, const QString& iconName, const QString& toolTip, std::function<void()> step,
                     const QKeySequence& key = {});
    void addPaging();
    void addZoom();
    void addFind();
    void addExports();

    void print();
    void openSaved();

    const report::Document document_;
    /// A saved report that is being looked at. Printing and exporting still put out the window's own.
    report::Document opened_;
    QString printerName_;
    QToolBar* toolbar_;
    PageView* view_ = new PageView;
    std::vector<std::function<void()>> followers_;
};

} // namespace zf
