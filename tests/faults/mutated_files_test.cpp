/*
 * Feeds damaged copies of valid files to the program's readers and accepts either a normal return
 * or an Error. Each test builds or loads a seed and hands it to feed() with a reader. feed() first
 * proves that the seed reads, then lets a Mutator spoil a fresh copy for each round, writes it
 * under the same name and times the read. Afterwards the last spoilt copy is still on disk.
 */
#include "core/big5.h"
#include "core/files.h"
#include "data/dbf.h"
#include "inventory/counts/collector.h"
#include "master/import/import_file.h"
#include "platform/xls_reader.h"
#include "report/export/exports.h"
#include "report/layout/layout_file.h"
#include "services/reports/report_runner.h"
#include "support/files.h"
#include "support/firm.h"

#include <QElapsedTimer>

#include <random>

namespace zf::test {
namespace {

/// Of a valid file, a copy spoilt in a few places, the way a torn copy, a bad sector or another program spoils one.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    QByteArray operator()(QByteArray bytes)
    {
        // Makes one to four edits, each on the result of the one before.
        for (int edit = 0, edits = 1 + below(4); edit < edits; ++edit) {
            // The position may equal the size, which lets insertions append and keeps the bound
            // above zero for an empty file.
            const int at = below(static_cast<int>(bytes.size()) + 1);
            const int length = 1 + below(16);
            switch (below(7)) {
            case 0:
                if (at < bytes.size())
                    bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
                break;
            // The length is given because the leading zero byte would otherwise end the literal at
            // once.
            case 1: bytes.insert(at, 1, pick(QByteArray("\x00\xFF\x7F\x80\"{}[],:\n\r\t<>&9-.", 20))); break;
            case 2: bytes.remove(at, length); break;
            // Repeats a piece of the file elsewhere, so that well-formed parts turn up twice or
            // out of place.
            case 3: bytes.insert(at, bytes.mid(below(static_cast<int>(bytes.size()) + 1), length)); break;
            case 4: bytes.truncate(at); break;
            case 5: {
                // Sizes and counts are where readers trust a file most.
                static const quint32 extremes[] = {0, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFF, 0x10000};
                const quint32 value = extremes[below(std::size(extremes))];
                // Takes the first one to four bytes as they lie in memory: on a little-endian
                // machine three bytes of 0x10000 are 00 00 01.
                const QByteArray word(reinterpret_cast<const char*>(&value), 1 + below(4));
                // Overwrites in place, so later bytes keep their offsets; at the very end it
                // lengthens the file.
                bytes.replace(at, word.size(), word);
                break;
            }
            case 6: bytes.replace(at, length, QByteArray(length, pick("09 ."))); break;
            }
        }
        return bytes;
    }

private:
    // Gives 0 to bound - 1; the bound must not be zero.
    int below(size_t bound) { return static_cast<int>(random_() % bound); }
    char pick(const QByteArray& from) { return from[below(from.size())]; }

    std::mt19937 random_;
};

class MutatedFiles : public FirmTest {
protected:
    /// Feeds mutated copies of `seed`, written to `name`, to `reader`. Each must read or give an Error, in good time.
    void feed(const QString& name, const QByteArray& seed, const std::function<void(const QString& path)>& reader,
              int copies = 400)
    {
        const QString file = path(name);
        writeFile(file, seed);
        // Were the seed itself refused, every copy could be refused for the same reason and the
        // test would prove nothing.
        ASSERT_NO_THROW(reader(file)) << "the seed itself must read";

        // The name seeds the generator, which gives each file its own series of edits.
        Mutator mutate(qHash(name));
        for (int copy = 0; copy < copies; ++copy) {
            // The seed is passed by value and stays intact, so damage does not pile up from copy
            // to copy; only the generator moves on.
            const QByteArray bytes = mutate(seed);
            writeFile(file, bytes);
            QElapsedTimer timer;
            timer.start();
            try {
                reader(file);
            } catch (const Error&) {
            } catch (const std::exception& other) {
                ADD_FAILURE() << name.toStdString() << " copy " << copy << ": " << other.what();
            }
            // In milliseconds, for the reader alone: the timer starts after the file is written.
            EXPECT_LT(timer.elapsed(), 5000) << name.toStdString() << " copy " << copy << " nearly hung";
        }
    }

    static CollectorLayout collector()
    {
        // Start column, counted from 1, and width: the goods take columns 1 to 13, the quantity 14
        // to 19 and the warehouse 20 to 21.
        return {.goods = {true, 1, 13}, .quantity = {true, 14, 6}, .warehouse = {true, 20, 2}};
    }
};

TEST_F(MutatedFiles, SettingsGiveAnErrorOrReadWhole)
{
    const QByteArray seed = readFile(path(Settings::fileName));
    makeFolder(path("other"));
    // Settings::read() takes a folder, so the copies get one of their own and the firm's settings
    // file is not overwritten.
    feed("other/sysinit.ovl", seed, [](const QString& file) { Settings::read(QFileInfo(file).path()); });
}

TEST_F(MutatedFiles, LayoutsAndPortableReports)
{
    const QByteArray layout = R"({"extends": "list", "title": "銷貨明細", "rowsPerPage": 3, "columns": [
        {"title": "貨號", "field": "goodno", "width": 20},
        {"title": "數量", "field": "tradeqty * 2", "mask": "qty", "total": true}],
        "groups": [{"by": "goodno", "header": "貨品:{goodno}"}]})";
    Records rows(opitem::table);
    for (int number = 1; number <= 4; ++number)
        rows.append().set(opitem::goodno, "G" + QString::number(number)).set(opitem::tradeqty, number);

    // The reader ignores the path, since layOut() is given the layout's name, "fuzzed".
    feed("rpt/fuzzed.json", layout, [&](const QString&) { layOut({"fuzzed", rows, {}}); });

    // feed() left a spoilt layout behind, so the good one is put back before the document is laid
    // out.
    writeFile(path("rpt/fuzzed.json"), layout);
    const report::Document document = layOut({"fuzzed", rows, {}});
    for (const QString name : {"seed.zfr", "seed.xml"}) {
        report::exportPortable(document, path(name));
        feed(name, readFile(path(name)), [](const QString& file) { report::openPortable(file); });
    }
}

TEST_F(MutatedFiles, ImportsOfTextCsvAndXls)
{
    const std::vector<Field> fields{goods::goodno, goods::goodname, goods::listprice, goods::datadate};
    // The second bytes of 許, 功 and 蓋 in Big5 are backslashes, a classic trap for byte-wise
    // parsers. The second line stops after 60 columns, without price or date, and a DOS
    // end-of-file mark follows.
    const QByteArray text = big5::encode(big5::padRight("A1", 20) + big5::padRight("許功蓋上衣", 40) +
                                         "       12.500020240305\r\n" + big5::padRight("B2", 60) + "\r\n\x1A");
    // Covers a doubled quote, commas inside quotes, a thousands separator and empty last fields.
    const QByteArray csv =
        big5::encode(u"貨號,品名,售價,日期\r\nA1,\"5\"\" 寬,黑\",\"1,200\",2024/3/5\r\nB2,短襪,,\r\n");
    const struct {
        ImportFormat format;
        QString name;
        QByteArray seed;
    } files[] = {
        {ImportFormat::Text, "goods.txt", text},
        {ImportFormat::Csv, "goods.csv", csv},
        {ImportFormat::Xls, "goods.xls", readFile(fixturePath("master/files/goods.xls"))},
    };
    for (const auto& [format, name, seed] : files)
        feed(name, seed, [&](const QString& file) { readImportFile(file, format, fields); });
}

TEST_F(MutatedFiles, DbfFilesWithAndWithoutMemos)
{
    feed("rall1.dbf", readFile(fixturePath("master/files/rall1.dbf")), [](const QString& file) { readDbf(file); });

    const Field code{"code", type::text(8)};
    const Field quantity{"qty", type::decimal(8, 2)};
    Records rows(Shape({code, quantity}));
    rows.append().set(code, "A1").set(quantity, 12);
    writeDbf(path("plain.dbf"), rows);
    // The same file as one with a memo field would be: the version that says so, the second field a memo.
    QByteArray withMemo = readFile(path("plain.dbf"));
    withMemo[0] = '\x83';
    // Byte 75: past the 32-byte header and the first field's 32-byte descriptor, byte 11 of the
    // second descriptor is its type.
    withMemo[32 + 32 + 11] = 'M';
    // Memo text is kept in 512-byte blocks; the first is the header, so the text starts at block 1
    // and ends with two 0x1A bytes.
    writeFile(path("memo.dbt"), QByteArray(512, '\0') + "備註\x1A\x1A");
    feed("memo.dbf", withMemo, [](const QString& file) { readDbf(file); });
}

TEST_F(MutatedFiles, CollectorFiles)
{
    // The last line has a short code and a decimal quantity, padded with spaces to the same
    // columns.
    const QByteArray seed = "4710001      000012W1\r\n4710002      000003W2\r\nA            1.5   W1\r\n";
    feed("reading.txt", seed, [](const QString& file) { readCollectorFile(collector(), file); });
}

} // namespace
} // namespace zf::test
