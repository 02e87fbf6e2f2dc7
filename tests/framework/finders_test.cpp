/*
 * Drives the windows that look something up and hand a result back to their caller: pick lists,
 * browses, queries, the calendar and the help, along with the print bar, picture field, mail
 * button and calculator. Many tests register a small definition under a name, open it by that name
 * and work it by keyboard. They then read the outcome it left, or the rows and messages it showed.
 * Database rows and settings a window depends on are put in place before the step that reads them.
 */
#include "framework/test_windows.h"

#include "core/mask.h"
#include "framework/accessories/accessories.h"
#include "framework/controls/composites.h"
#include "framework/report_window.h"
#include "support/stand_ins.h"

#include <QScrollBar>
#include <QTextBrowser>

namespace zf::test {

class Finders : public FrameworkTest {
protected:
    static void addSlip(const QString& number, QDate date, const QString& customer)
    {
        db().insert(outp::table, {{outp::tradeno, number}, {outp::tradedate, date}, {outp::ctmno, customer}});
    }

    const ListColumns columns{{"單號", outp::tradeno}, {"日期", outp::tradedate}, {"名稱", ctm::ctmname}};
    // The left join keeps slips whose customer is not in ctm; they appear with an empty name.
    const Sql slips = "SELECT outp.*, ctm.ctmname FROM outp LEFT JOIN ctm USING (ctmno)";
};

TEST_F(Finders, APickListFetchesAsItIsScrolled)
{
    // One transaction for the thousand rows spares a commit for each. The numbers are padded to
    // four digits so that their text order is also their numeric order.
    db().transaction([] {
        for (int number = 1; number <= 1000; ++number)
            db().insert(ctm::table, {{ctm::ctmno, "D" + zeroPadded(number, 4)}});
    });
    open("testpick", {.key = "D"});
    // Only part of the thousand matching rows may have been read at this point; the rest is
    // fetched on scrolling.
    EXPECT_LT(static_cast<ResultGrid&>(control("showgrid1")).listing().size(), 300);
    otherWorkstation()->remove(ctm::table, ctm::ctmno == "D1000"); // would wait for ever on a half-read statement
    press(Qt::Key_End);
    alt('O');
    // End reads the remaining rows after the other workstation has removed D1000, so the last one
    // is D0999.
    EXPECT_EQ(outcome().key, "D0999");

    // Past the last code nothing is listed, and OK hands the field blanks.
    open("testpick", {.key = "E"});
    alt('O');
    EXPECT_EQ(outcome().kind, Outcome::Kind::Chosen);
    EXPECT_EQ(outcome().key, "");
}

TEST_F(Finders, ABrowseSortsAndSearches)
{
    addSlip("S1", {2024, 1, 31}, "C1");
    addSlip("S2", {2023, 12, 1}, "C3");
    // GONE is a customer without a record, so this slip tests the empty side of the join.
    addSlip("S3", {2024, 2, 1}, "GONE");
    settings().set(param::dateStyle, '1');
    registerWindow(Browse{.name = "testbrowse",
                          .selection = slips,
                          .columns = columns,
                          .sorts = {{"單號", outp::tradeno}, {"名稱", ctm::ctmname}, {"日期", outp::tradedate, true}},
                          .result = outp::tradeno});
    open("testbrowse");
    choose("排序欄位", "日期");
    // This order is that of the displayed text, not of time. With the month first, 12/01/2023
    // sorts behind 02/01/2024 although it is the earliest date.
    EXPECT_THAT(rows({"日期"}), ElementsAre("01/31/2024", "02/01/2024", "12/01/2023"));
    choose("排序欄位", "名稱");
    // The slip without a customer record has an empty name and therefore comes first.
    EXPECT_THAT(rows({"單號", "名稱"}), ElementsAre("S3|", "S2|一心", "S1|永豐行"));

    // The search goes to the first name not below the text. 龜 sorts behind all three names, so no
    // row is current and Enter must not close the list with a result.
    fill("速查", "龜");
    enter("", "");
    ASSERT_EQ(frontName(), "testbrowse") << "no row is current behind the last";
    // 大 sorts after 一心 and before 永豐行, so the search stops at the latter, which belongs to S1.
    fill("速查", "大");
    enter("", "");
    EXPECT_EQ(outcome().key, "S1");
}

TEST_F(Finders, ANarrowListIsStillWideEnoughForItsTitle)
{
    registerWindow(PickList{.name = "testunits",
                            .caption = "單位基本資料查詢視窗",
                            .view = views::gunit_sv,
                            .columns = {{"單位", gunit::unit}}});
    open("testunits");
    const Window& list = front();
    // The single column is far narrower than the caption, so the width has to come from the title.
    // The 60 pixels leave room for what else the title bar holds.
    EXPECT_GT(list.width(), list.fontMetrics().horizontalAdvance(list.windowTitle()) + 60) << "icon and buttons";
}

TEST_F(Finders, AQueryHasThreeOutcomes)
{
    addSlip("S1", today(), "C1");
    addSlip("S2", today(), "C2");
    // Same customer as S2 but dated tomorrow, so that only the period can keep it out of the
    // result.
    addSlip("S3", today().addDays(1), "C2");
    registerWindow(ResultList{.name = "testresult", .columns = columns, .result = outp::tradeno});
    // The three criteria differ in role: the number is an answer in itself, the name is searched
    // for as a part of ctmname, and the period limits tradedate.
    const auto criteria = [](QueryWindow& query) {
        return Form{{query.answer(query.input("fgetkey1", "單號", type::text(10)))},
                    {query.containedIn(query.input("getkey1", "名稱", type::text(10)), ctm::ctmname)},
                    {query.period("期間", outp::tradedate)}};
    };
    registerWindow(Query{"testquery", "", criteria, slips, rowIdOf(outp::table), "testresult", "W查無"});

    open("testquery");
    // Only the name is filled in. It matches S2 and S3 through 大同, and the period, left as it
    // opened, excludes S3.
    enter("", "同", "", "", "");
    EXPECT_THAT(rows({"單號"}), ElementsAre("S2"));
    click("command2");
    EXPECT_EQ(outcome().kind, Outcome::Kind::Blank);

    open("testquery");
    // The percent sign is searched for literally. Taken as an SQL wildcard it would match every
    // name, and the query would not report that nothing was found.
    fill("名稱", "%");
    alt('O');
    EXPECT_THAT(messages(), ElementsAre("查無"));
    EXPECT_TRUE(outcome().isCancelled());

    open("testquery");
    // No slip S9 exists, yet the number is handed back as typed: a filled answer field ends the
    // query without a search.
    type("S9");
    alt('O');
    EXPECT_EQ(outcome().key, "S9");

    // Without a message of its own a query shows what it found, nothing too; OK there hands back a blank.
    registerWindow(Query{"testquery2", "", criteria, slips, rowIdOf(outp::table), "testresult"});
    open("testquery2");
    fill("名稱", "%");
    alt('O');
    EXPECT_EQ(frontName(), "testresult");
    EXPECT_THAT(rows({"單號"}), IsEmpty());
    alt('O');
    EXPECT_EQ(outcome().kind, Outcome::Kind::Blank);
}

TEST_F(Finders, ThePrintBarRunsEachModeUnderItsOwnRights)
{
    // A local class cannot use the automatic variables of the function around it, so the list is
    // static. It is cleared because it would otherwise keep its entries when the test runs again
    // in the same process.
    static QStringList runs;
    runs.clear();
    struct TestReport : ReportWindow {
        explicit TestReport(const Opening& opening) : ReportWindow(opening, "報表") { setBody(Form{{dates}, {codes}}); }

        void run(const Output& output) override
        {
            // Records mode, export program and range. A run without an export program leaves two
            // blanks in a row, as in "2  0000..C3".
            runs << QString("%1 %2 %3..%4")
                        .arg(static_cast<int>(output.mode))
                        .arg(output.exportProgram, codes.from.text(), codes.to.text());
        }

        // Both ranges are initialised before the constructor body runs, which is what allows
        // setBody() to place them.
        Range& dates = dateRange("期間 從", outp::tradedate);
        Range& codes = codeRange("客戶 從", customerCode);
    };
    registerWindow<TestReport>("testreport");
    settings().set(param::loginRequired, true);
    // The rights belong to a menu position, so a window must be opened with that same position for
    // them to apply.
    session().rights[{1, 1}] = Rights("1011010111");

    open("testreport", {.position = MenuPosition{1, 1}});
    EXPECT_THAT(usableButtons("prtseter1"), ElementsAre("prvbtn", "trsbtn", "exportbtn", "exitbtn"));
    EXPECT_EQ(text("pchoice_x1.xbeginno"), "");
    alt('V');
    fill("pchoice_w1.xbeginno", "C2");
    // A right click on the second label copies the start of the range to its end, so the export
    // runs for C2..C2.
    rightClick("pchoice_w1.slabel2");
    alt('E');
    EXPECT_THAT(runs, ElementsAre("2  0000..C3", "6 ex_testreport C2..C2"));
    alt('H');

    open("testorder", {.position = MenuPosition{1, 1}});
    alt('P');
    // Position and rights are the same as for the report, yet prtbtn and prtsetbtn are usable too:
    // the result depends on the window as well as on the rights.
    EXPECT_THAT(usableButtons("prtseter1"),
                ElementsAre("prvbtn", "prtbtn", "trsbtn", "exportbtn", "prtsetbtn", "exitbtn"));
}

TEST_F(Finders, APicturesPathIsKeptShortOrRefused)
{
    registerWindow("testpicture", [](const Opening& opening) {
        auto window = std::make_unique<Window>(opening, Window::Traits{});
        window->setBody(window->add<PictureField>("getimage1", type::text(20)));
        return window;
    });
    // A real image has to exist at the path, as the field is later expected to show a picture.
    QImage(4, 4, QImage::Format_RGB32).save(path("jpg/a.jpg"));
    open("testpicture");
    auto& field = static_cast<PictureField&>(control("getimage1"));
    run([&] {
        // A path inside the program's folder is shortened to the relative jpg\a.jpg, which fits
        // into 20 characters. The next one has 25 and lies elsewhere, so it is refused and the
        // first picture stays.
        field.take(path("jpg/a.jpg"));
        field.take("/somewhere/far/away/b.jpg");
        front().refresh();
    });
    EXPECT_THAT(messages(), ElementsAre(HasText("圖檔路徑超過 20")));
    EXPECT_EQ(text("getimage1.getkey1"), "jpg\\a.jpg");
    EXPECT_TRUE(field.picture.hasPicture());
}

TEST_F(Finders, TheMailButtonSaysDoneOnlyWhenTheMessageWasHandedOver)
{
    RecordingMailClient client;
    registerWindow("testmail", [](const Opening& opening) {
        auto window = std::make_unique<Window>(opening, Window::Traits{});
        // The blanks around the address are there on purpose: the draft that reaches the client
        // must have them trimmed.
        window->setBody(mailButton(*window, "msmail1", [] { return MailDraft{" amy@example.com ", "報價"}; }));
        return window;
    });
    open("testmail");
    click("msmail1");
    client.outcome = MailClient::Outcome::Cancelled;
    click("msmail1");
    client.broken = true;
    click("msmail1");
    // Three clicks give two messages: done for the first, nothing for the cancelled one, and the
    // client's own error for the broken one.
    EXPECT_THAT(messages(), ElementsAre("傳送完成!", "broken by the test"));
    // The cancelled draft had reached the client and counts; the failed one was not recorded.
    EXPECT_EQ(client.drafts.size(), 2u);
    EXPECT_EQ(client.drafts[0].recipient, "amy@example.com");
}

TEST_F(Finders, TheCalculatorIsExact)
{
    open("appcalculator");
    // 1.15*50 is exactly 57.5 in decimal, but binary floating point falls just short of it, and
    // the result would not be a plain 57.
    type("1.15*50-0.5=");
    EXPECT_EQ(text("display"), "57");
    // Typing an operator after = continues from the result, so this divides 57 by zero; the error
    // appears in the display.
    type("/0=");
    EXPECT_THAT(text("display"), HasText("除數為零"));
}

TEST_F(Finders, TheCalendarsButtonsAnswerTheirAltKeys)
{
    // Typed letters start a date in the calendar, but not with Alt. The keyboard sends the letter's text with it.
    for (const auto& [letter, chosen] : {std::pair{'O', std::optional(QDate(2024, 5, 21))}, {'C', std::nullopt}}) {
        open("appcalendar", {.argument = QDate(2024, 5, 20)});
        // Moves from the 20th to the 21st, so that O must return the moved date and C no date at
        // all.
        press(Qt::Key_Right);
        run([letter] {
            QKeyEvent event(QEvent::KeyPress, letter, Qt::AltModifier, QString(QChar(letter)).toLower());
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        });
        EXPECT_NE(frontName(), "appcalendar") << letter;
        EXPECT_EQ(outcome().as<QDate>(), chosen) << letter;
    }
}

TEST_F(Finders, HelpOpensTheGuideAtTheWindowsSection)
{
    // The page is looked up on each call, since opening the help again can bring another window to
    // the front.
    const auto page = [] { return front().findChild<QTextBrowser*>("topic"); };
    const auto heading = [&] { return page()->toPlainText().section(u'\n', 0, 0); };

    open("apphelp", {.key = "CH13"});
    EXPECT_EQ(heading(), "銷貨單");
    // The page keys read on while the arrows stay with the sections.
    press(Qt::Key_PageDown);
    EXPECT_GT(page()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(heading(), "銷貨單");
    // A link to another section turns to it.
    run([&] { Q_EMIT page()->anchorClicked(QUrl("#CH17")); });
    EXPECT_EQ(heading(), "進貨單");
    press(Qt::Key_Escape);
    EXPECT_NE(frontName(), "apphelp");

    // An unknown section is reported by its key, and the help still opens, at the title of the
    // guide.
    open("apphelp", {.key = "CH99"});
    EXPECT_THAT(messages(), ElementsAre("說明裡沒有這一節:CH99"));
    EXPECT_EQ(heading(), "帳房操作手冊");
}

} // namespace zf::test
