/*
 * Drives data-entry windows the way a user would, by keystrokes and clicks, and checks what comes
 * back: hook traces, messages, focus, displayed text and the stored row. trace() and messages()
 * hand over what has gathered since the last call, so a bare trace() in a test discards the noise
 * of its setup. Small windows defined here cover starting values and phrase lists. The later tests
 * write an adjustment program to the prg folder before opening the window, because the program
 * takes effect as the window opens.
 */
#include "framework/test_windows.h"

#include "core/files.h"
#include "script/script_host.h"
#include "services/look.h"
#include "support/stand_ins.h"

#include <QApplication>
#include <QMessageBox>

#include <QScopedValueRollback>

namespace zf::test {

// Starts each test on a new, empty order: testorder is opened and Alt+A begins the entry, so the
// first typed text lands in the order number.
class Fields : public FrameworkTest {
protected:
    Fields()
    {
        open("testorder");
        alt('A');
    }
};

TEST_F(Fields, TakeAnEntryByKeyboardAndRunTheirHooksInOrder)
{
    // One entry per field, each confirmed with Enter. The empty fourth one passes through
    // loadport, which still gets its enter, check and left hooks.
    enter("Q1", "20240305", "C1", "");
    EXPECT_THAT(trace(), ElementsAre("enter ctmno=", "check ctmno=C1", "left ctmno=C1",
                                     "enter loadport=", "check loadport=", "left loadport="));
    EXPECT_EQ(text("名稱"), "永豐行");
    type("2");
    // The empty entry types nothing and confirms the 2 that already stands in the tax field; the
    // number then goes to the exchange rate.
    enter("", "31.456789");
    type("NT");
    saveAndStop(); // with the currency still being typed
    // Decimals past the second are dropped, not rounded: 31.456789 is stored as 31.45, where
    // rounding would give 31.46. NT is stored too, although no Enter confirmed it.
    EXPECT_THAT(stored(quot::table, {quot::quotno, quot::datadate, quot::taxmark, quot::exrate, quot::curtype}),
                ElementsAre("Q1|2024-03-05|2|31.45|NT"));
}

TEST_F(Fields, AFieldWhoseEntryFillsNothingKeepsItsTextToTypeOn)
{
    fill("港口", "KHH");
    press(Qt::Key_Enter);
    trace();
    // Going back to the field must not select its text, or the X typed next would replace KHH
    // instead of following it.
    press(Qt::Key_Up);
    EXPECT_THAT(trace(), ElementsAre("enter loadport=KHH"));
    type("X");
    EXPECT_EQ(text("港口"), "KHHX");
}

TEST_F(Fields, RefuseWhatIsWrongKeepTheFocusAndLetUndoOut)
{
    // Puts Q1 in the file beforehand, so that entering the same number for the new order is
    // refused as a duplicate.
    addOrder("Q1");
    enter("Q1");
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    // Q2 is accepted in the field that refused Q1. The date has the right shape but February 2024
    // ends on the 29th, so it is refused by the calendar, not by its form.
    enter("Q2", "20240230");
    EXPECT_THAT(messages(), ElementsAre(HasText("日期不正確")));
    // The dotted date is accepted and shown padded as 2024.02.09. The unknown customer C is then
    // refused three times: for the Enter, for the click on another field and for F3.
    enter("2024.2.9", "C");
    click("港口");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內", "此資料不在檔內", "此資料不在檔內"));
    EXPECT_EQ(focused(), "ctmno");
    EXPECT_EQ(text("日期"), "2024.02.09");

    // Undo works although the customer is still wrong, and shows the stored order Q1 again. From
    // then on typing changes nothing, because no entry is in progress.
    press(Qt::Key_F4);
    EXPECT_EQ(text("單號"), "Q1");
    click("港口");
    type("X");
    EXPECT_EQ(text("港口"), "") << "browsing";
}

TEST_F(Fields, APickListIsNotLeavingAndExcusesNoCheck)
{
    fill("客戶", "C15");
    trace();
    press(Qt::Key_F2);
    // The list starts at the first code not below the text in the field. Codes compare as text, so
    // C1 sorts before C15 and is passed over, while C2 comes after it.
    EXPECT_THAT(rows({"代號"}), ElementsAre("C2", "C3"));
    press(Qt::Key_Escape);
    EXPECT_THAT(trace(), IsEmpty());
    // Having opened and quit the list does not count as a check: C15 is still in the field and is
    // refused on Enter.
    enter("");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));

    doubleClick("客戶");
    // The list starts at C2 again, so one step down reaches C3. Taking it fills the field and
    // leaves the focus there.
    press(Qt::Key_Down);
    enter("");
    EXPECT_EQ(text("客戶"), "C3");
    EXPECT_EQ(focused(), "ctmno");
}

TEST_F(Fields, ARealMessageBoxShowsPlainTextAndIsNotLeaving)
{
    interceptMessages({});
    fill("港口", "KHH");
    trace();
    Answer answer = Answer::None;
    // msgbox returns only when the box is answered, so it goes through run(), which lets the test
    // carry on with the box open. The answer is written through the reference on Escape.
    run([&] { answer = msgbox("z <b>要嗎"); });
    auto* box = qobject_cast<QMessageBox*>(&frontWidget());
    ASSERT_TRUE(box);
    // The leading letter and space choose the kind of box and are not shown. The tag must appear
    // literally, which is why the format has to be plain text.
    EXPECT_EQ(box->text(), "<b>要嗎");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->buttons().size(), 3);
    press(Qt::Key_Escape);
    EXPECT_EQ(answer, Answer::Cancel);
    // The 2 lands behind KHH and no hook has run, so the box neither selected the text nor counted
    // as leaving the field.
    type("2");
    EXPECT_EQ(text("港口"), "KHH2");
    EXPECT_THAT(trace(), IsEmpty());
}

TEST_F(Fields, AMessageBoxBelongsToTheWindowWhoseStepShowsItWhileNoWindowIsActive)
{
    interceptMessages({});
    Window& window = front();
    // As for a moment after a dialog of the window has closed, before the window system makes another active.
    run([&window] {
        // The box can find its parent only through the window whose step is running, as the active
        // window is cleared just before msgbox is called.
        window.step([] {
            QApplication::setActiveWindow(nullptr);
            msgbox("S 已收款");
        });
    });
    auto* box = qobject_cast<QMessageBox*>(&frontWidget());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parentWidget(), &window) << "so that the keyboard comes back to it";
    press(Qt::Key_Return);
}

TEST_F(Fields, MessageBoxesShowTheProgramsOwnPictures)
{
    interceptMessages({});
    // The first letter of the text selects the picture: S for information, W for stop, Y for a
    // question.
    for (const auto& [text, picture] : {std::pair{"S 存檔完成", "message-information"},
                                        {"W 此單已沖帳", "message-stop"},
                                        {"Y 是否刪除", "message-question"}}) {
        run([text] { msgbox(text); });
        auto* box = qobject_cast<QMessageBox*>(&frontWidget());
        ASSERT_TRUE(box) << text;
        // The expected icon is rendered at the logical size and pixel ratio of the one shown,
        // since images of different sizes would never compare equal.
        const QPixmap shown = box->iconPixmap();
        EXPECT_EQ(shown.toImage(),
                  icon(picture).pixmap(shown.deviceIndependentSize().toSize(), shown.devicePixelRatio()).toImage())
            << text;
        // Closes the box before the next round, so that frontWidget() finds the new one.
        press(Qt::Key_Escape);
    }
}

TEST_F(Fields, FollowWidthsAndParameters)
{
    // Six characters are entered and the last does not fit; the first five stay whole.
    fill("港口", "A高雄港十號");
    EXPECT_EQ(text("港口"), "A高雄港十");

    // Both settings change while the window is open and take effect on the next entry: c9 becomes
    // C9, and once refused it is cleared from the field.
    settings().set(param::upperCaseCodes, true);
    settings().set(setting::touchMode, "!");
    fill("客戶", "c9");
    EXPECT_EQ(text("客戶"), "C9");
    enter("");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    EXPECT_EQ(text("客戶"), "");

    choose("幣別", "NTD");
    click("稅別/免稅");
    // F7 moves the focus to the date and leaves the currency and the tax choice as they were made.
    press(Qt::Key_F7);
    EXPECT_EQ(focused(), "datadate");
    EXPECT_EQ(text("幣別") + text("稅別"), "NTD免稅");
}

TEST_F(Fields, ADropDownLooksAsTypableAsTheLinesBesideIt)
{
    const auto ground = [](const QString& name) {
        QWidget& widget = *control(name).widget();
        // Samples a quarter of the way across at mid-height, clear of the frame and of the arrow
        // at the end of a drop-down.
        return widget.grab().toImage().pixelColor(widget.width() / 4, widget.height() / 2);
    };
    EXPECT_EQ(ground("幣別"), ground("匯率")) << "new";
    EXPECT_EQ(ground("幣別"), Qt::white);
    press(Qt::Key_F4);
    EXPECT_EQ(ground("幣別"), ground("匯率")) << "browsing";
    EXPECT_NE(ground("幣別"), Qt::white);
}

/// A text and a number that hold something when the window opens.
class FilledFieldsWindow : public Window {
public:
    explicit FilledFieldsWindow(const Opening& opening) : Window(opening, {.caption = "已填"})
    {
        setBody(Form{{input("getkey1", "說明", Binding(type::text(20), QString("abc")))},
                     {input("getkey2", "數量", Binding(type::decimal(5), Decimal()))}});
    }
};

// The d typed first must follow abc, so nothing may be selected on opening. In the number field
// the typed 12 stands alone, with nothing left of the starting value.
TEST_F(FrameworkTest, AWindowOpensWithTheCaretAfterTheTextOfItsFirstField)
{
    registerWindow<FilledFieldsWindow>("testfilled");
    open("testfilled");
    type("d");
    press(Qt::Key_Return);
    type("12");
    EXPECT_EQ(text("說明"), "abcd");
    EXPECT_EQ(text("數量"), "12");
}

/// A line that offers phrases and a calendar, and a memo of phrases, each holding " abc".
class PhraseFieldsWindow : public Window {
public:
    explicit PhraseFieldsWindow(const Opening& opening) : Window(opening, {.caption = "片語"})
    {
        // The first field offers both a phrase list and a calendar, which lets the test see which
        // of them a double click opens.
        setBody(Form{{input("getkey1", "說明", Binding(type::text(20), QString(" abc"))).phrases().calendar()},
                     {memo("textget1", "備註", Binding(type::memo, QString(" abc"))).phrases()}});
    }
};

using Phrases = FrameworkTest;

TEST_F(Phrases, ComeBeforeACalendarAndFollowTheTrimmedTextAndAMemoTakesThemAsListed)
{
    registerWindow<PhraseFieldsWindow>("testphrases");
    db().insert(phrase::table, {{phrase::phraseno, "00001"}, {phrase::phrasename, " XYZ"}});
    open("testphrases");
    // The phrase is " XYZ" and both fields hold " abc". The line trims both and joins them to
    // abcXYZ; the memo trims its own text but keeps the blank of the phrase, giving abc XYZ.
    for (const auto& [field, chosen] : {std::pair{"說明", "abcXYZ"}, {"備註", "abc XYZ"}}) {
        doubleClick(field);
        ASSERT_EQ(frontName(), "seekphra") << field;
        press(Qt::Key_Escape);
        EXPECT_EQ(text(field), " abc") << "quitting the list";
        doubleClick(field);
        doubleClickCell(0, "片  語  內  容");
        EXPECT_EQ(text(field), chosen);
    }
}

using Programs = FrameworkTest;

TEST_F(Programs, RenameCaptionsAndSetKeysAndShortcuts)
{
    // The file name differs in case from the name of the window and must be found all the same.
    writeFile(path("prg/SCR_TestOrder.prg"), R"js(
        ooKey.Caption = _xtitle + getmark(335, 3);
        ooKey.getkey3.Label1.Caption = getfldname("C2", "ctm", "ctmno", "ctmname");
        ooKey.xbrowse1.grid1.column2.header1.caption = "料號";
        ooKey.parent.pfocus_f8 = "form1.getkey4.text1";
        function greet() { msgbox("S" + getcomma(1.1 * 3000, 8, 0).trim()); }
        ooKey.pshortcut1 = "問候@greet()";
        ooKey.pshortcut3 = "不會出現@greet()";)js");
    open("testorder");
    EXPECT_EQ(front().caption(), "我的公司NTD");
    EXPECT_EQ(control("getkey3").caption(), "大同");
    // Scripts count columns from 1 and headings() from 0, so column2 is index 1.
    EXPECT_EQ(headings()[1], "料號");
    alt('A');
    press(Qt::Key_F8);
    EXPECT_EQ(focused(), "exrate");

    run([] {
        QContextMenuEvent click(QContextMenuEvent::Mouse, {2, 2}, {2, 2});
        QApplication::sendEvent(&front(), &click);
    });
    // pshortcut3 is set without a pshortcut2 and must not be offered; if it were, the count would
    // be higher.
    EXPECT_EQ(frontWidget().actions().size(), 6);
    chooseFromMenu("問候");
    // 1.1 * 3000 comes out slightly above 3300 in binary floating point; formatted with no
    // decimals it must still read 3,300.
    EXPECT_THAT(messages(), ElementsAre("3,300"));
}

TEST_F(Programs, GiveAFieldThePhoneticKeyboardWhileItHasTheFocus)
{
    RecordingKeyboard keyboard;
    writeFile(path("prg/scr_testorder.prg"), "ooKey.getkey3.pimemode7 = true");
    open("testorder");
    alt('A');
    click("港口");
    click("匯率");
    EXPECT_THAT(keyboard.layouts, IsEmpty()) << "the firm has not asked for it";

    // The setting is read when the focus moves, not when the window opens: the same window now
    // asks for Phonetic on entering the field and English on leaving it.
    settings().set(param::switchKeyboardLayouts, true);
    click("港口");
    click("匯率");
    using enum Keyboard::Layout;
    EXPECT_THAT(keyboard.layouts, ElementsAre(Phonetic, English));
}

TEST_F(Programs, ThatFailOrNeverEndAreReportedAndTheWindowOpens)
{
    // The limit is shared by all scripts, so it is shortened only for this test and restored when
    // the test ends.
    const QScopedValueRollback impatient(ScriptHost::timeLimit, std::chrono::milliseconds(100));
    // Leading newlines shift the failing statement, which shows that the reported line number is
    // that of the file. The endless loop has no failing line and is reported as interrupted.
    const std::pair<const char*, const char*> cases[] = {
        {"\nooKey.nothing.caption = 1", "第 2 行"},
        {"\n\nif (", "第 3 行"},
        {"\ngetfldname(1, 'ctm; DROP TABLE ctm', 'a', 'b')", "第 2 行"},
        {"while (true) getmark(1, 1)", "中斷"}};
    for (const auto& [source, told] : cases) {
        writeFile(path("prg/scr_testorder.prg"), source);
        open("testorder");
        EXPECT_THAT(messages(),
                    ElementsAre(testing::AllOf(HasText("調整程式prg\\scr_testorder.prg有誤,請修正\n"), HasText(told))));
    }
    // One window for each of the four failing programs: an error is reported but does not keep its
    // window from opening.
    EXPECT_EQ(openWindows().size(), 4u);

    settings().set(param::englishMessages, true);
    const std::pair<const char*, const char*> english[] = {
        {"\n\nif (", "scr_testorder.prg line 3: SyntaxError"},
        {"while (true) getmark(1, 1)", "scr_testorder.prg: The program ran too long and was stopped"}};
    for (const auto& [source, told] : english) {
        writeFile(path("prg/scr_testorder.prg"), source);
        open("testorder");
        EXPECT_THAT(
            messages(),
            ElementsAre(HasText(QString("Adjustment program prg\\scr_testorder.prg errors,please modify\n") + told)));
    }
    // check() finds the unmatched parenthesis without a window, and a valid source passes without
    // being run.
    EXPECT_THROW(ScriptHost::check("msgbox('S')); "), ScriptError);
    EXPECT_NO_THROW(ScriptHost::check("msgbox('S不會執行')"));
}

} // namespace zf::test
