/*
 * Clicks order buttons and checks that each runs the program file named after its trimmed code
 * plus _click, or gives a message when that fails.
 */
#include "support/firm.h"

#include "touch/orders/program_button.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gmock/gmock.h>

namespace zf::test {
namespace {

using testing::ElementsAre;

class ProgramButtonTest : public FirmTest {
protected:
    void writeProgram(const QString& name, const QByteArray& source)
    {
        QDir().mkpath(path("prg"));
        QFile file(path("prg/" + name + ".prg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(source);
    }
};

TEST_F(ProgramButtonTest, EachButtonRunsTheProgramOfItsNameOrSaysItIsMissing)
{
    writeProgram("tea_click", "msgbox('S 茶');");
    writeProgram("soup_click", "msgbox('S 湯');");
    writeProgram("broken_click", "noSuchProcedure();");
    touch::ProgramButton tea(" tea ");
    touch::ProgramButton soup("soup");
    // The face shows the other button's word, so the messages prove that the name picks the
    // program, not the text.
    soup.setText("茶");
    QTest::mouseClick(&tea, Qt::LeftButton);
    QTest::mouseClick(&soup, Qt::LeftButton);
    EXPECT_THAT(messages(), ElementsAre("茶", "湯"));

    touch::ProgramButton missing("rice");
    touch::ProgramButton broken("broken");
    QTest::mouseClick(&missing, Qt::LeftButton);
    QTest::mouseClick(&broken, Qt::LeftButton);
    // A program that exists but calls an unknown procedure gets the same message as a missing
    // file.
    EXPECT_THAT(messages(), ElementsAre("程式檔rice_click未建立,請先建立!", "程式檔broken_click未建立,請先建立!"));
    EXPECT_EQ(missing.text(), "Command1");
}

} // namespace
} // namespace zf::test
