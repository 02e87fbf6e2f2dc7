/*
 * Walks through every window entry of the menus and every launcher spot, opening and closing each
 * window on a sample firm with documents. For each edition the program is started afresh, the
 * entries are collected from the same tables that build the menus, and each one is chosen as a
 * clerk would choose it. The program is ended before the next edition, because the edition is set
 * before a start.
 */
#include "sample/firm.h"
#include "script/script_host.h"
#include "services/menus/menu.h"
#include "shell/launcher/spots.h"
#include "shell/shell_test.h"

namespace zf::test {
namespace {

/// The windows of menu entries whose Part is not built yet: none now.
const QSet<QString> unbuilt{};

/// Every window that the program offers, on the sample firm, as it really opens them.
class MenuWalk : public ProgramTest {
protected:
    // Bars that belong to an optional module are grey while it is off, so the modules are switched
    // on here; otherwise the walk would report them as left grey.
    MenuWalk()
    {
        sample::makeFirm();
        sample::addDocuments();
        // Caller identification would start polling for calls.
        forEachBar(mainMenu(Edition::Combined), [](const MenuBar& bar, const MenuBar&) {
            if (bar.module && bar.module != &param::callerModuleOn)
                settings().set(*bar.module, true);
        });
    }

    /// With the program ended, if it ran.
    void useEdition(Edition wanted)
    {
        // Ending the program closes the installation, and settings can be changed only while one
        // is open.
        if (!installationIsOpen())
            restart();
        // Both flags are written each time, so that going from Sales back to Combined leaves no
        // flag of the earlier edition set.
        settings().set(param::combinedEdition, wanted == Edition::Combined ? '1' : '0');
        settings().set(param::salesEdition, wanted == Edition::Sales ? '1' : '0');
        start();
    }

    /// A dialog goes with Esc; a record window, where Esc could throw a clerk's typing away, with its close key.
    void expectOpenedAndClosed(const QString& window, const QString& way)
    {
        SCOPED_TRACE((way + " opens " + window).toStdString());
        // A failed ASSERT leaves only this helper; the walk goes on with the next entry.
        ASSERT_EQ(frontName(), window);
        EXPECT_TRUE(front().isVisible());
        EXPECT_EQ(QApplication::activeWindow(), front().window());
        EXPECT_THAT(messages(), IsEmpty());
        // The till is left only by its own 結束, F9 in its entry box.
        press(window == "outputm" ? Qt::Key_F9 : Qt::Key_Escape);
        // Still in front after Esc means a record window, which must then offer a close key that
        // Alt+C reaches.
        if (frontName() == window) {
            ASSERT_TRUE(front().findControl("closebtn")) << "neither Esc nor a close key";
            alt('C');
        }
        EXPECT_NE(frontName(), window);
        EXPECT_THAT(messages(), IsEmpty());
    }
};

struct Entry {
    QStringList path;
    // Points into the menu given to collect, which therefore has to outlive the list.
    const MenuBar* bar;
    /// Left switched off.
    bool callerIdentification;
};

// Goes down depth first and adds only bars that open a window. The caller flag is handed down, so
// everything below a caller identification bar is marked too.
void collect(const Menu& bars, const QStringList& above, bool callerIdentification, std::vector<Entry>& entries)
{
    for (const MenuBar& bar : bars) {
        const QStringList path = above + QStringList{bar.prompt};
        const bool caller = callerIdentification || bar.module == &param::callerModuleOn;
        if (bar.kind == MenuBar::Kind::Window)
            entries.push_back({path, &bar, caller});
        collect(bar.bars, path, caller, entries);
    }
}

TEST_F(MenuWalk, EveryEntryOfEveryMenuOpensItsWindowUnlessItsPartIsNotBuilt)
{
    const struct {
        Edition edition;
        QString program;
    } menus[] = {{Edition::Combined, {}}, {Edition::Sales, {}}, {Edition::Combined, "mmenux()"}};
    for (const auto& [wanted, program] : menus) {
        useEdition(wanted);
        // The third round starts as Combined and then lets the script replace its menu with the
        // alternative one.
        if (!program.isEmpty())
            run([&] { ScriptHost().run(program); });
        std::vector<Entry> entries;
        collect(program.isEmpty() ? mainMenu(wanted) : alternativeMenu(), {}, false, entries);
        for (const auto& [path, bar, callerIdentification] : entries) {
            const QString window = bar->windowToOpen();
            // The first prompt is the pad; the rest are the steps below it.
            const QStringList inner = path.sliced(1);
            SCOPED_TRACE(path.join(" > ").toStdString());
            if (callerIdentification)
                continue;
            // canChoose closes the menus again after looking, which is why the path is opened a
            // second time below.
            if (!canChoose(path.front(), inner)) {
                EXPECT_TRUE(unbuilt.contains(window)) << "left grey";
                continue;
            }
            EXPECT_FALSE(unbuilt.contains(window));
            menu(path.front(), inner);
            expectOpenedAndClosed(window, path.join(" > "));
        }
        run(endProgram);
    }
}

TEST_F(MenuWalk, EverySpotOfBothLaunchersOpensItsWindowOrItsPopup)
{
    for (const Edition wanted : {Edition::Combined, Edition::Sales}) {
        useEdition(wanted);
        for (const Panel& panel : panelsOf(wanted)) {
            for (const Spot& spot : panel.spots) {
                SCOPED_TRACE(spot.caption.toStdString());
                // A spot names either a window on a menu bar or, when no bar is found, a popup
                // menu.
                const MenuBar* bar = findBar(mainMenu(wanted), spot.opens);
                const bool built = bar ? !unbuilt.contains(bar->windowToOpen())
                                       : std::ranges::any_of(popupMenus().at(spot.opens), [](const MenuBar& inner) {
                                             return !unbuilt.contains(inner.window);
                                         });
                ASSERT_EQ(isEnabled(spot.name), built);
                if (!built)
                    continue;
                click(spot.name);
                if (bar)
                    expectOpenedAndClosed(bar->windowToOpen(), spot.caption);
                else
                    EXPECT_TRUE(canChoose(popupMenus().at(spot.opens).front().prompt));
            }
        }
        run(endProgram);
    }
}

} // namespace
} // namespace zf::test
