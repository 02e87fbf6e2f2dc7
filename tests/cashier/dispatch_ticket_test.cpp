/*
 * Checks how the lines of a sale are gathered into the rows of a dispatch ticket, and which
 * receipt printers get that ticket. The rows come from plain lines and a name lookup, without a
 * database; the printers come from the settings.
 */
#include "cashier/dispatch_ticket.h"

#include "services/settings/settings.h"
#include "support/firm.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::ElementsAre;
using testing::IsEmpty;

// Joins every field compared into one text a row, ending with firstLine, the index from 0 of the
// first line that went into the row.
QStringList texts(const std::vector<TicketRow>& rows)
{
    QStringList texts;
    for (const TicketRow& row : rows)
        texts << QStringList{QString::number(row.lineNo),
                             row.goodsCode,
                             row.goodsName,
                             row.remark,
                             row.price.toString(),
                             row.quantity.toString(),
                             QString::number(row.firstLine)}
                     .join('|');
    return texts;
}

TEST(DispatchTicket, LinesOfOneGoodsRemarkAndPriceMakeOneRow)
{
    const std::vector<TicketLine> lines{
        {"B01", "", 50, 2}, {"A01", "少冰", 30, 1},  {"B01", "", 45, 1},
        {"B01", "", 50, 3}, {"A01", "少冰", 30, -1}, {"X99", "", 10, 1},
    };
    const auto name = [](const QString& code) { return code == "X99" ? QString() : "品名" + code; };
    // Rows follow the goods code and then the price, not the order of entry. The two B01 lines at
    // 50 add up to 2 + 3 = 5, while the one at 45 stays apart. A01 comes to 1 - 1 = 0 and still
    // keeps its row, and X99, which has no name, is listed with a blank one.
    EXPECT_THAT(texts(ticketRows(lines, name)), ElementsAre("1|A01|品名A01|少冰|30|0|1", //
                                                            "2|B01|品名B01||45|1|2",     //
                                                            "3|B01|品名B01||50|5|0",     //
                                                            "4|X99|||10|1|5"));
    EXPECT_THAT(ticketRows({}, name), IsEmpty());
}

class TicketPrinters : public FirmTest {};

TEST_F(TicketPrinters, OnlyNamedPrintersWithACopyTakeTheTicket)
{
    EXPECT_THAT(ticketPrinters(settings()), IsEmpty());
    settings().set(param::receiptPrinterName1, "櫃台");
    settings().set(param::receiptCopies1, " 2");
    settings().set(param::receiptPrinterName2, "廚房");
    settings().set(param::receiptCopies2, "00");
    settings().set(param::receiptPrinterName3, "倉庫");
    settings().set(param::receiptCopies3, "01");
    settings().set(param::receiptLayout3, "00000000000000000000");
    settings().set(param::receiptCopies4, " 3");
    const std::vector<TicketPrinter> printers = ticketPrinters(settings());
    // Printer 2 drops out for its 00 copies and printer 4 for its missing name, so printer 3 moves
    // up to index 1. Copies may be padded with a space or a nought.
    ASSERT_EQ(printers.size(), 2u);
    EXPECT_EQ(printers[0].name, "櫃台");
    EXPECT_EQ(printers[0].copies, 2);
    EXPECT_EQ(printers[0].layout, "rpoutfmtg");
    EXPECT_EQ(printers[1].name, "倉庫");
    EXPECT_EQ(printers[1].copies, 1);
    EXPECT_EQ(printers[1].layout, "rpoutfmtg");
    // A layout named in the settings replaces rpoutfmtg at the next call.
    settings().set(param::receiptLayout1, "rpticket");
    EXPECT_EQ(ticketPrinters(settings())[0].layout, "rpticket");
}

} // namespace
} // namespace zf::cashier
