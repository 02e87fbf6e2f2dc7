#include "services/look.h"
#include "shell/windows.h"
#include "support/testing.h"

#include <QApplication>
#include <QTemporaryFile>

int main(int argc, char** argv)
{
    // The smallest screen that the program is meant for, in place of the platform's 800 x 600.
    QTemporaryFile screen;
    if (!screen.open())
        return 1;
    screen.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                 R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    qputenv("QT_NO_GLIB", "1");
    // The offscreen platform remarks on everything that it cannot do.
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const auto& where, const auto& text) {
            if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
                usual(type, where, text);
        });

    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    zf::applyLook(application);
    zf::registerAllWindows();
    return RUN_ALL_TESTS();
}
