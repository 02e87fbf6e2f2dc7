#include "shell/main_window.h"

#include "framework/window.h"
#include "platform/paths.h"
#include "services/look.h"
#include "services/product.h"
#include "shell/launcher/launcher.h"
#include "shell/menu_builder.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

namespace zf {

QString compactCompanyName()
{
    return settings().text(setting::companyName).remove(u' ');
}

MainWindow::MainWindow()
    : QMainWindow(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint)
{
    setObjectName("main");
    setWindowTitle(
        QString("公司名稱:%1   軟體版本:V%2(%3)").arg(compactCompanyName(), product::version, editionName(edition())));
    const QString ownIcon = resolvePath("\\apptools\\jpg\\app.ico");
    setWindowIcon(QFile::exists(ownIcon) ? QIcon(ownIcon) : icon("app"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(new Backdrop);
    setMainWindow(this);
    onEndProgram([this] { end(); });
    // For a screen without a window manager to do the maximising.
    setGeometry(screen()->availableGeometry());
    showMaximized();
}

MainWindow::~MainWindow()
{
    onEndProgram({});
    onMenuKey({});
    end();
}

void MainWindow::showEdition()
{
    const Menu& menu = mainMenu(edition());
    if (menu.empty())
        throw Error(QString("本系統沒有版別 %1 的功能表,請洽系統管理員").arg(editionCode()));

    Window* launcher = createWindow(launcherName(edition())).release();
    launcher->setWindowFlags(Qt::Widget);
    setCentralWidget(launcher);
    launcher->show();
    // On the first spot, so that Enter and the arrows work at once.
    launcher->focusPath().moveToFirstFrom(nullptr);

    installMenu(*menuBar(), menu);
    // The pads have no access keys, so this is the keyboard's way to them, also from the modeless windows.
    const auto openMenu = [this] {
        QAction* pad = menuBar()->actions().front();
        menuBar()->setActiveAction(pad);
        // As → to the next pad does, so that the same keys open the same window.
        const QList<QAction*> bars = pad->menu()->actions();
        const auto first = std::ranges::find_if(
            bars, [](const QAction* bar) { return !bar->isSeparator() && bar->isVisible() && bar->isEnabled(); });
        if (first != bars.end())
            pad->menu()->setActiveAction(*first);
    };
    new QShortcut(Qt::Key_F10, this, this, openMenu);
    onMenuKey(openMenu);
    if (settings().on(param::showStatusBar))
        showStatusBar();
    activateWindow();
}

void MainWindow::waitForExit()
{
    if (!ended_)
        loop_.exec();
}

void MainWindow::end()
{
    ended_ = true;
    // A modal window would hold the event loop up.
    while (!openWindows().empty())
        openWindows().back()->finish();
    loop_.quit();
}

void MainWindow::showStatusBar()
{
    const auto plain = [](const QString& text) {
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    statusBar()->addWidget(plain("資料夾: " + QDir::toNativeSeparators(workingFolder())));
    if (!session().user.isEmpty())
        statusBar()->addPermanentWidget(plain("使用者: " + session().user));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace zf
