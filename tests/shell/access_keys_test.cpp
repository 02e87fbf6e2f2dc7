/*
 * Opens the registered windows one after another on a sample firm and looks for letters that two
 * visible buttons share as their access key. A window that can add is checked a second time after
 * its add button is clicked, since that may change which buttons are shown.
 */
#include "sample/firm.h"
#include "support/clerk.h"

#include <QMap>

namespace zf::test {
namespace {

class AccessKeys : public WindowTest {
protected:
    AccessKeys()
    {
        sample::makeFirm();
        sample::addDocuments();
    }

    /// "Y scmdbtn13,cale" for each letter that more than one shown button of the front window carries, whether
    /// enabled or not, since Alt presses only the first.
    static QStringList sharedLetters()
    {
        QMap<char, QStringList> holders;
        for (const auto& control : front().controls()) {
            const auto* button = dynamic_cast<const Button*>(control.get());
            // An access key of 0 means the button has none; without this test such buttons would
            // all count as sharing one.
            if (button && button->accessKey() != 0 && button->isVisible() && front().isPlaced(*button->widget()))
                holders[button->accessKey()] << button->name();
        }
        QStringList shared;
        for (const auto& [letter, names] : holders.asKeyValueRange()) {
            if (names.size() > 1)
                shared << QChar(letter) + QString(' ') + names.join(',');
        }
        return shared;
    }
};

TEST_F(AccessKeys, NoTwoButtonsOfAWindowShareOneAsItOpensOrWhileANewRecordIsTypedIn)
{
    for (const QString& name : registeredWindows()) {
        SCOPED_TRACE(name.toStdString());
        open(name, sampleOpening(name));
        ASSERT_EQ(frontName(), name);
        EXPECT_THAT(sharedLetters(), IsEmpty());
        if (front().findControl("addbtn") && isEnabled("addbtn")) {
            click("addbtn");
            EXPECT_THAT(sharedLetters(), IsEmpty()) << "typing";
        }
        // One finish may bring another window to the front, so closing goes on until none is left
        // for the next round to meet.
        while (!frontName().isEmpty())
            run([] { front().finish(); });
    }
}

} // namespace
} // namespace zf::test
