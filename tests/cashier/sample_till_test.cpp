/*
 * Runs the counter on the sample firm as a new user would, from the first checkout to a change of
 * shift. With no printer, invoices and receipts become numbered PDF files, and the tests turn
 * these back into text with pdftotext to compare them with the stored sale.
 */
#include "sample/firm.h"
#include "support/clerk.h"
#include "support/workbooks.h"

namespace zf::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The firm that a new user tries the program on, on a computer without a printer.
class SampleTill : public WindowTest {
protected:
    SampleTill()
    {
        sample::makeFirm();
        sample::addDocuments();
    }

    // Takes the last row in the order the select gives, and needs at least one stored sale.
    static Record lastSale()
    {
        const Records sales = db().select(outp::table);
        return sales[sales.size() - 1];
    }

    QString printedText(const QString& file) const
    {
        // A file that was not written gives an empty text, so the check on its contents fails
        // there. The dash sends the text to standard output.
        return QFile::exists(path(file)) ? outputOf("pdftotext", {path(file), "-"}) : QString();
    }

    /// Each printed line with its runs of blanks made one.
    QStringList printedLines(const QString& file) const
    {
        QStringList lines;
        // The layout option keeps what stands side by side on one line, so that cash and change
        // can be compared together.
        if (QFile::exists(path(file)))
            for (const QString& line : outputOf("pdftotext", {"-layout", path(file), "-"}).split('\n'))
                if (const QString simple = line.simplified(); !simple.isEmpty())
                    lines << simple;
        return lines;
    }
};

TEST_F(SampleTill, TheFirstCheckoutsStoreTheirSalesAndPrintEachInvoiceAndReceiptIntoAFileOfItsOwn)
{
    // The sample firm may already hold sales, so the test compares counts instead of expecting
    // one.
    const int before = db().count(outp::table);
    open("outputm");
    enter("AC001");
    click("現金");
    EXPECT_THAT(messages(), IsEmpty());
    const Record first = lastSale();
    EXPECT_EQ(db().count(outp::table), before + 1);
    EXPECT_FALSE(first[outp::recpno].isEmpty());
    EXPECT_TRUE(printedText("結帳-0001.pdf").contains(first[outp::recpno]));
    EXPECT_TRUE(printedText("收據-0001.pdf").contains(first[outp::tradeno]));
    // The text reads back as printed, so that a search finds it: not as the radicals that share its glyphs.
    for (const QString printed : {"二聯式統一發票", "門市散客"})
        EXPECT_TRUE(printedText("結帳-0001.pdf").contains(printed)) << printed.toStdString();

    enter("AC002");
    click("現金");
    const Record second = lastSale();
    EXPECT_NE(second[outp::tradeno], first[outp::tradeno]);
    EXPECT_TRUE(printedText("結帳-0002.pdf").contains(second[outp::recpno]));
    EXPECT_TRUE(printedText("收據-0002.pdf").contains(second[outp::tradeno]));
    EXPECT_TRUE(printedText("結帳-0001.pdf").contains(first[outp::recpno])) << "not printed over";
}

TEST_F(SampleTill, TheReceiptOfASalePaidPartlyByCardNamesTheCardBesideTheCashAndTheChange)
{
    open("outputm");
    enter("AC001");
    // The first F3 leads to the payment fields, the second completes the sale with what was filled
    // in.
    press(Qt::Key_F3);
    fill("刷卡金額", "37");
    fill("收現金額", "1000");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    // Socks at 80: 37 and 1,000 less 957 of change.
    const QStringList ticket = printedLines("收據-0001.pdf");
    // Taking everything from the total onwards also proves that nothing is printed after the
    // change.
    EXPECT_THAT(ticket.mid(ticket.indexOf("合計 80")), ElementsAre("合計 80", "刷卡 37", "收現 1,000 找零 957"));
}

TEST_F(SampleTill, TheShiftChangeOffersTheMorningAndTheEveningShift)
{
    open("outputm");
    click("換班");
    ASSERT_EQ(frontName(), "class2");
    fill("人員帳號", "AMY");
    click("班別代號");
    // F2 lists the values for the field that was just clicked.
    press(Qt::Key_F2);
    EXPECT_THAT(rows({"班別代號", "班別名稱"}), ElementsAre("01|早班", "02|晚班"));
    // The list starts on its first row, so one step down selects the evening shift.
    press(Qt::Key_Down);
    press(Qt::Key_Enter);
    EXPECT_EQ(text("班別名稱"), "晚班");
    click("okbtn");
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(frontName(), "outputm");
    // The counter shows the new shift once the dialog is confirmed.
    EXPECT_EQ(text("schno"), "02");
}

} // namespace
} // namespace zf::test
