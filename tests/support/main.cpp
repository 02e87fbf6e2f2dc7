#include "services/look.h"
#include "shell/windows.h"
#include "support/testing.h"

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
