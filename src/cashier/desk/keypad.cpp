#include "cashier/desk/keypad.h"

#include "core/decimal.h"

namespace zf::cashier {
namespace {

constexpr int widestAmount = 13;

Key typing(const QString& name, const QString& character)
{
    return {name, character, [character](Keypad& pad) { pad.append(character); }};
}

Key amountStep(int step)
{
    return {QString("plus%1").arg(step), QString("+%1").arg(step), [step](Keypad& pad) {
                const Decimal sum = Decimal::leading(pad.text().trimmed()) + Decimal(step);
                pad.replace(sum.rounded().toString(0).left(widestAmount));
            }};
}

QChar shifted(QChar letter, int by)
{
    return QChar(letter.unicode() + by);
}

} // namespace

KeySet digitKeys()
{
    KeySet set;
    for (const char digit : QByteArray("7894561230"))
        set.keys.push_back(typing(QString("key%1").arg(digit), QString(digit)));
    return set;
}

KeySet backspaceKey()
{
    return {{{"backbtn", "Backspace", [](Keypad& pad) { pad.backspace(); }}}, 1};
}

KeySet amountSteps()
{
    KeySet set{.across = 2};
    for (const int step : {5, 10, 50, 100, 500, 1000})
        set.keys.push_back(amountStep(step));
    return set;
}

KeySet letterKeys()
{
    KeySet set{.across = 7};
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QChar capital(letter);
        set.keys.push_back({QString("key%1").arg(capital), capital,
                            [capital](Keypad& pad) { pad.append(pad.capitals() ? capital : capital.toLower()); }});
    }
    set.keys.push_back(typing("keyopen", "("));
    set.keys.push_back(typing("keyclose", ")"));
    set.keys.push_back(typing("keypoint", "."));
    set.keys.push_back({"capsbtn", "CAPS", [](Keypad& pad) { pad.toggleCapitals(); }});
    return set;
}

KeySet steppedLetterKeys()
{
    return {{{"keyletter", "A", [](Keypad& pad) { pad.append(pad.letter()); }},
             {"nextletter", "A+", [](Keypad& pad) { pad.stepLetter(1); }},
             {"lastletter", "A-", [](Keypad& pad) { pad.stepLetter(-1); }},
             typing("keycolon", ":"),
             typing("keypoint", "."),
             {"keyminus", "－", [](Keypad& pad) { pad.append("-"); }},
             {"backbtn", "←", [](Keypad& pad) { pad.backspace(); }}},
            3};
}

Keypad::Keypad(Window& window, std::vector<KeySet> sets)
{
    for (KeySet& set : sets) {
        std::vector<Button*> buttons;
        for (const Key& key : set.keys) {
            buttons.push_back(&window.button(key.name, key.caption, [this, press = key.press] {
                if (!target_)
                    return;
                press(*this);
                target_->focusAtEnd();
            }));
            // Big enough for a finger.
            buttons.back()->widget()->setMinimumSize(56, 44);
        }
        sets_.emplace_back(std::move(set), std::move(buttons));
    }
}

Keypad& Keypad::serve(Input& field)
{
    if (!target_)
        target_ = &field;
    field.onEntered([this, &field] { target_ = &field; });
    return *this;
}

Piece Keypad::piece() const
{
    Pieces blocks;
    for (const auto& [set, buttons] : sets_) {
        Pieces keys(buttons.begin(), buttons.end());
        blocks.push_back(Form(set.across, keys));
    }
    return Row(blocks);
}

QString Keypad::text() const
{
    return target_ ? target_->text() : QString();
}

void Keypad::replace(const QString& text)
{
    if (target_)
        target_->setValue(text);
}

void Keypad::backspace()
{
    const QString trimmed = text().trimmed();
    replace(trimmed.left(trimmed.size() - 1));
}

void Keypad::toggleCapitals()
{
    capitals_ = !capitals_;
    refreshCaptions();
}

void Keypad::stepLetter(int by)
{
    const QChar end = by > 0 ? 'Z' : 'A';
    const QString trimmed = text().trimmed();
    const QChar last = trimmed.isEmpty() ? QChar() : trimmed.back();
    if (last < 'A' || last > 'Z' || last == end)
        return;
    letter_ = shifted(last, by);
    replace(trimmed.chopped(1) + letter_);
    refreshCaptions();
}

void Keypad::refreshCaptions()
{
    for (const auto& [set, buttons] : sets_) {
        for (Button* button : buttons) {
            const QString& caption = button->caption();
            if (button->name() == "keyletter")
                button->setCaption(letter_);
            else if (caption.size() == 1 && caption.at(0).isLetter())
                button->setCaption(capitals_ ? caption.toUpper() : caption.toLower());
        }
    }
}

} // namespace zf::cashier
