#pragma once

#include "framework/controls/input.h"

namespace zf {

/// The entries of a drop-down list, read whenever it is entered.
class Choices {
public:
    struct Choice {
        Value value;
        QString description;
    };
    using List = std::vector<Choice>;

    /// Every row of the code's table, in the order of the code or of `order`. Any other code can be typed.
    static Choices ofTable(const Field& code, const Field& description = {}, const Field& order = {});
    /// Captions that stand for 1, 2, 3 …
    static Choices numbered(const QStringList& captions);
    /// Only these; the control shows the descriptions.
    static Choices fixed(List list);
    static Choices computed(std::function<List()> read, bool typable);

    std::function<List()> read;
    bool typable = false;
};

// The kinds of input. Windows and grids make them through their own functions of nearly the same names.

std::unique_ptr<Input> makeLine(Window& window, const QString& name, const QString& caption, Binding binding,
                                Control* whole = nullptr);
std::unique_ptr<Input> makeMemo(Window& window, const QString& name, const QString& caption, Binding binding,
                                int lines);
std::unique_ptr<Input> makeCombo(Window& window, const QString& name, const QString& caption, Binding binding,
                                 Choices choices, Control* whole = nullptr);
std::unique_ptr<Input> makeCheckBox(Window& window, const QString& name, const QString& caption, Binding binding,
                                    Control* whole = nullptr);
std::unique_ptr<Input> makeOptions(Window& window, const QString& name, const QString& caption, Binding binding,
                                   const QStringList& options, int across, const QStringList& notes = {});
std::unique_ptr<Input> makeSpinner(Window& window, const QString& name, const QString& caption, Binding binding,
                                   int lowest, int highest);
std::unique_ptr<Input> makeListBox(Window& window, const QString& name, const QString& caption, Binding binding,
                                   Choices choices);
std::unique_ptr<Input> makeSlider(Window& window, const QString& name, Binding binding, int lowest, int highest,
                                  Control* whole);

/// Grounds a spin box or a drop-down as the style sheet grounds a line, which it cannot do for them.
void showTakesTyping(QWidget& box, bool takes);

/// Pixels for so many digits of the widget's font.
int widthOfDigits(const QWidget& widget, int digits);

} // namespace zf
