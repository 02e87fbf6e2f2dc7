/*
 * Runs the repair procedures for table and memo files as script commands and compares both the
 * returned number and the bytes of the file afterwards. Test files are built byte by byte with
 * chosen damage, so the mended bytes are known exactly. A negative result means a refusal, which
 * must leave the file as it was.
 */
#include "admin/maintenance/commands.h"
#include "core/files.h"
#include "support/files.h"
#include "support/firm.h"

namespace zf::test {
namespace {

/// A header of 65 bytes with one text field of one character, records of 2, and the end-of-file byte.
QByteArray tableFile(char type, const char* countInHex, int records)
{
    // In order: type, date, record count, header length and record length, the numbers with their
    // low byte first. 4100 is 0x41 = 65, which is 32 for this part, 32 for the field and 1 for the
    // closing 0x0d.
    const QByteArray header = type + QByteArray::fromHex(QByteArray("180518") + countInHex + "4100" + "0200");
    // The name fills 11 bytes and the field length stands at byte 16. A record has 2 bytes: the
    // deletion mark and one character.
    const QByteArray field = QByteArray("CODE").leftJustified(11, 0) + 'C' + QByteArray(4, 0) + '\x01';
    return header.leftJustified(32, 0) + field.leftJustified(32, 0) + '\x0d' + QByteArray(2 * records, ' ') + '\x1a';
}

class HeaderRepair : public FirmTest {
protected:
    // Without this the script host would not know the procedures by name.
    HeaderRepair() { registerMaintenanceProcedures(); }

    static Value run(const QString& command) { return ScriptHost().run(command); }
};

TEST_F(HeaderRepair, MendsWhatItShouldAndNothingElse)
{
    const QByteArray sound = tableFile(0x30, "0c000000", 12);
    const QByteArray database = readFile(path("data/rc.db"));
    const QByteArray shipped = readFile(fixturePath("master/files/rall1.dbf"));
    const QByteArray settingsFile = readFile(path("sysinit.ovl"));
    // Not beside a database, whose next opening would take it for its own.
    const QByteArray journal = QByteArray::fromHex("d9d505f920a163d7").leftJustified(1024, 0);
    // The first four bytes are the next free block and bytes 6 and 7 the block size, high byte
    // first. With blocks of 0x40 = 64 bytes, 6400 bytes make 100 = 0x64, and 6401 are rounded up
    // to 101 = 0x65. A block size of 0 counts single bytes: 600 = 0x258.
    const auto memo = [](const char* header, int size) { return QByteArray::fromHex(header).leftJustified(size, 'm'); };
    const QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("x.dbf");
    // Lies inside the folder but leads out of it, and must be refused like the outside path
    // itself.
    QFile::link(outside, path("link.dbf"));
    const struct {
        QString procedure;
        QByteArray before;
        // UFIXDBF returns the type byte of a table whose count it mended, 0x30 = 48, or 0 if there
        // was nothing to do. FixTable returns how many errors it mended: a wrong type and a wrong
        // count make 2.
        int result;
        // Unchanged unless given. A case that has to name its file passes {} here, which the loop
        // also takes as unchanged.
        QByteArray after = before;
        QString file = "x.dbf";
    } cases[] = {
        {"UFIXDBF", tableFile(0x30, "0a000000", 12), 48, sound},
        {"UFIXDBF", shipped, 0},
        {"FixTable", shipped, 0},
        {"UFIXDBF", sound, 0},
        {"UFIXDBF", tableFile(0x31, "00000000", 70'000), 49, tableFile(0x31, "70110100", 70'000)},
        {"UFIXDBF", sound.left(64), -11},
        {"UFIXDBF", tableFile(0x07, "0a000000", 12), -12},
        {"UFIXDBF", QByteArray(sound).replace(8, 1, "\x61"), -13},
        {"UFIXDBF", QByteArray(sound).replace(10, 1, QByteArray(1, 0)), -13},
        {"UFIXDBF", QByteArray(sound).replace(10, 1, "\x03"), -13},
        {"UFIXDBF", QByteArray(sound).replace(64, 1, " "), -13},
        {"UFIXDBF", sound, -14, sound, outside},
        {"FixTable", tableFile(0x31, "0a000000", 12), 2, sound},
        {"FixTable", tableFile(0x32, "0c000000", 12), 1, sound},
        {"FixTable", tableFile(0x30, "0c000000", 0).left(65), 1, tableFile(0x30, "00000000", 0).left(65)},
        // The type byte is the damage: a table by its fields gets the usual type, whatever byte it had.
        {"FixTable", tableFile(0x07, "0a000000", 12), 2, sound},
        {"FixTable", tableFile(0x00, "0c000000", 12), 1, sound},
        {"FixTable", QByteArray(tableFile(0x07, "0c000000", 12)).replace(10, 1, "\x03"), -12},
        {"FixTable", QByteArray(sound).replace(10, 1, "\x03"), -13},
        {"FixTable", database, -2},
        {"FixTable", settingsFile, -12, settingsFile, "sysinit.ovl"},
        {"FixTable", journal, -12, journal, "data/old.db-journal"},
        {"FixTable", tableFile(0x30, "0a000000", 12), -14, {}, outside},
        {"FixTable", tableFile(0x30, "0a000000", 12), -14, {}, "link.dbf"},
        {"UFIXFPT", database, -2},
        {"UFIXFPT", memo("00000001ffff0040", 6400), 0, memo("0000006400000040", 6400), "x.fpt"},
        {"UFIXFPT", memo("0000000100000040", 6401), 0, memo("0000006500000040", 6401), "y.FPT"},
        {"UFIXFPT", memo("0000000100000000", 600), 0, memo("0000025800000000", 600), "x.dbt"},
        {"UFIXFPT", memo("0000000100000040", 500), -12, {}, "x.fpt"},
        {"UFIXFPT", memo("0000000100000040", 6400), -12},
        {"UFIXFPT", settingsFile, -12, settingsFile, "sysinit.ovl"},
        {"UFIXFPT", journal, -12, journal, "data/old.db-journal"},
        {"UFIXFPT", memo("0000000100000040", 6400), -14, {}, elsewhere.filePath("x.fpt")},
    };
    for (int number = 0; const auto& [procedure, before, result, after, file] : cases) {
        SCOPED_TRACE(number++);
        const QString real = QDir(path()).filePath(file);
        writeFile(real, before);
        // Typed in capitals although the file is x.dbf, so the name must be found whatever its
        // case. Absolute paths stay as they are, since capitals would name another place.
        const QString typed = QDir::isAbsolutePath(file) ? file : file.toUpper();
        EXPECT_EQ(run(procedure + "('" + typed + "')"), result);
        EXPECT_TRUE(readFile(real) == (after.isNull() ? before : after));
    }
    EXPECT_THAT(QDir(path()).entryList({"*.FIX"}), IsEmpty());
}

TEST_F(HeaderRepair, KeepsACopyAndTellsWhenAsked)
{
    const QByteArray damaged = tableFile(0x30, "0a000000", 12);
    writeFile(path("data/x.dbf"), damaged);
    // Run on a table, the bare name is found in the data folder. The same name run by itself
    // further down finds nothing and returns -2.
    TypedCommands().runOn(goods::table, "FixTable('x.dbf', 1, 1)");
    EXPECT_EQ(readFile(path("data/x.FIX")), damaged);
    EXPECT_THAT(notices(), ElementsAre(HasText("檢查文件類型字節"), HasText("已修復")));

    EXPECT_EQ(run("FixTable('x.dbf', 0, 1)"), -2);
    // The first message is left from the repair above: one error, the count of 10 for 12 records.
    EXPECT_THAT(messages(), ElementsAre("共修覆    1個錯誤,修覆完成", "表格開啟確誤!"));
    EXPECT_FALSE(QFile::exists(path("x.dbf")));
}

TEST_F(HeaderRepair, OrdersBytes)
{
    // Dec2Word puts the low byte first, giving BA; ToMSBLSB puts the high byte first, giving CDE.
    // The length 3.9 is cut to 3, and a length that is no number gives one byte, the low one: G.
    EXPECT_EQ(run("Dec2Word(0x4142) + ToMSBLSB(0x434445, 3.9) + ToMSBLSB(0x4647, 'x')"), "BACDEG");
    // A single character is read as the low byte, 65. UnMSBLSB reads the high byte first: 0x414243
    // = 4276803.
    EXPECT_EQ(run("[Word2Dec('A'), Word2Dec(Dec2Word(65280)), UnMSBLSB('ABC')].join()"), "65,65280,4276803");
}

} // namespace
} // namespace zf::test
