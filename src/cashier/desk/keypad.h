#pragma once

#include "framework/window.h"

namespace zf::cashier {

class Keypad;

/// A key of a touch keypad and what it does to the field the keypad serves.
struct Key {
    /// The button's object name.
    QString name;
    QString caption;
    std::function<void(Keypad&)> press;
};

/// Keys laid out so many to a row.
struct KeySet {
    std::vector<Key> keys;
    int across = 3;
};

/// 7 8 9 / 4 5 6 / 1 2 3 / 0, each appended to the trimmed text.
KeySet digitKeys();
/// "Backspace": the last character of the trimmed text goes.
KeySet backspaceKey();
/// "+5" to "+1000": the text's value plus so much, as a whole number.
KeySet amountSteps();
/// A to Z, "(", ")", ".", and "CAPS", which turns the letters between capitals and small ones.
KeySet letterKeys();
/// One letter key that "A+" and "A-" step through the alphabet, also stepping the letter that the text ends in; ":",
/// "." and "－" (a minus) appended, and "←", a backspace.
KeySet steppedLetterKeys();

/// A touch keypad: buttons that type into the field that last had the focus among those it serves, and give the focus
/// back to it with the cursor at the end, so that the keyboard carries on where the touch left off.
class Keypad {
public:
    Keypad(Window& window, std::vector<KeySet> sets);

    /// The keypad types into it once it has had the focus; the first served is the target at first.
    Keypad& serve(Input& field);

    /// The sets side by side.
    Piece piece() const;

    // For the keys.

    QString text() const;
    void replace(const QString& text);
    void append(const QString& characters) { replace(text().trimmed() + characters); }
    /// An empty text stays empty.
    void backspace();

    bool capitals() const { return capitals_; }
    void toggleCapitals();
    QChar letter() const { return letter_; }
    /// Steps the shown letter, and the capital that the text ends in, by one; nothing at either end of the alphabet.
    void stepLetter(int by);

private:
    void refreshCaptions();

    std::vector<std::pair<KeySet, std::vector<Button*>>> sets_;
    Input* target_ = nullptr;
    bool capitals_ = true;
    QChar letter_ = 'A';
};

} // namespace zf::cashier
