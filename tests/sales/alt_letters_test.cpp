#include "support/trading_firm.h"

#include <QAbstractButton>
#include <QKeySequence>

namespace zf::test {
namespace {

using AltLetters = TradingFirm;

/// The Alt letters that more than one shown button of the window carries.
QStringList sharedLetters(QWidget& window)
{
    QMultiMap<QString, QString> letters;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString letter = QKeySequence::mnemonic(button->text()).toString();
        if (!letter.isEmpty() && button->isVisibleTo(&window))
            letters.insert(letter, button->objectName());
    }
    QStringList shared;
    for (const QString& letter : letters.uniqueKeys()) {
        if (letters.count(letter) > 1)
            shared << letter + ' ' + QStringList(letters.values(letter)).join(',');
    }
    return shared;
}

TEST_F(AltLetters, EachBelongsToOneButtonOfADocumentWindowWhileItIsTypedIn)
{
    for (const char* name :
         {"quot", "output", "output1", "outpback", "prepo", "input", "inpback", "chkstock", "cashin", "cashout"}) {
        open(name);
        alt('A');
        // The sales slip's label print and the calendar both have Y by their Parts.
        const QStringList expected = name == QString("output") ? QStringList{"Alt+Y scmdbtn13,cale"} : QStringList{};
        EXPECT_EQ(sharedLetters(frontWidget()), expected) << name;
        press(Qt::Key_F4);
        alt('C');
    }
}

} // namespace
} // namespace zf::test
