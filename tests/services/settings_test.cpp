/*
 * Checks how yes/no parameters read their stored character, first by writing and reading a
 * settings object in a temporary folder, then by searching the program's own sources. The search
 * guards a rule the compiler cannot: a switch of several values must not be tested against '0'
 * here and '1' there.
 */
#include "core/files.h"
#include "services/settings/settings.h"
#include "support/files.h"
#include "support/testing.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <set>

namespace zf::test {
namespace {

TEST(YesNoSwitches, EachReadsABlankAndAStrayCharacterAsItsDeclarationSays)
{
    QTemporaryDir folder;
    Settings settings = Settings::first(folder.path());
    const struct {
        const YesNo& parameter;
        QString stored;
        bool on;
    } cases[] = {
        {param::loginRequired, "1", true},     {param::loginRequired, "0", false},
        {param::loginRequired, " ", false},    {param::operationLog, "1", true},
        {param::operationLog, "0", false},     {param::operationLog, " ", true},
        {param::typedTax, "1", true},          {param::typedTax, " ", true},
        {param::hideExportButton, "!", true},  {param::hideExportButton, "1", false},
        {param::hideExportButton, " ", false},
    };
    for (const auto& [parameter, stored, on] : cases) {
        // The character is written by its position and not through set(), which takes a bool and
        // so could not store a blank.
        settings.write(parameter.string, parameter.position, 1, stored);
        EXPECT_EQ(settings.on(parameter), on) << parameter.name << " '" << stored.toStdString() << "'";
    }
    for (const YesNo& parameter : {param::loginRequired, param::operationLog, param::hideExportButton}) {
        for (const bool on : {true, false}) {
            settings.set(parameter, on);
            EXPECT_EQ(settings.on(parameter), on) << parameter.name;
        }
    }
    settings.set(param::hideExportButton, true);
    // This switch is on as "!", which is why the table above expects "1" to read as off.
    EXPECT_EQ(settings.read('1', param::hideExportButton.position, 1), "!");
}

// A yes/no switch cannot be read raw at all; a switch of several values can, and one that is compared with '0' in one
// place and with '1' in another reads a blank both ways.
TEST(YesNoSwitches, NoSwitchIsComparedWithBothZeroAndOne)
{
    // Captures the parameter's name, without param::, and the character it is compared with:
    // flag(param::slipLayout) == '0' gives slipLayout and 0.
    const QRegularExpression comparison(R"(flag\((?:param::)?(\w+)\)\s*(?:[=!]=|[<>]=?)\s*'(.)')");
    std::map<QString, std::set<QChar>> compared;
    for (const QString folder : {"src", "tools"}) {
        QDirIterator files(fixturePath("../" + folder), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString text = QString::fromUtf8(readFile(files.next()));
            for (const QRegularExpressionMatch& found : comparison.globalMatch(text))
                compared[found.captured(1)].insert(found.captured(2)[0]);
        }
    }
    // Without this check a wrong folder would yield no comparisons, and the empty list below would
    // pass for a good result.
    ASSERT_TRUE(compared.contains("slipLayout")) << "the sources were not found";
    QStringList bothWays;
    for (const auto& [name, characters] : compared) {
        if (characters.contains('0') && characters.contains('1'))
            bothWays.append(name);
    }
    EXPECT_THAT(bothWays, IsEmpty());
}

} // namespace
} // namespace zf::test
