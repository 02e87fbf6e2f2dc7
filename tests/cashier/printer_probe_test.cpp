/*
 * Checks that the invoice printer counts as ready only by the first byte it answers, using a
 * recorded serial port in place of a real one.
 */
#include "cashier/printer_probe.h"

#include "services/settings/settings.h"
#include "support/firm.h"
#include "support/stand_ins.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::IsEmpty;

class PrinterProbe : public FirmTest {
protected:
    bool probe(std::initializer_list<QByteArray> answers)
    {
        // The answers must be in place before the probe opens its session.
        ports.answers = answers;
        return invoicePrinterIsReady(InvoicePrinterProbe::of(settings()), 3);
    }

    RecordingSerialPorts ports;
};

TEST_F(PrinterProbe, OffItAnswersReadyWithoutTouchingThePort)
{
    EXPECT_TRUE(probe({}));
    EXPECT_THAT(ports.sessions, IsEmpty());
}

TEST_F(PrinterProbe, OnlyTheExpectedFirstByteIsReady)
{
    settings().set(param::probeInvoicePrinter, true);
    // The explicit length keeps the zero byte, at which a plain C string would end.
    EXPECT_TRUE(probe({QByteArray("\x16\x00", 2)}));
    ASSERT_EQ(ports.sessions.size(), 1u);
    EXPECT_EQ(ports.sessions[0].port, 3);
    EXPECT_EQ(ports.sessions[0].handshake, Handshake::RequestToSend);
    EXPECT_EQ(ports.sessions[0].written, QByteArray("\x1b\x40\x10\x04\x01", 5));
    EXPECT_TRUE(ports.sessions[0].closed);

    EXPECT_FALSE(probe({}));
    EXPECT_FALSE(probe({QByteArray("\x12", 1)}));
    // The right byte in second place does not count.
    EXPECT_FALSE(probe({QByteArray("\x00\x16", 2)}));

    // The expected byte is stored as decimal text: 18 is 0x12, so the former 0x16 now fails.
    settings().write('4', 377, 2, "18");
    EXPECT_TRUE(probe({QByteArray("\x12", 1)}));
    EXPECT_FALSE(probe({QByteArray("\x16", 1)}));

    ports.broken = true;
    EXPECT_FALSE(probe({QByteArray("\x12", 1)}));
}

} // namespace
} // namespace zf::cashier
