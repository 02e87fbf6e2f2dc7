/*
 * Checks the period reports on messages and to-dos at two levels: the query functions are called
 * with a range and filters and their numbers compared in order, and the report windows are filled
 * in and previewed over the same rows. preview() joins the two, clicking the button and handing
 * back the run that the fixture's printed member caught, with its rows and text. A date range
 * includes both its ends, and the date style decides the order of the to-dos.
 */
#include "sample/firm.h"
#include "service/reports/service_reports.h"
#include "support/clerk.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServiceReports : public WindowTest {
protected:
    ServiceReports() { sample::makeFirm(); }

    // The memo is made from the number, so a printed page can be traced to its record, as with
    // 留言M00001.
    static void addMessage(const QString& number, QDate date, const QString& name, const QString& staff, int closed)
    {
        db().insert(svevent::table, {{svevent::tradeno, number},
                                     {svevent::tradedate, date},
                                     {svevent::ctmname, name},
                                     {svevent::salesno, staff},
                                     {svevent::askmemo, "留言" + number},
                                     {svevent::clsmark, closed}});
    }

    static void addItem(const QString& number, QDate date, const QString& subject, const QString& handler)
    {
        db().insert(
            wkmsg::table,
            {{wkmsg::tradeno, number}, {wkmsg::tradedate, date}, {wkmsg::wksub, subject}, {wkmsg::salesno, handler}});
    }

    // Use it only where the filters leave something to print: with no rows the window raises a
    // message instead, and the tests then click the button themselves. Each run is also checked
    // for names in the layout that were left unset.
    const Printed& preview()
    {
        click("prvbtn");
        const Printed& run = printed.last();
        EXPECT_THAT(run.document.unsetNames, IsEmpty()) << run.layout.toStdString();
        return run;
    }

    PrintedReports printed;
};

TEST_F(ServiceReports, ThePeriodMessagesMatchTheNameExactlyAndStartWithTheClosedOnes)
{
    const QDate may{2024, 5, 1};
    addMessage("M3", may.addDays(2), "王記", "S01", 1);
    addMessage("M1", may, "王記商行", "S01", 1);
    addMessage("M2", may.addDays(1), "王記", "S02", 0);
    addMessage("M4", may.addDays(3), "王記", "S01", 1);
    const auto numbers = [](const Records& rows) { return textsOf(rows, {svevent::tradeno}); };
    // M1 is out because 王記商行 only begins with the name, and M4 because 4 May is past the range; M3
    // on its last day counts.
    EXPECT_THAT(numbers(periodMessages(may, may.addDays(2), "王記", "", Closed::All)), ElementsAre("M2", "M3"));
    // The blank after S01 does not spoil the match.
    EXPECT_THAT(numbers(periodMessages(may, may.addDays(9), "", "S01 ", Closed::Closed)),
                ElementsAre("M1", "M3", "M4"));
    EXPECT_THAT(numbers(periodMessages(may, may.addDays(9), "", "", Closed::Open)), ElementsAre("M2"));

    open("pdaymsg");
    // The window proposes the dates of the first and last message, so it ends on M4's 4 May and
    // not on the working date.
    EXPECT_EQ(text("pchoice_x1.xbeginno") + " " + text("pchoice_x1.xendno"), "2024.05.01 2024.05.04");
    fill("getkey1", "王記");
    // M2 has the same name but is still open, and the window starts with closed messages only.
    EXPECT_THAT(textsOf(preview().rows, {svevent::tradeno}), ElementsAre("M3", "M4"));
    // A customer code not on file empties the name, so every caller is reported.
    fill("fgetkey1", "C999");
    press(Qt::Key_Enter);
    EXPECT_EQ(text("getkey1"), "");
    click("opt1/全部");
    EXPECT_THAT(textsOf(preview().rows, {svevent::tradeno}), ElementsAre("M1", "M2", "M3", "M4"));
    fill("getkey1", "王");
    click("prvbtn");
    // 王 is only part of the names, so nothing is found.
    EXPECT_THAT(messages(), ElementsAre("此期間內沒有資料"));
}

TEST_F(ServiceReports, ARecordPrintsFromTheMessageRecordWindow)
{
    addMessage("M00001", today(), "王記", "S01", 0);
    open("svevent");
    click("prnbtn");
    EXPECT_EQ(frontName(), "psvevent");
    EXPECT_THAT(preview().text().toStdString(), testing::HasSubstr("留言M00001"));
}

TEST_F(ServiceReports, ThePeriodToDosFollowTheFirmsDateStyle)
{
    addItem("W3", {2023, 6, 2}, "寄Sample", "S01");
    addItem("W1", {2024, 5, 1}, "寄sample", "S01");
    addItem("W2", {2024, 5, 1}, "寄Sample", "S02");
    const auto numbers = [](const Records& rows) { return textsOf(rows, {wkmsg::tradeno}); };
    settings().set(param::dateStyle, '2');
    // Year first, 2023 comes before 2024, and W1 and W2 of the same day follow by number.
    EXPECT_THAT(numbers(periodToDos({2023, 1, 1}, {2024, 12, 31}, "", "")), ElementsAre("W3", "W1", "W2"));
    // Upper and lower case differ: W1 has sample and is left out, and W2 belongs to S02.
    EXPECT_THAT(numbers(periodToDos({2023, 1, 1}, {2024, 12, 31}, "S01", "Sample")), ElementsAre("W3"));
    // Month first: 05/01/2024 sorts before 06/02/2023.
    settings().set(param::dateStyle, '1');
    EXPECT_THAT(numbers(periodToDos({2023, 1, 1}, {2024, 12, 31}, "", "")), ElementsAre("W1", "W2", "W3"));
    // A range whose start lies after its end finds nothing; the ends are not swapped.
    EXPECT_THAT(numbers(periodToDos({2024, 12, 31}, {2023, 1, 1}, "", "")), IsEmpty());

    open("pdwkmsg");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無資料"));
    fill("pchoice_x1.xbeginno", "01/01/2023");
    fill("getkey1", "Sample");
    // The case drops W1, and month first puts W2 of May 2024 before W3 of June 2023.
    EXPECT_THAT(textsOf(preview().rows, {wkmsg::tradeno}), ElementsAre("W2", "W3"));
}

} // namespace
} // namespace zf::test
