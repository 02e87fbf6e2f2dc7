/*
 * Checks which bytes or library calls open the cash drawer, on which port or printer they go out,
 * and what the operation log keeps of it. Recorders stand in for the serial ports, the raw
 * printing and the invoice printer library, so each test reads back what was sent. The settings
 * are written first, CounterDevices is then built from them, and a kick made from it is sent.
 * Openings by a control are logged as well, whereas the kicks that go with an invoice are only
 * sent.
 */
#include "cashier/drawer.h"

#include "services/operation_log.h"
#include "services/settings/settings.h"
#include "support/firm.h"
#include "support/stand_ins.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::ElementsAre;
using testing::IsEmpty;

// The expected pulses are spelled out here so that most checks don't lean on the constants under
// test. Each length is given because CD holds a zero byte, at which a plain C string would end.
const QByteArray A("\x1b\x70\x30\x20\x32\xfa", 6);
const QByteArray BD("\x1b\x70\x30\x32\xfa\x0a\x05\x01", 8);
const QByteArray CD("\x1b\x70\x00\x19\xfa\x0a\x05\x01", 8);
const QByteArray E("\x1b\x70\x30\x20\x0a", 5);

class Drawer : public FirmTest {
protected:
    Drawer()
    {
        // The tests below find the drawer's own pulses on the port stored at 340, here 4, and the
        // pulses of kickWithoutInvoice on the one at 338, here 2. Both are two characters wide,
        // padded with a space.
        settings().write('6', 340, 2, " 4");
        settings().write('6', 338, 2, " 2");
        settings().set(param::operationLog, true);
    }

    // Both settings are written before of() reads them, so a test that changes a setting must call
    // this again to get devices that reflect it.
    CounterDevices devices(char model, char checkoutOutput)
    {
        settings().set(param::invoicePrinterModel, model);
        settings().set(param::checkoutOutput, checkoutOutput);
        return CounterDevices::of(settings());
    }

    /// What a control's opening does beside the till, at once: its pulse sent, and its log line.
    static std::optional<QString> openDrawer(const CounterDevices& counter, const DrawerOpening& opening)
    {
        // The log line comes before the pulse, so a port that fails can't keep the opening out of
        // the log.
        logOpening(opening);
        const QString failure = errorOf([&] { send(drawerKick(counter, opening.control)); });
        return failure.isEmpty() ? std::nullopt : std::optional(failure);
    }

    QStringList logged()
    {
        return textsOf(installation().log.database().select(sysapplog::table),
                       {sysapplog::sysname, sysapplog::tradeno, sysapplog::cmdname, sysapplog::okmark});
    }

    RecordingSerialPorts ports;
    RecordingRawPrinting printers;
    RecordingInvoicePrinterLibrary library;
};

struct SerialCase {
    DrawerControl control;
    char model;
    char checkoutOutput;
    QByteArray bytes; // on the drawer's port 4; empty where the library kicks it
};

// The button sends A whatever the checkout output. The other two controls send BD when the output
// is 2 and CD otherwise. Model 2 hands the button and the payment button over to the library, but
// the shape still sends its bytes.
TEST_F(Drawer, EachControlSendsItsOwnPulseOnTheDrawersPort)
{
    const SerialCase cases[] = {
        {DrawerControl::Button, '0', '2', A},         {DrawerControl::Button, '1', '0', A},
        {DrawerControl::Button, '2', '0', {}},        {DrawerControl::Shape, '0', '2', BD},
        {DrawerControl::Shape, '1', '3', CD},         {DrawerControl::Shape, '2', '2', BD},
        {DrawerControl::Shape, '2', '0', CD},         {DrawerControl::PaymentButton, '0', '2', BD},
        {DrawerControl::PaymentButton, '1', '5', CD}, {DrawerControl::PaymentButton, '2', '2', {}},
    };
    for (const SerialCase& each : cases) {
        SCOPED_TRACE(testing::Message() << int(each.control) << " model " << each.model << " output "
                                        << each.checkoutOutput);
        // The recorders add up over the cases, so without clearing them the checks for exactly one
        // session or an exact list of calls would fail from the second case on.
        ports.sessions.clear();
        library.calls.clear();
        EXPECT_EQ(openDrawer(devices(each.model, each.checkoutOutput), {.control = each.control}), std::nullopt);
        if (each.bytes.isEmpty()) {
            EXPECT_THAT(ports.sessions, IsEmpty());
            EXPECT_THAT(library.calls, ElementsAre("WPOpenPort 4 9600,N,8,1", "P20Open 4", "WPClosePort 4"));
        } else {
            ASSERT_EQ(ports.sessions.size(), 1u);
            EXPECT_EQ(ports.sessions[0].port, 4);
            // Compared as hex so that a failure shows readable bytes in place of control
            // characters.
            EXPECT_EQ(ports.sessions[0].written.toHex(' '), each.bytes.toHex(' '));
            EXPECT_TRUE(ports.sessions[0].closed);
            EXPECT_THAT(library.calls, IsEmpty());
        }
    }
    EXPECT_THAT(printers.printerJobs, IsEmpty());
}

TEST_F(Drawer, APortSettingOfNoughtIsTheFirstPort)
{
    settings().write('6', 340, 2, "00");
    openDrawer(devices('0', '0'), {});
    ASSERT_EQ(ports.sessions.size(), 1u);
    // The 00 is taken as port 1, not as a port 0 or as no drawer.
    EXPECT_EQ(ports.sessions[0].port, 1);
}

TEST_F(Drawer, BehindAReceiptPrinterEveryControlSendsSequenceAToIt)
{
    settings().set(param::drawerBehindReceiptPrinter, true);
    settings().set(param::receiptPrinterName3, "櫃台3");
    // The digit picks the printer by its number among the receipt printer names. Model 2 with
    // output 2 would otherwise lead to the library or to BD, so this shows that the receipt
    // printer goes before both.
    settings().set(param::drawerReceiptPrinter, '3');
    for (const DrawerControl control : {DrawerControl::Button, DrawerControl::Shape, DrawerControl::PaymentButton})
        openDrawer(devices('2', '2'), {.control = control});
    const RecordingRawPrinting::Job job{"櫃台3", A};
    EXPECT_THAT(printers.printerJobs, ElementsAre(job, job, job));
    EXPECT_THAT(ports.sessions, IsEmpty());
    EXPECT_THAT(library.calls, IsEmpty());
}

TEST_F(Drawer, AnUnnamedOrUnknownReceiptPrinterSendsNothingAndIsStillLogged)
{
    settings().set(param::drawerBehindReceiptPrinter, true);
    settings().set(param::receiptPrinterName3, "櫃台3");
    // Printer 2 has no name and 7 is none of the named ones. Both are passed over without a job,
    // and each opening still leaves its log line.
    for (const char printer : {'2', '7'}) {
        settings().set(param::drawerReceiptPrinter, printer);
        openDrawer(devices('0', '0'), {.control = DrawerControl::Button, .saleNumber = "A1130524001"});
    }
    EXPECT_THAT(printers.printerJobs, IsEmpty());
    EXPECT_THAT(logged(),
                ElementsAre("前台收銀管理系統|A1130524001|execbtn|錢櫃", "前台收銀管理系統|A1130524001|execbtn|錢櫃"));
}

TEST_F(Drawer, EachOpeningIsLoggedByItsControl)
{
    const CounterDevices counter = devices('0', '0');
    openDrawer(counter, {.control = DrawerControl::Button, .saleNumber = "0000000007", .staff = "S01"});
    openDrawer(counter, {.control = DrawerControl::Shape, .saleNumber = "0000000007", .staff = "S01"});
    openDrawer(counter, {.control = DrawerControl::PaymentButton, .saleNumber = "0000000007", .staff = "S01"});
    // The payment button's line leaves out the system name and the sale number, although the
    // opening was given the same number as the other two.
    EXPECT_THAT(logged(), ElementsAre("前台收銀管理系統|0000000007|execbtn|錢櫃",
                                      "前台收銀管理系統|0000000007|Shape46|錢櫃", "||Scmdbtn12|錢櫃"));
    const Records rows = installation().log.database().select(sysapplog::table);
    EXPECT_TRUE(rows[0].value(sysapplog::transnote).toText().startsWith("20240524/收銀人員:S"));
}

TEST_F(Drawer, WithTheLogOffNothingIsWritten)
{
    settings().set(param::operationLog, false);
    openDrawer(devices('0', '0'), {.control = DrawerControl::Button});
    // The setting silences the log alone; the pulse still goes out.
    EXPECT_EQ(ports.sessions.size(), 1u);
    EXPECT_THAT(logged(), IsEmpty());
}

TEST_F(Drawer, AFailingPortIsReportedAndTheOpeningStillLogged)
{
    ports.broken = true;
    EXPECT_EQ(openDrawer(devices('0', '0'), {.control = DrawerControl::Shape}), "broken by the test");
    EXPECT_THAT(logged(), ElementsAre("前台收銀管理系統||Shape46|錢櫃"));
}

TEST_F(Drawer, InvoiceModeTwoOpensItWithTheInvoice)
{
    // The order of these calls decides which session is which below. Before an invoice, model 1
    // sends A on port 4 and model 2 goes through the library. Without an invoice, model 0 sends
    // sequence B and model 1 sends E, both on port 2, and model 2 uses the library again.
    send(kickBeforeInvoice(devices('1', '2')));
    send(kickBeforeInvoice(devices('2', '2')));
    send(kickWithoutInvoice(devices('0', '2')));
    send(kickWithoutInvoice(devices('1', '2')));
    send(kickWithoutInvoice(devices('2', '2')));
    settings().set(param::invoicePrinterOnParallelPort, true);
    // With the invoice printer on the parallel port, no model sends anything, so the counts below
    // stay at three sessions and two library openings.
    for (const char model : {'0', '1', '2'})
        send(kickWithoutInvoice(devices(model, '2')));

    ASSERT_EQ(ports.sessions.size(), 3u);
    EXPECT_EQ(ports.sessions[0].port, 4);
    EXPECT_EQ(ports.sessions[0].written, A);
    EXPECT_EQ(ports.sessions[1].port, 2);
    EXPECT_EQ(ports.sessions[1].written, drawer::sequenceB);
    EXPECT_EQ(ports.sessions[2].port, 2);
    EXPECT_EQ(ports.sessions[2].written, E);
    EXPECT_THAT(library.calls, ElementsAre("WPOpenPort 4 9600,N,8,1", "P20Open 4", "WPClosePort 4",
                                           "WPOpenPort 4 9600,N,8,1", "P20Open 4", "WPClosePort 4"));
    EXPECT_THAT(logged(), IsEmpty());
}

} // namespace
} // namespace zf::cashier
