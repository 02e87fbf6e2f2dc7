#include "admin/maintenance/commands.h"
#include "core/files.h"
#include "support/firm.h"

namespace zf::test {
namespace {

/// A header of 97 bytes, records of 2, and the end-of-file byte.
QByteArray tableFile(char type, const char* countInHex, int records)
{
    const QByteArray header = type + QByteArray::fromHex(QByteArray("180518") + countInHex + "6100" + "0200");
    return header.leftJustified(97, 0) + QByteArray(2 * records, ' ') + '\x1a';
}

class HeaderRepair : public FirmTest {
protected:
    HeaderRepair() { registerMaintenanceProcedures(); }

    static Value run(const QString& command) { return ScriptHost().run(command); }
};

TEST_F(HeaderRepair, MendsWhatItShouldAndNothingElse)
{
    const QByteArray sound = tableFile(0x30, "0c000000", 12);
    const QByteArray database = readFile(path("data/rc.db"));
    const auto memo = [](const char* header, int size) { return QByteArray::fromHex(header).leftJustified(size, 'm'); };
    const struct {
        QString procedure;
        QByteArray before;
        int result;
        QByteArray after = before;
    } cases[] = {
        {"UFIXDBF", tableFile(0x30, "0a000000", 12), 48, sound},
        {"UFIXDBF", sound, 0},
        {"UFIXDBF", tableFile(0x31, "00000000", 70'000), 49, tableFile(0x31, "70110100", 70'000)},
        {"UFIXDBF", sound.left(64), -11},
        {"UFIXDBF", tableFile(0x07, "0a000000", 12), -12},
        {"UFIXDBF", sound.left(90), -13},
        {"UFIXDBF", QByteArray(sound).replace(10, 1, QByteArray(1, 0)), -13},
        {"FixTable", tableFile(0x07, "0a000000", 12), 2, sound},
        {"FixTable", tableFile(0x32, "0c000000", 12), 0},
        {"FixTable", sound.left(90), 1, tableFile(0x30, "00000000", 0).left(90)},
        {"FixTable", database, -2},
        {"UFIXFPT", database, -2},
        {"UFIXFPT", memo("00000001ffff0040", 6400), 0, memo("0000006400000040", 6400)},
        {"UFIXFPT", memo("0000000100000040", 6401), 0, memo("0000006500000040", 6401)},
        {"UFIXFPT", memo("0000000100000000", 600), 0, memo("0000025800000000", 600)},
    };
    for (int number = 0; const auto& [procedure, before, result, after] : cases) {
        SCOPED_TRACE(number++);
        writeFile(path("x.dbf"), before);
        EXPECT_EQ(run(procedure + "('X.DBF')"), result);
        EXPECT_TRUE(readFile(path("x.dbf")) == after);
    }
}

TEST_F(HeaderRepair, KeepsACopyAndTellsWhenAsked)
{
    const QByteArray damaged = tableFile(0x30, "0a000000", 12);
    writeFile(path("data/x.dbf"), damaged);
    TypedCommands().runOn(goods::table, "FixTable('x.dbf', 1, 1)");
    EXPECT_EQ(readFile(path("data/x.FIX")), damaged);
    EXPECT_THAT(notices(), ElementsAre(HasText("檢查文件類型字節"), HasText("已修復")));

    EXPECT_EQ(run("FixTable('x.dbf', 0, 1)"), -2);
    EXPECT_THAT(messages(), ElementsAre("共修覆    1個錯誤,修覆完成", "表格開啟確誤!"));
    EXPECT_FALSE(QFile::exists(path("x.dbf")));
}

TEST_F(HeaderRepair, OrdersBytes)
{
    EXPECT_EQ(run("Dec2Word(0x4142) + ToMSBLSB(0x434445, 3.9) + ToMSBLSB(0x4647, 'x')"), "BACDEG");
    EXPECT_EQ(run("[Word2Dec('A'), Word2Dec(Dec2Word(65280)), UnMSBLSB('ABC')].join()"), "65,65280,4276803");
}

} // namespace
} // namespace zf::test
