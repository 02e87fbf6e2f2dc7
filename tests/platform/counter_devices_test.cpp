/*
 * Checks how port names from the settings become device names, and that a device which cannot be
 * opened raises an error. Outside Windows the devices count from zero, so lpt1 becomes lp0.
 */
#include "core/error.h"
#include "platform/raw_printing.h"
#include "platform/serial_ports.h"
#include "support/testing.h"

namespace zf {
namespace {

TEST(CounterDevices, SettingsNameOnlyPortsThatExistAsSuch)
{
#ifdef Q_OS_WIN
    EXPECT_EQ(serialPortName(3), "COM3");
    EXPECT_EQ(parallelPortDevice("lpt2"), "\\\\.\\LPT2");
#else
    EXPECT_EQ(serialPortName(1), "ttyS0");
    EXPECT_EQ(parallelPortDevice("lpt1"), "/dev/lp0");
    EXPECT_EQ(parallelPortDevice(" LPT3"), "/dev/lp2");
#endif
    // An empty result means refusal. The whole text has to match, so a valid lpt1 followed by a
    // path is refused too.
    for (const char* name : {"lpt0", "lpt10", "prn", "lpt1/../../etc/passwd", ""})
        EXPECT_EQ(parallelPortDevice(name), "") << name;
}

TEST(CounterDevices, AMissingDeviceIsAnErrorThatNamesIt)
{
    try {
        serialPorts().open(99, Handshake::None);
        FAIL() << "opened";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains("COM99")) << error.message().toStdString();
    }
    EXPECT_THROW(rawPrinting().toPrinter("沒有這台印表機", "x"), Error);
    EXPECT_THROW(rawPrinting().openParallelPort("com1"), Error);
}

} // namespace
} // namespace zf
