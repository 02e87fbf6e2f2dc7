#include "sample/firm.h"
#include "support/clerk.h"

#include <QApplication>
#include <QCheckBox>
#include <QMap>
#include <QRadioButton>

namespace zf::test {
namespace {

/// Every registered window on the sample firm, as it opens and, where it can add, while a new record is typed in.
class EveryWindow : public WindowTest {
protected:
    EveryWindow()
    {
        sample::makeFirm();
        sample::addDocuments();
    }

    void forEachWindow(const std::function<void()>& look)
    {
        for (const QString& name : registeredWindows()) {
            SCOPED_TRACE(name.toStdString());
            open(name, sampleOpening(name));
            ASSERT_EQ(frontName(), name);
            look();
            if (front().findControl("addbtn") && isEnabled("addbtn")) {
                click("addbtn");
                SCOPED_TRACE("typing");
                look();
            }
            while (!frontName().isEmpty())
                run([] { front().finish(); });
        }
    }

    /// "Y scmdbtn13,cale" for each letter that more than one shown button of the front window carries, whether
    /// enabled or not, since Alt presses only the first.
    static QStringList sharedLetters()
    {
        QMap<char, QStringList> holders;
        for (const auto& control : front().controls()) {
            const auto* button = dynamic_cast<const Button*>(control.get());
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

    /// The options and tick boxes of the front window that look the same with the focus as without it.
    QStringList unseenFocus()
    {
        QStringList unseen;
        for (const auto& control : front().controls()) {
            QWidget* widget = control->widget();
            const bool ticks = qobject_cast<QCheckBox*>(widget) || widget->findChild<QRadioButton*>();
            if (!ticks || !widget->isVisibleTo(&front()) || !control->canTakeFocus())
                continue;
            run([&] { control->focus(); });
            QWidget* focused = QApplication::focusWidget();
            if (!focused || (focused != widget && !widget->isAncestorOf(focused))) {
                unseen << control->name() + " took no focus";
                continue;
            }
            const QImage with = focused->grab().toImage();
            run([&] { focused->clearFocus(); });
            if (focused->grab().toImage() == with)
                unseen << control->name();
        }
        return unseen;
    }
};

TEST_F(EveryWindow, NoTwoButtonsShareAnAccessKey)
{
    forEachWindow([] { EXPECT_THAT(sharedLetters(), IsEmpty()); });
}

TEST_F(EveryWindow, TheFocusShowsOnEveryOptionAndTickBox)
{
    forEachWindow([this] { EXPECT_THAT(unseenFocus(), IsEmpty()); });
}

} // namespace
} // namespace zf::test
