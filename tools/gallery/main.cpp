// gallery OUT [NAME...]: a PNG of every registered window, or of those named, on the sample firm, and of the
// first page that its preview button gives, under each setting and choice that picks another layout. Fails when one
// cannot be opened, its help has no section, or its layout reads a name that nobody gives; and, over every window,
// when a layout is printed by none.

#include "layout_choices.h"

#include "core/files.h"
#include "framework/controls/input.h"
#include "framework/window.h"
#include "report/engine/painting.h"
#include "sample/firm.h"
#include "services/installation.h"
#include "services/look.h"
#include "services/reports/report_runner.h"
#include "services/settings/settings.h"
#include "shell/windows.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <iostream>

namespace zf {
namespace {

/// What is left of the smallest screen that the program is meant for.
constexpr QSize smallScreen{1358, 700};

class Gallery {
public:
    explicit Gallery(const QString& folder) : folder_(folder)
    {
        makeFolder(folder);
        interceptMessages([this](const Message& message) {
            if (message.icon == Message::Icon::Stop)
                complain(message.text);
            return message.buttons.empty() ? Answer::None : message.buttons.back();
        });
        interceptReports([this](const Report& report, const Output&, const report::Document& document) {
            // A press that prints a report for each warehouse or person keeps the first one's page.
            if (!printed_.contains(report.layout))
                save(report::pageImage(document, 0), "layout-" + report.layout);
            printed_.insert(report.layout);
            everPrinted_.insert(report.layout);
            if (!document.unsetNames.isEmpty()) {
                QStringList names = document.unsetNames.values();
                names.sort();
                complain(report.layout + " reads what nobody gives: " + names.join(", "));
            }
        });
    }

    void show(const QString& name)
    {
        subject_ = name;
        printed_.clear();
        guarded([&] {
            const auto window = createWindow(name, sampleOpening(name));
            window->show();
            photograph(*window);
            if (auto* preview = dynamic_cast<Button*>(window->findControl("prvbtn")))
                withoutWaiting([preview] { preview->press(); }, *window);
            // The help viewer complains when the guide lacks the window's topic.
            if (auto* help = dynamic_cast<Button*>(window->findControl("fhelp1.apphelp")))
                withoutWaiting([help] { help->press(); }, *window);
            window->finish();
            // What it opened without waiting, the help viewer among them, goes with it.
            for (Window* other : std::vector(openWindows()))
                other->finish();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }

    /// Each choice of the windows named; their settings are put back afterwards.
    void showChoices(const QStringList& windows)
    {
        for (const gallery::LayoutChoice& choice : gallery::layoutChoices()) {
            if (!windows.contains(choice.window))
                continue;
            subject_ = choice.window;
            printed_.clear();
            const Settings before = settings();
            guarded([&] {
                for (const auto& [parameter, flag] : choice.switches)
                    settings().set(*parameter, flag);
                if (choice.prepare)
                    choice.prepare();
                const auto window = createWindow(choice.window, sampleOpening(choice.window));
                window->show();
                for (const QString& button : choice.before)
                    press(*window, button);
                for (const auto& [path, value] : choice.values) {
                    if (auto* input = dynamic_cast<Input*>(window->findControl(path)))
                        input->setValue(value);
                    else
                        complain(path + " is no input");
                }
                for (const QString& path : choice.visited) {
                    if (Control* control = window->findControl(path))
                        control->focus();
                    else
                        complain(path + " is no control");
                }
                press(*window, choice.button, choice.confirm);
                window->finish();
                for (Window* other : std::vector(openWindows()))
                    other->finish();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            });
            settings() = before;
        }
    }

    /// Complains of each layout in `folder` that nothing printed, but for the shared headings that others extend.
    void checkEveryLayoutPrinted(const QDir& folder)
    {
        subject_ = folder.path();
        for (const QString& file : folder.entryList({"*.json"}, QDir::Files)) {
            const QString layout = file.chopped(5);
            if (layout != "document" && layout != "list" && !everPrinted_.contains(layout))
                complain(layout + " is printed by no window");
        }
    }

    bool isSound() const { return sound_; }

private:
    void complain(const QString& text)
    {
        std::cerr << subject_.toStdString() << ": " << text.toStdString() << '\n';
        sound_ = false;
    }

    void save(const QImage& picture, const QString& name)
    {
        if (!picture.save(folder_.filePath(name + ".png")))
            complain("cannot write the picture");
    }

    void press(Window& window, const QString& name, const QString& confirm = {})
    {
        if (auto* button = dynamic_cast<Button*>(window.findControl(name)))
            withoutWaiting([button] { button->press(); }, window, confirm);
        else
            complain(name + " is no button");
    }

    /// Closes whatever window the step opens to ask something, or confirms it by the button named.
    static void withoutWaiting(const Action& step, const Window& own, const QString& confirm = {})
    {
        QTimer closer;
        closer.callOnTimeout([&own, &confirm] {
            if (openWindows().empty() || openWindows().back() == &own)
                return;
            Window& asking = *openWindows().back();
            if (auto* button = confirm.isEmpty() ? nullptr : dynamic_cast<Button*>(asking.findControl(confirm)))
                button->press();
            else
                asking.finish();
        });
        closer.start(50);
        step();
    }

    void photograph(Window& window)
    {
        const QSize least = window.minimumSizeHint();
        if (least.width() > smallScreen.width() || least.height() > smallScreen.height())
            complain(QString("needs %1 x %2, more than a small screen has").arg(least.width()).arg(least.height()));

        QApplication::processEvents();
        save(window.grab().toImage(), subject_);
        auto* tabs = window.findChild<QTabWidget*>();
        for (int page = 1; tabs && page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            save(window.grab().toImage(), QString("%1-page%2").arg(subject_).arg(page + 1));
        }
    }

    QDir folder_;
    QString subject_;
    /// The layouts printed since the subject's button was pressed.
    QSet<QString> printed_;
    QSet<QString> everPrinted_;
    bool sound_ = true;
};

} // namespace
} // namespace zf

int main(int argc, char** argv)
{
    using namespace zf;
    // An option is not a folder to fill with pictures.
    if (argc < 2 || argv[1][0] == '-') {
        std::cerr << "usage: gallery OUT [NAME...]\n";
        return 2;
    }
    const QTemporaryDir firm;
    writeFile(firm.filePath("screen.json"), R"({"screens": [{"name": "small", "width": 1366, "height": 738}]})");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + firm.filePath("screen.json").toLocal8Bit());
    QApplication application(argc, argv);
    applyLook(application);
    registerAllWindows();

    const QStringList arguments = QApplication::arguments();
    Gallery gallery(QDir(arguments[1]).absolutePath());
    const Installation installation(firm.path());
    sample::makeFirm();
    sample::addDocuments();
    const QStringList windows = arguments.size() > 2 ? arguments.sliced(2) : registeredWindows();
    for (const QString& name : windows)
        gallery.show(name);
    gallery.showChoices(windows);
    if (arguments.size() == 2)
        gallery.checkEveryLayoutPrinted(QDir(":/rpt"));
    return gallery.isSound() ? 0 : 1;
}
