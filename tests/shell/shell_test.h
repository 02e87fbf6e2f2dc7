#pragma once

#include "core/files.h"
#include "shell/start_up/program.h"
#include "shell/windows.h"
#include "support/clerk.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace zf::test {

/// Runs the whole program.
class ProgramTest : public WindowTest {
protected:
    ~ProgramTest() override
    {
        if (running_)
            run(endProgram);
    }

    /// With the settings as the test has left them. Once the program has ended, restart() lets the test look again.
    void start()
    {
        if (installationIsOpen())
            settings().store();
        closeInstallation();
        running_ = true;
        run([this] {
            succeeded = runProgram(path());
            running_ = false;
        });
    }

    bool isRunning() const { return running_; }

    static void useSalesEdition()
    {
        settings().set(param::salesEdition, '1');
        settings().set(param::combinedEdition, '0');
    }

    /// As if a user without the use right there had logged in.
    static void deny(MenuPosition position)
    {
        settings().set(param::loginRequired, true);
        session().rights[position] = Rights("0111111111");
    }

    /// "ctm 6,1", with the key and the parameter page where it has them. The window is then closed.
    QString opened()
    {
        const Opening opening = front().opening();
        QStringList parts{opening.name};
        if (opening.position)
            parts << QString("%1,%2").arg(opening.position->column).arg(opening.position->row);
        if (!opening.key.isEmpty())
            parts << opening.key;
        if (opening.argument.has_value())
            parts << QString("page %1").arg(opening.argumentAs<int>());
        run([] { front().finish(); });
        return parts.join(u' ');
    }

    static QMenuBar& menuBar() { return *static_cast<QMainWindow*>(mainWindow())->menuBar(); }

    /// Opens the pad, and then chooses each of the other entries.
    void menu(const QString& pad, const QStringList& entries = {})
    {
        run([pad] {
            for (QAction* action : menuBar().actions()) {
                if (action->text() == pad)
                    menuBar().setActiveAction(action);
            }
        });
        for (const QString& entry : entries)
            chooseFromMenu(entry);
    }

    /// In the menu that is open, which is then closed with all above it.
    bool canChoose(const QString& prompt)
    {
        const QList<QAction*> actions = frontWidget().actions();
        const auto found = std::ranges::find(actions, prompt, &QAction::text);
        if (found == actions.end())
            throw Error("no menu entry " + prompt);
        const bool enabled = (*found)->isEnabled();
        while (QApplication::activePopupWidget())
            run([] { QApplication::activePopupWidget()->close(); });
        return enabled;
    }

    bool canChoose(const QString& pad, QStringList entries)
    {
        const QString prompt = entries.takeLast();
        menu(pad, entries);
        return canChoose(prompt);
    }

    bool succeeded = false;

private:
    bool running_ = false;
};

/// The business windows are replaced by empty ones: the shell only opens them.
class ShellTest : public ProgramTest {
protected:
    ShellTest()
    {
        struct Empty : Window {
            explicit Empty(const Opening& opening) : Window(opening, {.modal = false}) { setBody("-"); }
        };
        for (const char* name : standIns)
            registerWindow<Empty>(name);
    }

    /// The other tests of this program get the real windows back.
    ~ShellTest() override
    {
        for (const char* name : standIns)
            unregisterWindow(name);
        registerAllWindows();
    }

private:
    static constexpr const char* standIns[] = {"ctm",    "sup",       "gitem",   "gkind",    "scolor",  "curtype",
                                               "output", "output1",   "advmark", "usermark", "clstran", "svevent",
                                               "pacc",   "pcashlist", "autondx", "apptool",  "tunknow", "wkregistry"};
};

} // namespace zf::test
