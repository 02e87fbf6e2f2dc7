#include "services/look.h"
#include "support/testing.h"

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    zf::applyLook(application);
    return RUN_ALL_TESTS();
}
