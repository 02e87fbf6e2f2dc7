#pragma once

#include <QEventLoop>
#include <QMainWindow>

namespace zf {

/// The frame behind all other windows, which end with it. It shows at once, maximised and still empty.
class MainWindow : public QMainWindow {
public:
    MainWindow();
    ~MainWindow() override;

    /// The launcher and the menu. Throws Error when the edition has none.
    void showEdition();
    /// Until endProgram().
    void waitForExit();

private:
    void end();
    void showStatusBar();
    void closeEvent(QCloseEvent* event) override;

    QEventLoop loop_;
    bool ended_ = false;
};

/// The firm's name without its blanks, as captions show it.
QString compactCompanyName();

} // namespace zf
