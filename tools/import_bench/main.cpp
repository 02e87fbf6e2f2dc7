// Imports 50,000 goods from a CSV file, and fails when that takes more than three times as long as inserting them.

#include "core/big5.h"
#include "core/files.h"
#include "core/mask.h"
#include "master/import/import_file.h"
#include "master/import/importer.h"
#include "schema/master_tables.h"
#include "services/installation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <iostream>

namespace zf {
namespace {

// The goods fill 2,500 whole styles, since one style takes 20 rows.
constexpr int goodsCount = 50'000;
constexpr double allowedRatio = 3;

/// Styles of five colours by four sizes.
std::vector<QStringList> goodsRows()
{
    const QStringList sizes{"S", "M", "L", "XL"};
    const QStringList colours{"WH", "BK", "NV", "RD", "GN"};
    const QStringList colourNames{"白色", "黑色", "深藍", "紅色", "墨綠"};
    std::vector<QStringList> rows;
    // The size changes with each row, the colour after every 4 rows and the style after every 20,
    // so no code comes twice. Row 27 is style 27 / 20 = 1, size 27 % 4 = 3 and colour 27 / 4 % 5 =
    // 1, which gives G00001-BK-XL.
    for (int index = 0; index < goodsCount; ++index) {
        const QString group = "G" + zeroPadded(index / 20, 5);
        const QString size = sizes[index % 4];
        const int colour = index / 4 % 5;
        rows.push_back({group + '-' + colours[colour] + '-' + size, group, size, colours[colour], colourNames[colour]});
    }
    return rows;
}

void insertBare(const std::vector<QStringList>& rows)
{
    // One transaction around all the rows, so that the time is that of the inserts and not of
    // 50,000 commits.
    db().transaction([&] {
        for (const QStringList& row : rows) {
            // The columns stand in the order in which goodsRows fills a row; change both together,
            // and the CSV heading with them.
            db().execute({"INSERT INTO goods (goodno, gitemno, size, colorno, color) VALUES (?, ?, ?, ?, ?)", row[0],
                          row[1], row[2], row[3], row[4]});
        }
    });
}

// Reading and parsing the file counts towards the import's time; writing it does not, as main does
// that beforehand.
void importCsv(const QString& path)
{
    using namespace goods;
    importGroupedGoods(readImportFile(path, ImportFormat::Csv, {goodno, gitemno, goods::size, colorno, color}),
                       KnownCodes::Replace);
}

/// Runs `work` in new installations, and keeps its best time in `seconds`.
void measure(const char* name, const std::function<void()>& work, double& seconds)
{
    // The benchmark runs after measure has returned, so `work` is copied, while `seconds` must
    // outlive the run.
    const auto run = [work, &seconds](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state) {
            const QTemporaryDir folder;
            // The timer starts once the installation stands, so setting it up is not timed, and no
            // pass meets the goods of the one before.
            const Installation installation(folder.path());
            QElapsedTimer timer;
            timer.start();
            work();
            const double taken = static_cast<double>(timer.elapsed()) / 1000;
            state.SetIterationTime(taken);
            // Zero means that no pass has been timed yet. Passes of 1.2, 1.0 and 1.1 seconds leave
            // 1.0.
            seconds = seconds > 0 ? std::min(seconds, taken) : taken;
        }
    };
    benchmark::RegisterBenchmark(name, run)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

} // namespace
} // namespace zf

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);

    const std::vector<QStringList> rows = zf::goodsRows();
    QString csv = "貨品代號,貨組代號,尺寸,顏色代號,顏色名稱\r\n";
    // Joined without quoting, which holds as long as no value contains a comma, a quote or a line
    // break.
    for (const QStringList& row : rows)
        csv += row.join(u',') + "\r\n";
    const QTemporaryDir folder;
    zf::writeFile(folder.filePath("goods.csv"), zf::big5::encode(csv));

    double bare = 0;
    double imported = 0;
    zf::measure(
        "bare inserts", [&] { zf::insertBare(rows); }, bare);
    zf::measure(
        "import", [&] { zf::importCsv(folder.filePath("goods.csv")); }, imported);
    benchmark::RunSpecifiedBenchmarks();

    std::cout << "import / bare inserts: " << imported / bare << '\n';
    return imported <= zf::allowedRatio * bare ? 0 : 1;
}
