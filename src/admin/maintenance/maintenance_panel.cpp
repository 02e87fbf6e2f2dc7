#include "admin/maintenance/commands.h"
#include "admin/maintenance/data_copies.h"
#include "admin/maintenance/upkeep.h"
#include "admin/maintenance/windows.h"
#include "framework/command_window.h"
#include "platform/paths.h"
#include "services/look.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

namespace zf {
namespace {

/// Such a window holds rows that it would write back over whatever the maintenance leaves.
bool recordWindowIsOpen()
{
    return std::ranges::any_of(openWindows(), [](Window* window) { return dynamic_cast<CommandWindow*>(window); });
}

Piece warning()
{
    auto* sign = new QLabel;
    sign->setObjectName("image2");
    sign->setPixmap(icon("cancel").pixmap(40));
    return Group(
        bilingual("注   意", "NOTE"),
        Row{sign, Column{bilingual("執行本功能,系統必需於專用狀況下,", "run the function,need for Exclusive"),
                         bilingual("請確認無使用者,進入本系統,否則會", "please check no user enter the system"),
                         bilingual("造成資料遺失,產生系統程式錯誤.", "Cause loss of data,result system errors")}});
}

class MaintenancePanel : public Window {
public:
    explicit MaintenancePanel(const Opening& opening) : Window(opening, {.caption = "系統資料索引管理系統"})
    {
        bar_->setObjectName("shape2");
        bar_->setTextVisible(false);
        bar_->setValue(0);
        const auto percentage = [this] { return QString("%1%").arg(bar_->value(), 4); };
        setBody(Column{
            warning(),
            Row{entry_, button("image1", {}, [this] { checkFolder(); }).icon("query").tip("檢核此目錄的銷貨單")},
            Row{bar_, input("stextbox1", {}, percentage).width(6)},
            Row{Stretch{}, button("scmdbtn1", bilingual("執行維護", "Maintain"), [this] { maintain(); }).confirms(),
                button("scmdbtn3", bilingual("結構更新", "Data update"), [this] { updateDatabases(); }),
                button("scmdbtn4", bilingual("離     開", "Quit"), [this] { finish(); }).cancels()},
        });
    }

private:
    QString entry() const { return entry_.text().trimmed(); }

    void maintain()
    {
        const QString text = entry();
        if (text.startsWith(u'@'))
            return runCommand(text.sliced(1));

        const auto visit = [&](const QString& listedName, const Table& table) {
            if (text.startsWith(u'#' + listedName + u'@'))
                commands_.runOn(table, text.section(u'@', 1));
        };
        if (ranAlone([&] { rebuildIndexes({.emptyTables = text == "ZAP", .visit = visit}, progress_); }))
            closeWith("S資料索引完成");
    }

    void runCommand(const QString& command)
    {
        if (command.toUpper() == "QUIT") {
            msgbox("S結束資料維護");
            return;
        }
        commands_.run(command);
        msgbox("S完成" + command + "指令,請繼續<@QUIT結束>");
        entry_.focus();
    }

    void updateDatabases()
    {
        try {
            if (ranAlone([&] { updateStructure(entry(), progress_); }))
                closeWith("S資料結構更新完成");
        } catch (const Error& error) {
            msgbox("W資料結構更新失敗,資料維持原狀\n" + error.message());
        }
    }

    void checkFolder()
    {
        if (!confirm("Y確定檢核" + entry() + "資料"))
            return;
        const QString folder = resolvePath(entry());
        if (!QFileInfo(folder).isDir()) {
            closeWith("W資料儲存位置錯誤!,請重新進入系統!");
            return endProgram();
        }
        msgbox("C惟一性重整中,請稍後!");
        if (ranAlone([&] { keepOneSlipPerNumber(folder); })) {
            closeWith("S資料檢核完成!,請重新進入系統,執行匯入結構更新!");
            endProgram();
        }
    }

    /// False, after a message, when the databases are in use.
    bool ranAlone(const Action& work)
    {
        if (recordWindowIsOpen()) {
            msgbox("W本系統目前有使用使用中,請使用者離線後,再執行");
            return false;
        }
        try {
            work();
            return true;
        } catch (const InUseError&) {
            // A program holds all the databases or none, so the first is the one to name.
            closeWith("W資料庫:ST使用中,請離線後,確認無使用者正在使用");
            return false;
        }
    }

    void closeWith(const QString& message)
    {
        msgbox(message);
        finish();
    }

    void showProgress(int done, int total)
    {
        bar_->setValue(done * 100 / total);
        refresh();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    Input& entry_ = input("getkey1", bilingual("暫存目錄", "Temp path"), {type::memo, "BAK\\"}).width(64);
    QProgressBar* bar_ = new QProgressBar;
    const TableProgress progress_ = [this](int done, int total) { showProgress(done, total); };
    TypedCommands commands_;
};

} // namespace

void registerMaintenancePanel()
{
    registerWindow<MaintenancePanel>("autondx");
}

} // namespace zf
