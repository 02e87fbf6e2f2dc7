#pragma once

#include "framework/window.h"
#include "support/event_fiber.h"
#include "support/firm.h"

namespace zf::test {

/// Works the real windows with real keys and clicks, so that a test reads like a clerk's steps:
///
///     open("ctm");
///     alt('A');
///     enter("C001", "永豐行");
///     willAnswer(Answer::No);
///     press(Qt::Key_F3);
///     EXPECT_THAT(messages(), ElementsAre("存檔完畢!是否繼續"));
///
/// Every step goes to the front window and returns when the program waits for the user again, also inside a modal
/// window. A control is named by its name or path, its field, or its caption without blanks; a column likewise.
class WindowTest : public FirmTest {
protected:
    ~WindowTest() override;

    /// Anything that may open a window must go through here, not be called from the test itself.
    void run(std::function<void()> action);
    void open(const QString& name, Opening opening = {});
    /// Of the last window that open() opened, once it has closed.
    const Outcome& outcome() const { return outcome_; }
    /// Lets the program run, for what takes time: a timer, an answer from the network.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done);

    /// The newest open window.
    static Window& front();
    /// Empty when none is open.
    static QString frontName();
    /// Also menus, message boxes and other plain Qt dialogs.
    static QWidget& frontWidget();

    // The keyboard

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void alt(char letter) { press(static_cast<Qt::Key>(letter), Qt::AltModifier); }
    /// Chinese comes as from an input method.
    void type(const QString& text);
    /// Each text in place of what its field holds, and Enter. An empty text only passes through.
    template <class... Texts>
    void enter(const Texts&... texts)
    {
        (enterOne(texts), ...);
    }
    /// Enter, at most `presses` times, until `field` has the focus; whether it has it then.
    [[nodiscard]] bool enterUntil(const QString& field, int presses = 10);
    /// In a record made anew after the one in hand is undone, `field` entered by a click is typed over with `typed`,
    /// whatever the record filled it with; left and entered again, it keeps what was typed, and typing goes on
    /// behind it.
    void expectTypedOverOnClick(const QString& field, const QString& typed);

    // The mouse

    /// "taxmark/內含" is an option of a group.
    void click(const QString& control);
    void rightClick(const QString& control);
    void doubleClick(const QString& control);
    /// Clicks into the field and replaces its text. The field is not left.
    void fill(const QString& control, const QString& text);
    /// Opens a drop-down list and takes the entry that begins so.
    void choose(const QString& control, const QString& entry);
    /// In the menu that is open.
    void chooseFromMenu(const QString& entry);

    /// Rows count from 0. The grid is the window's first unless named.
    void clickCell(int row, const QString& column, const QString& grid = {});
    void rightClickCell(int row, const QString& column, const QString& grid = {});
    void doubleClickCell(int row, const QString& column, const QString& grid = {});
    void fillCell(int row, const QString& column, const QString& text, const QString& grid = {});

    // The eyes

    static Control& control(const QString& name);
    static QString text(const QString& control);
    static bool isShown(const QString& control);
    static bool isEnabled(const QString& control);
    static bool isEditable(const QString& control);
    /// The field of the control that has the focus, or its name when it has none; empty when none has it.
    static QString focused();
    /// The names of a bar's buttons that are shown and enabled.
    static QStringList usableButtons(const QString& bar);
    static QString cell(int row, const QString& column, const QString& grid = {});
    /// Those columns of every row of a grid or list: {"A|10", "B|-2"}.
    static QStringList rows(const QStringList& columns, const QString& grid = {});
    static QStringList headings(const QString& grid = {});

private:
    enum class Gesture { Click, RightClick, DoubleClick };
    void enterOne(const QString& text);
    void replaceText(const QString& text);
    void mouse(Gesture gesture, QWidget* widget, QPoint place);
    void mouse(Gesture gesture, const QString& control);
    void mouse(Gesture gesture, int row, const QString& column, const QString& grid);

    EventFiber program_;
    Outcome outcome_;
};

} // namespace zf::test
