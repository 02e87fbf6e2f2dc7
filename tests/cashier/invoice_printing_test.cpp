/*
 * Checks how a sale is laid out as invoice rows, how three printer models get those rows, and
 * which invoice numbers a run reports when printing stops early. The row tests call invoiceRows
 * directly. The sending tests pass its rows through invoiceOutput to printInvoices, with a Sender
 * that decides when a device call runs and whether it is given up. They then compare what the
 * recording ports and library took. The write for one form can end with the title of the next, so
 * one failed write can put the numbers of two forms in doubt.
 */
#include "cashier/invoice_printing.h"

#include "core/big5.h"
#include "platform/invoice_printer_library.h"
#include "services/settings/settings.h"
#include "support/firm.h"
#include "support/stand_ins.h"
#include "support/testing.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::Each;
using testing::ElementsAre;

// The end code is left at its default, so the expected amounts end in T, as in 700T.
const InvoiceFormat wholeNumbers{.priceDecimals = 0, .quantityDecimals = 0};

InvoiceLine line(int lineNo, const QString& name, Decimal price = 10, Decimal quantity = 1)
{
    return {.lineNo = lineNo, .goodsName = name, .salePrice = price, .quantity = quantity};
}

// Names the goods 品1, 品2 and so on, so that a printed row can be traced to its line number. The
// staff code has six characters and the header prints five of them, S0001. Pass 0 to get the
// header fields alone and fill in the lines yourself.
InvoiceSale sale(int lines)
{
    InvoiceSale sale{.date = {2024, 5, 24},
                     .time = "10:30:00",
                     .machine = "M01",
                     .taxNumber = "12345678",
                     .staff = "S0001X",
                     .slipNumber = "A113052401",
                     .cash = 100};
    for (int lineNo = 1; lineNo <= lines; ++lineNo)
        sale.lines.push_back(line(lineNo, "品" + QString::number(lineNo)));
    return sale;
}

QStringList texts(const std::vector<InvoiceRow>& rows)
{
    QStringList texts;
    for (const InvoiceRow& row : rows)
        texts << row.text;
    return texts;
}

TEST(InvoiceRows, ASaleOfThreeLinesIsOneInvoiceOfFourteenRows)
{
    InvoiceSale three = sale(0);
    // A control character has to come out as a space, because the rows are sent in the same byte
    // stream as the printer's commands. The 0x1b in the first goods name is the very byte that
    // starts those commands.
    three.machine = "M\x01";
    // The third line covers cutting and rounding. Its mark AB takes 2 bytes and eleven characters
    // take 22, which fills the 24 and drops the twelfth. Its price less the levy is 100 - 0.6 =
    // 99.4, printed as 99, but the amount comes from the unrounded price: 99.4 * 3 = 298.2,
    // printed as 298. The gift at price 0 still gets its two rows.
    three.lines = {line(1, "襯\x1b衫", 350, 2),
                   {.lineNo = 2, .goodsName = "帽子", .kindMark = "贈品", .salePrice = 0, .quantity = 1},
                   {.lineNo = 3,
                    .goodsName = "一二三四五六七八九十壹貳",
                    .kindMark = "AB",
                    .salePrice = 100,
                    .levy = Decimal::parse(u"0.6").value(),
                    .quantity = 3}};
    // The printed lines come to 700 + 0 + 298 = 998, so 1000 in cash and 100 by other means leave
    // 102 in change.
    three.otherPayments = 100;
    three.cash = 1000;
    three.change = 102;
    const std::vector<InvoiceRow> rows = invoiceRows(three, wholeNumbers);
    EXPECT_THAT(texts(rows), ElementsAre("20240524 10:30:00 機:M  ", //
                                         "統編:12345678 人員:S0001", //
                                         "序:A113052401 頁:1/1    ", //
                                         "襯 衫                   ", //
                                         "$   350*  2         700T", //
                                         "贈帽子                  ", //
                                         "$     0*  1           0T", //
                                         "AB一二三四五六七八九十壹", //
                                         "$    99*  3         298T", //
                                         "合計:          $     998", //
                                         "其它收款:      $     100", //
                                         "應收:          $       0", //
                                         "收現:          $    1000", //
                                         "找零:          $     102"));
    // The width counts Big5 bytes, where a Chinese character takes two and an ASCII one takes one.
    // Comparing QString lengths would not show whether the columns line up.
    for (const InvoiceRow& row : rows)
        EXPECT_EQ(big5::encode(row.text).size(), invoiceWidth) << row.text.toStdString();
    EXPECT_EQ(rows.back().kind, InvoiceRow::Change);
}

TEST(InvoiceRows, ALevyAddsItsRowsAndTheEndCodeComesFromTheSettings)
{
    InvoiceSale levied = sale(1);
    levied.levy = 5;
    // Three header rows and the goods name come first, so index 4 is the amount row. The levy
    // stays out of the goods total and is added below it: 10 + 5 = 15. The two-character end code
    // moves the amount one column to the left, which keeps the row at 24.
    const QStringList rows = texts(invoiceRows(levied, {.endCode = "TX"}));
    EXPECT_THAT(rows.mid(4, 4), ElementsAre("$    10*  1         10TX", //
                                            "合計:          $      10", //
                                            "健康捐:        $       5", //
                                            "總計:          $      15"));
}

TEST(InvoiceRows, EachSevenLinesMakeAnInvoice)
{
    // The number of forms is the line count divided by seven, rounded up. So 7 and 14 lines fill
    // their last form without starting another, while 8 and 15 put a single line on a new one.
    for (const auto& [lines, continuations] : {std::pair{7, 0}, {8, 1}, {14, 1}, {15, 2}}) {
        SCOPED_TRACE(lines);
        const std::vector<InvoiceRow> rows = invoiceRows(sale(lines), wholeNumbers);
        const int pages = continuations + 1;
        QStringList pageMarks;
        std::vector<int> continuationRows;
        for (int index = 0; index < int(rows.size()); ++index) {
            if (rows[index].text.startsWith("序:"))
                pageMarks << rows[index].text.trimmed().right(3);
            if (rows[index].kind == InvoiceRow::Continuation)
                continuationRows.push_back(index + 1);
        }
        // This has to stop the test on a mismatch, since last() below needs at least one page
        // mark.
        ASSERT_EQ(pageMarks.size(), pages);
        EXPECT_EQ(pageMarks.last(), QString("%1/%1").arg(pages));
        ASSERT_EQ(int(continuationRows.size()), continuations);
        for (int page = 0; page < continuations; ++page) {
            // A full form has 3 header rows and 7 lines of 2 rows, 17 together, so its
            // continuation mark is row 18. Forms start 25 rows apart, which puts the second mark
            // at row 43.
            EXPECT_EQ(continuationRows[page], 18 + 25 * page);
            EXPECT_EQ(rows[continuationRows[page] - 1].text, "                *續下頁*");
            // The positions count from 1, so adding 2 gives the index of the third row after the
            // mark. That is row 21 on the first form, in the blank gap before the next header.
            EXPECT_EQ(rows[continuationRows[page] + 2].text.trimmed(), "");
        }
        // A continued form takes 25 rows. The last one has 3 header rows, 2 for a goods line and 5
        // for the totals, so 15 lines make 50 + 3 + 2 + 5 = 60.
        EXPECT_EQ(int(rows.size()), 25 * continuations + 3 + 2 * (lines - 7 * continuations) + 5);
    }
}

class InvoiceFormatting : public FirmTest {};

TEST_F(InvoiceFormatting, TheEndCodeIsTTillTheSettingsGiveTheirOwn)
{
    // Setting the end code alone changes nothing: the result stays T until the second setting
    // below is written. The code then comes out without its leading space.
    settings().set(param::taxableEndCode, " X");
    EXPECT_EQ(InvoiceFormat::of(settings()).endCode, "T");
    settings().write('6', 106, 1, "!");
    EXPECT_EQ(InvoiceFormat::of(settings()).endCode, "X");
}

// Prints to recorders in place of the serial ports, the parallel port and the printer library.
// They last for one test, so sessions, jobs and library calls add up over the cases of a loop, and
// a loop has to clear a jam itself.
class InvoiceSending : public testing::Test {
protected:
    /// Each call of the device where the test waits for it.
    static void atOnce(const InvoiceCall&, const DeviceCall& call,
                       const std::function<void(const std::optional<QString>&)>& then, const std::function<void()>&)
    {
        // A default stop token can't be asked to stop, so the call runs to its end and its outcome
        // goes straight back to the run.
        then(call({}));
    }

    // The tests below name the models by these characters, with '2' for the Tp7688. The serial
    // port stays set even when `parallel` is true, so a test can see that it is left alone.
    CounterDevices devices(char model, bool parallel = false)
    {
        CounterDevices devices{.invoicePort = 2, .invoiceOnParallelPort = parallel, .drawerPort = 4};
        devices.model = model == '0'   ? InvoicePrinterModel::Rpu420
                        : model == '1' ? InvoicePrinterModel::Wp520
                                       : InvoicePrinterModel::Tp7688;
        return devices;
    }

    /// `atDone` looks at the devices as the run is given to its caller.
    InvoiceRun print(const CounterDevices& counter, const std::vector<InvoiceRow>& rows, int numbersLeft = 9,
                     const InvoiceTitle& title = {}, const Sender& sender = atOnce,
                     const std::function<void()>& atDone = {})
    {
        // Starting at 10 keeps the number at eight digits behind the six zeros of the prefix.
        int next = 10;
        InvoiceRun run;
        // The callbacks write to locals of this method, so the sender must bring the run to its
        // end before printInvoices returns. A sender that holds calls back can't be used here,
        // which is why the test of the closes calls printInvoices itself.
        printInvoices(
            invoiceOutput(counter, title, rows), sender,
            [&]() -> std::optional<QString> {
                // With numbersLeft at 1, the first request gets AB00000010 and the second gets
                // nullopt, which tells the run that the numbers are used up.
                if (numbersLeft-- == 0)
                    return std::nullopt;
                return "AB000000" + QString::number(next++);
            },
            [&](const InvoiceRun& done) {
                run = done;
                if (atDone)
                    atDone();
            });
        return run;
    }

    /// The non-empty rows from `from` to `to`, counting from 1, each with what ends it.
    static QByteArray rowBytes(const std::vector<InvoiceRow>& rows, int from, int to, const QByteArray& end)
    {
        // Empty rows are skipped because the expected bytes make up for them with feeds. For a
        // sale of eight lines, rows 19 to 35 begin with the gap between the forms and yield the
        // ten rows of the second one. Pass an empty `end` for printers that take full-width rows
        // without line breaks.
        QByteArray bytes;
        for (int index = from - 1; index < to; ++index)
            if (!rows[index].isEmpty())
                bytes += big5::encode(rows[index].text) + end;
        return bytes;
    }

    RecordingSerialPorts ports;
    RecordingRawPrinting printers;
    RecordingInvoicePrinterLibrary library;
    // The address has 20 characters, 40 bytes in Big5, so it is too long for one row of 24 and
    // shows which printers break it.
    const InvoiceTitle::Company company{"帳房貿易有限公司", "12345678", "台北市中正區忠孝西路一段一百號十二樓之三",
                                        "02-1234-5678"};
};

TEST_F(InvoiceSending, ACallerGivenUpBeforeItsTurnAtTheLibraryNeverOpensItsPort)
{
    std::stop_source given;
    given.request_stop();
    // The stop is requested beforehand, so the constructor has to throw ahead of its first library
    // call. Once a constructor throws, its destructor does not run, so a port opened here would
    // have nobody to close it.
    EXPECT_THROW(InvoicePrinterSession(4, "9600,N,8,1", given.get_token()), Error);
    EXPECT_THAT(library.calls, IsEmpty());
    // Its turn is not taken: the next caller gets it at once.
    {
        // The scope ends the session, whose destructor closes the port before the calls are
        // compared.
        const InvoicePrinterSession next(4, "9600,N,8,1", std::stop_source().get_token());
    }
    EXPECT_THAT(library.calls, ElementsAre("WPOpenPort 4 9600,N,8,1", "WPClosePort 4"));
}

TEST_F(InvoiceSending, TheRpu420FeedsEachInvoiceToItsLengthAndTakesANumberAfterEach)
{
    const std::vector<InvoiceRow> rows = invoiceRows(sale(8), wholeNumbers);
    ASSERT_EQ(rows.size(), 35u);
    const InvoiceRun run = print(devices('0'), rows);
    EXPECT_THAT(run.numbers, ElementsAre("AB00000010", "AB00000011"));
    EXPECT_FALSE(run.ranOut);

    const QByteArray feedFour("\x1b\x64\x04", 3);
    // The feed after the rows brings a form to 36 lines: 4 + 18 rows + 14 (0x0e) for the first,
    // and 4 + 10 rows + 22 (0x16) for the second. A change in the number of rows therefore has to
    // change the feed too. Without a company, a feed of four lines stands in for the title.
    const QByteArray expected = QByteArray("\x1b\x40", 2) + feedFour + rowBytes(rows, 1, 18, "\n") +
                                QByteArray("\x1b\x64\x0e\x1b\x6f\x0c", 6) + feedFour + rowBytes(rows, 19, 35, "\n") +
                                QByteArray("\x1b\x64\x16\x1b\x6f\x0c", 6);
    ASSERT_EQ(ports.sessions.size(), 1u);
    EXPECT_EQ(ports.sessions[0].port, 2);
    EXPECT_EQ(ports.sessions[0].written.toHex(' '), expected.toHex(' '));
    EXPECT_TRUE(ports.sessions[0].closed);
}

TEST_F(InvoiceSending, TheRpu420PrintsTheCompanyAsLines)
{
    const std::vector<InvoiceRow> rows = invoiceRows(sale(1), wholeNumbers);
    print(devices('0'), rows, 9, {.company = company});
    // The company's lines take the place of the four-line feed, right after the initialise
    // command. The address stays whole on one line, unlike on the two printers of the next test.
    const QByteArray title =
        big5::encode(u"帳房貿易有限公司\n12345678\n台北市中正區忠孝西路一段一百號十二樓之三\n02-1234-5678\n");
    EXPECT_TRUE(ports.sessions[0].written.startsWith(QByteArray("\x1b\x40", 2) + title));
}

TEST_F(InvoiceSending, TheWp520AndTp7688TakeTitleAndRowsAsTwentyFourBytesEach)
{
    const std::vector<InvoiceRow> rows = invoiceRows(sale(1), wholeNumbers);
    const InvoiceTitle title{.company = company};
    // The address breaks after twelve characters, which are 24 bytes, and its other eight are
    // padded. The title thus takes five rows, one more than when it is blank.
    const QByteArray titleRows = big5::encode(u"帳房貿易有限公司        "
                                              u"12345678                "
                                              u"台北市中正區忠孝西路一段"
                                              u"一百號十二樓之三        "
                                              u"02-1234-5678            ");

    print(devices('1'), rows, 9, title);
    ASSERT_EQ(ports.sessions.size(), 1u);
    // The rows carry no line ends, so one that was not exactly 24 bytes would shift those after
    // it.
    EXPECT_EQ(ports.sessions[0].written,
              QByteArray("\x1b\x40", 2) + titleRows + rowBytes(rows, 1, 10, {}) + QByteArray("\x1b\x0c", 2));

    print(devices('2'), rows, 9, title);
    EXPECT_EQ(library.calls.first(), "WPOpenPort 2 9600,N,8,1");
    // The cut needs the port open, so it has to be the last call before the close.
    EXPECT_EQ(library.calls.mid(library.calls.size() - 2), QStringList({"P20CutFom 2 0", "WPClosePort 2"}));
    QByteArray printed;
    for (const QByteArray& row : library.rows)
        printed += row;
    EXPECT_EQ(printed, titleRows + rowBytes(rows, 1, 10, {}));
    EXPECT_THAT(library.rows, Each(testing::Property(&QByteArray::size, invoiceWidth)));
}

TEST_F(InvoiceSending, WithoutTheCompanyTheyPrintFourBlankRows)
{
    // The rows have to start below the title space even when there is no title to print, so blank
    // rows of full width fill it.
    print(devices('2'), invoiceRows(sale(1), wholeNumbers));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(library.rows[row], QByteArray(24, ' '));
}

TEST_F(InvoiceSending, TheParallelPortGetsOneStreamWithTheDrawerKickAtItsHead)
{
    const std::vector<InvoiceRow> rows = invoiceRows(sale(8), wholeNumbers);
    print(devices('1', true), rows, 9, {.company = company, .customerName = "王\x07小明"});
    // The drawer kick comes first, ahead of the initialise command. Title lines start with a space
    // and end in CR LF, and the customer's name follows the company with its 0x07 turned into a
    // space. The title is on the first form; the second gets a four-line feed instead.
    const QByteArray expected =
        QByteArray("\x1b\x70\x30\x32\xfa\x1b\x40\x1b\x7a\x01", 10) +
        big5::encode(
            u" 帳房貿易有限公司\r\n 12345678\r\n 台北市中正區忠孝西路一段一百號十二樓之三\r\n 02-1234-5678\r\n 王 小明\r\n") +
        rowBytes(rows, 1, 18, "\r\n") + QByteArray("\x1b\x64\x0e\x1b\x6f\x0c\x1b\x64\x04", 9) +
        rowBytes(rows, 19, 35, "\r\n") + QByteArray("\x1b\x64\x16\x1b\x6f\x0c\x0c", 7);
    ASSERT_EQ(printers.parallelPortJobs.size(), 1u);
    EXPECT_EQ(printers.parallelPortJobs[0].device, "lpt1");
    EXPECT_EQ(printers.parallelPortJobs[0].bytes.toHex(' '), expected.toHex(' '));
    EXPECT_TRUE(ports.sessions.empty());
}

TEST_F(InvoiceSending, WhenTheNumbersRunOutThePrintingStopsAndThePortCloses)
{
    const InvoiceRun run = print(devices('0'), invoiceRows(sale(15), wholeNumbers), 1);
    EXPECT_TRUE(run.ranOut);
    EXPECT_THAT(run.numbers, ElementsAre("AB00000010"));
    EXPECT_TRUE(ports.sessions[0].closed);
    // This is how a continued form ends: a feed of 14, the closing command and the next form's
    // blank title. The third form has ten rows and would end in a feed of 22 (0x16) instead, so
    // this ending shows that it was not sent.
    EXPECT_TRUE(ports.sessions[0].written.endsWith(QByteArray("\x1b\x64\x0e\x1b\x6f\x0c\x1b\x64\x04", 9)));
}

TEST_F(InvoiceSending, ADeviceThatFailsInTheMiddleKeepsTheNumbersOfWhatWentAndIsClosed)
{
    const std::vector<InvoiceRow> rows = invoiceRows(sale(15), wholeNumbers);
    // This mark stands in the header of the second form, so the first form goes through and the
    // jam comes after it.
    const QByteArray secondPage = big5::encode(u"頁:2/3");
    ports.jamsOn = secondPage;
    library.jamsOn = secondPage;
    printers.broken = true;
    const struct {
        char model;
        bool parallel;
        QStringList numbers;
    } cases[] = {{'0', false, {"AB00000010"}},
                 {'1', false, {"AB00000010"}},
                 {'2', false, {"AB00000010"}},
                 // One job for the whole stream, so none of its invoices went.
                 {'0', true, {}}};
    for (const auto& [model, parallel, numbers] : cases) {
        SCOPED_TRACE(std::string(1, model) + (parallel ? " parallel" : ""));
        // A jam outlasts the run that met it, so the next serial case would otherwise start on a
        // jammed port.
        ports.jammed = false;
        const InvoiceRun run = print(devices(model, parallel), rows);
        EXPECT_EQ(run.numbers, numbers);
        EXPECT_TRUE(run.failure.has_value());
        EXPECT_FALSE(run.ranOut);
    }
    // Two of the four cases print through the library or the parallel port and open no serial
    // session.
    ASSERT_EQ(ports.sessions.size(), 2u);
    EXPECT_TRUE(ports.sessions[0].closed && ports.sessions[1].closed);
    EXPECT_EQ(library.calls.last(), "WPClosePort 2");
    EXPECT_TRUE(printers.parallelPortJobs.empty());
}

TEST_F(InvoiceSending, AWriteCutOffOrRefusedTakesTheNumbersOfEveryFormThatAnyWriteHadBegun)
{
    const std::vector<InvoiceRow> rows = invoiceRows(sale(15), wholeNumbers);
    const QByteArray stream = invoiceOutput(devices('0', true), {}, rows).jobs[0].bytes;
    // On a serial port the second form has a job of its own, so half of this size stops the
    // printer well inside that form.
    const qsizetype secondForm = invoiceOutput(devices('0'), {}, rows).jobs[1].bytes.size();
    // Its last 96 bytes are the second form's title.
    const qsizetype firstForm = invoiceOutput(devices('1'), {}, rows).jobs[0].bytes.size();
    const QByteArray firstPage = big5::encode(u"頁:1/3");
    const QByteArray secondPage = big5::encode(u"頁:2/3");
    // `jamsOn` picks the write that jams and `jamsAfter` how many of its bytes still go out.
    // `numbers` belong to forms whose write came back whole, `mayHavePrinted` to forms that were
    // begun but are in doubt. Stopping the first Wp520 write 24 bytes short lets three of the
    // second form's four title rows out, so both 10 and 11 are in doubt. Two bytes are just the
    // initialise command, which prints nothing, so no number is taken.
    const struct {
        const char* how;
        char model;
        bool parallel;
        QByteArray jamsOn;
        qsizetype jamsAfter;
        QStringList numbers;
        QStringList mayHavePrinted;
    } cases[] = {
        {"the second form half-way", '0', false, secondPage, secondForm / 2, {"AB00000010"}, {"AB00000011"}},
        // Its title went with the first form.
        {"the second form refused whole", '1', false, secondPage, 0, {"AB00000010"}, {"AB00000011"}},
        {"after the initialise command alone", '0', false, firstPage, 2, {}, {}},
        {"in the second form's title, which ends the first form's write",
         '1',
         false,
         firstPage,
         firstForm - invoiceWidth,
         {},
         {"AB00000010", "AB00000011"}},
        {"the stream after the first form's header and five of its lines",
         '0',
         true,
         firstPage,
         stream.indexOf(big5::encode(u"品6")),
         {},
         {"AB00000010"}},
        {"the stream in the second form's header",
         '1',
         true,
         firstPage,
         stream.indexOf(secondPage),
         {},
         {"AB00000010", "AB00000011"}},
        {"the stream refused whole", '0', true, firstPage, 0, {}, {}},
        // The library prints row by row: the second form's first rows went.
        {"the library at the second form's third row", '2', false, secondPage, 0, {"AB00000010"}, {"AB00000011"}},
        {"the library at its first row", '2', false, QByteArray(invoiceWidth, ' '), 0, {}, {}},
    };
    for (const auto& [how, model, parallel, jamsOn, jamsAfter, numbers, mayHavePrinted] : cases) {
        SCOPED_TRACE(how);
        // The recorders share one jam, and the model decides which of them meets it. The library
        // gets no byte count because it is stopped at a whole row.
        ports.jamsOn = printers.jamsOn = library.jamsOn = jamsOn;
        ports.jamsAfter = printers.jamsAfter = jamsAfter;
        ports.jammed = library.jammed = false;
        const InvoiceRun run = print(devices(model, parallel), rows);
        EXPECT_EQ(run.numbers, numbers);
        EXPECT_EQ(run.mayHavePrinted, mayHavePrinted);
        EXPECT_TRUE(run.failure.has_value());
        EXPECT_FALSE(run.ranOut || run.givenUp);
    }
    EXPECT_TRUE(std::ranges::all_of(ports.sessions, &RecordingSerialPorts::Session::closed));
    EXPECT_EQ(library.calls.last(), "WPClosePort 2");
}

TEST_F(InvoiceSending, ARunWhoseFormsAllCameBackEndsAsItsCloseIsSentAndOneThatStopsWaitsForItsCloseNamingWhatWent)
{
    // A close held back until the test calls `answer`, kept with the numbers the run passed along
    // with it.
    struct Close {
        InvoiceCall::Kind kind;
        QStringList printed;
        std::function<void()> answer;
    };
    std::vector<Close> closes;
    // The jobs come back at once, and the closes when the test answers them.
    const Sender holdingCloses = [&](const InvoiceCall& what, const DeviceCall& call,
                                     const std::function<void(const std::optional<QString>&)>& then,
                                     const std::function<void()>&) {
        if (what.kind == InvoiceCall::Kind::Job)
            return then(call({}));
        // Both callbacks are captured by copy, because `answer` runs after the sender has returned
        // and its reference parameters may be gone by then.
        closes.push_back({what.kind, what.printed, [call, then] { then(call({})); }});
    };
    const struct {
        int lines;
        int numbersLeft;
        InvoiceCall::Kind close;
        QStringList printed;
        bool endedFirst;
    } cases[] = {{8, 9, InvoiceCall::Kind::CloseBehind, {}, true},
                 // The second invoice got no number: the run stops, and the first is named if the close is given up.
                 {15, 1, InvoiceCall::Kind::Close, {"AB00000001"}, false}};
    for (const auto& [lines, numbersLeft, close, printed, endedFirst] : cases) {
        SCOPED_TRACE(lines);
        closes.clear();
        int left = numbersLeft;
        int taken = 0;
        bool ended = false;
        printInvoices(
            invoiceOutput(devices('0'), {}, invoiceRows(sale(lines), wholeNumbers)), holdingCloses,
            [&]() -> std::optional<QString> {
                if (left-- == 0)
                    return std::nullopt;
                return QString("AB%1").arg(++taken, 8, 10, QChar(u'0'));
            },
            [&](const InvoiceRun&) { ended = true; });
        ASSERT_EQ(closes.size(), 1u);
        EXPECT_EQ(closes[0].kind, close);
        EXPECT_EQ(closes[0].printed, printed);
        // With 8 lines both forms came back, so the run has ended although its close is still
        // unanswered. With 15 lines and one number it is still waiting here, and the answer below
        // ends it.
        EXPECT_EQ(ended, endedFirst);
        closes[0].answer();
        EXPECT_TRUE(ended);
        EXPECT_TRUE(ports.sessions.back().closed);
    }
}

/// The call numbered `givenUp`, from 0, is given up: before it could write, or once it has, as a device that answers
/// after the deadline. The calls before it come back at once.
Sender givingUp(int givenUp, bool wrote)
{
    // The count sits behind a shared pointer so that copies of the sender go on counting the same
    // calls.
    return [givenUp, wrote, calls = std::make_shared<int>(0)](
               const InvoiceCall& what, const DeviceCall& call,
               const std::function<void(const std::optional<QString>&)>& then, const std::function<void()>& failed) {
        if ((*calls)++ != givenUp)
            return then(call({}));
        // Without `wrote` the stop comes first, so the call meets it before writing and throws
        // GivenUp. With `wrote` the call runs to its end and its result is dropped, because `then`
        // is not called. The run learns of the give-up from the two callbacks below alone.
        std::stop_source giveUp;
        if (!wrote)
            giveUp.request_stop();
        try {
            call(giveUp.get_token());
        } catch (const GivenUp&) {
        }
        giveUp.request_stop();
        // As the window does: the run hears of the give-up before the cashier is told, and then it fails.
        if (what.givenUp)
            what.givenUp();
        failed();
    };
}

TEST_F(InvoiceSending, AJobGivenUpOnceItMayHaveWrittenTakesTheNumbersOfItsFormsAndOneGivenUpBeforeThoseBegunBeforeIt)
{
    const std::vector<InvoiceRow> rows = invoiceRows(sale(15), wholeNumbers);
    // The second job holds the rest of the second form and the third one's title, which the first form's job began.
    const struct {
        char model;
        bool parallel;
        bool wrote;
        QStringList numbers;
        QStringList mayHavePrinted;
    } cases[] = {{'0', false, true, {"AB00000010"}, {"AB00000011", "AB00000012"}},
                 // It came back whole as it was given up: its last row was of the third form's title.
                 {'2', false, true, {"AB00000010"}, {"AB00000011", "AB00000012"}},
                 {'1', false, false, {"AB00000010"}, {"AB00000011"}},
                 // One job for the whole stream, any page of which may be out.
                 {'0', true, true, {}, {"AB00000010", "AB00000011", "AB00000012"}},
                 {'0', true, false, {}, {}}};
    for (const auto& [model, parallel, wrote, numbers, mayHavePrinted] : cases) {
        SCOPED_TRACE(std::string(1, model) + (parallel ? " parallel" : "") + (wrote ? " wrote" : " before writing"));
        // This hides the fixture's member of the same name, so the callback below has to say
        // this->library.
        const bool library = model == '2';
        // A call that came back just as it was given up leaves the printer open; it is closed beside the window.
        bool closed = false;
        // The parallel stream is a single job, so call 0 is given up there; elsewhere call 1 is
        // the second form's job. Looking inside the callback shows that the printer is closed by
        // the time the caller gets the run, not at some later point.
        const InvoiceRun run = print(devices(model, parallel), rows, 9, {}, givingUp(parallel ? 0 : 1, wrote), [&] {
            closed = library ? this->library.calls.last() == "WPClosePort 2"
                             : ports.sessions.empty() || ports.sessions.back().closed;
        });
        EXPECT_EQ(run.numbers, numbers);
        EXPECT_EQ(run.mayHavePrinted, mayHavePrinted);
        EXPECT_TRUE(run.givenUp);
        EXPECT_FALSE(run.failure || run.ranOut);
        EXPECT_TRUE(closed);
    }
    // Of the two parallel cases, the one stopped before writing leaves no job behind.
    EXPECT_EQ(printers.parallelPortJobs.size(), 1u);
}

TEST_F(InvoiceSending, AFormWhoseTitleWentWithTheFormBeforeTakesItsNumberWhenItsOwnJobIsRefusedOrTheOneBeforeGivenUp)
{
    // Two forms: the first form's job ends with the second one's title, the firm's or the blank rows or feed.
    const std::vector<InvoiceRow> rows = invoiceRows(sale(8), wholeNumbers);
    const QByteArray secondPage = big5::encode(u"頁:2/2");
    // The printer jams once the first form's job has come back, so that none of the second form's own job goes.
    const auto jammingAfterTheFirstJob = [this] {
        // A new sender is made for each run, so its count starts again from the first job.
        return [this, calls = std::make_shared<int>(0)](const InvoiceCall& what, const DeviceCall& call,
                                                        const std::function<void(const std::optional<QString>&)>& then,
                                                        const std::function<void()>&) {
            // The kind is tested first, so a close does not move the count. The value 1 is met at
            // the second job, before it is sent.
            if (what.kind == InvoiceCall::Kind::Job && (*calls)++ == 1)
                ports.jammed = library.jammed = true;
            then(call({}));
        };
    };
    for (const char model : {'0', '1', '2'}) {
        for (const bool firm : {false, true}) {
            SCOPED_TRACE(std::string(1, model) + (firm ? " with the firm's details" : " without them"));
            const InvoiceTitle title = firm ? InvoiceTitle{.company = company} : InvoiceTitle{};
            ports.jammed = library.jammed = false;
            const InvoiceRun refused = print(devices(model), rows, 9, title, jammingAfterTheFirstJob());
            EXPECT_EQ(refused.numbers, QStringList{"AB00000010"});
            EXPECT_EQ(refused.mayHavePrinted, QStringList{"AB00000011"});
            EXPECT_TRUE(refused.failure.has_value());
            EXPECT_FALSE(refused.ranOut || refused.givenUp);
            // Library rows add up over the runs, so this searches them all, while a serial run has
            // its own session at the back.
            const bool secondFormWent =
                model == '2'
                    ? std::ranges::any_of(library.rows, [&](const QByteArray& row) { return row.contains(secondPage); })
                    : ports.sessions.back().written.contains(secondPage);
            EXPECT_FALSE(secondFormWent);

            ports.jammed = library.jammed = false;
            // The first job goes out whole, with the second form's title at its end, and is then
            // given up. Neither form is known to be complete, so both numbers are in doubt.
            const InvoiceRun givenUp = print(devices(model), rows, 9, title, givingUp(0, true));
            EXPECT_THAT(givenUp.numbers, IsEmpty());
            EXPECT_EQ(givenUp.mayHavePrinted, QStringList({"AB00000010", "AB00000011"}));
            EXPECT_TRUE(givenUp.givenUp);
            EXPECT_FALSE(givenUp.failure || givenUp.ranOut);
        }
    }
}

} // namespace
} // namespace zf::cashier
