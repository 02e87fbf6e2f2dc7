// How long a list of 10,000 rows takes to reach a PDF file, beside what bare QPainter needs for the same texts.
// The first should stay within three times the second.

#include "core/files.h"
#include "report/engine/typeface.h"
#include "report/export/exports.h"
#include "report/layout/layout_file.h"
#include "schema/tables.h"
#include "services/installation.h"
#include "services/look.h"
#include "services/reports/preview/page_view.h"
#include "services/reports/report_runner.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace zf {
namespace {

// Each field must be a column that longList sets. The amount is no column: the layout works it out
// from quantity and price.
constexpr auto layout = R"json({
  "extends": "list",
  "title": "客戶銷貨明細表",
  "columns": [
    {"title": "日期", "field": "tradedate", "width": 20},
    {"title": "單號", "field": "tradeno", "width": 22},
    {"title": "貨品代號", "field": "goodno", "width": 28},
    {"title": "備註", "field": "rem"},
    {"title": "數量", "field": "tradeqty", "width": 16, "mask": "qty", "total": true},
    {"title": "單價", "field": "saleprice", "width": 20, "mask": "price"},
    {"title": "金額", "field": "round(tradeqty * saleprice)", "width": 24, "mask": "amount", "total": true}
  ],
  "groups": [{"by": "ctmno", "header": "客戶:{ctmno}"}]
})json";

// The layout file is written first, under the name that the report carries, so that it is there
// when the report is laid out.
Report longList()
{
    writeFile(report::layoutPath("rpbench"), layout);
    Records rows(opitem::table);
    // Each customer gets 100 rows in succession, so the rows arrive already grouped by ctmno, and
    // five rows share a slip number. Row 250 belongs to C2 and slip S10050, dated 7 September
    // 2024, with 11 pieces of T250-RED-M at 250.5.
    for (int number = 0; number < 10'000; ++number) {
        rows.append()
            .set(opitem::ctmno, QString("C%1").arg(number / 100))
            .set(opitem::tradedate, QDate(2024, 1, 1).addDays(number % 300))
            .set(opitem::tradeno, QString("S%1").arg(10'000 + number / 5))
            .set(opitem::goodno, QString("T%1-RED-M").arg(number % 900))
            .set(opitem::rem, QString("純棉短袖圓領衫 第%1批").arg(number % 50))
            .set(opitem::tradeqty, number % 40 + 1)
            .set(opitem::saleprice, Decimal(number % 2000) + 0.5_d);
    }
    return {"rpbench", rows};
}

void listToPdf(benchmark::State& state)
{
    // Making the rows is not timed; laying them out is, in every pass, together with the export.
    const Report list = longList();
    for (auto _ : state)
        report::exportPdf(layOut(list), report::layoutPath("rpbench") + ".pdf");
    // Laid out once more after the timed loop, just to count the pages.
    state.counters["pages"] = layOut(list).pageCount();
}

void barePainterToPdf(benchmark::State& state)
{
    // Laid out before the loop, so that only the drawing of the same texts is timed.
    const report::Document document = layOut(longList());
    for (auto _ : state) {
        // Made anew in each pass, so opening and finishing the file counts too. The painter is
        // declared after the writer and so ends before it.
        QPdfWriter writer(report::layoutPath("rpbench") + ".bare.pdf");
        QPainter painter(&writer);
        QFont font = report::Typeface::of({}).font();
        font.setPointSize(9);
        painter.setFont(font);
        // Marks are placed in millimetres, and an inch has 25.4: at 1200 dots per inch, 20 mm
        // become about 945 dots.
        const double scale = writer.resolution() / 25.4;
        for (const report::Page& page : document.pages) {
            for (const report::Mark& mark : page.marks)
                painter.drawText(mark.box.bottomLeft() * scale, mark.text);
            writer.newPage();
        }
    }
}

void turnPreviewPage(benchmark::State& state)
{
    const report::Document document = layOut(longList());
    PageView view;
    view.resize(1366, 700);
    view.setDocument(document);
    int turns = 0;
    for (auto _ : state) {
        // Page numbers start at 1 and wrap round. With 200 pages, the first turn shows page 2,
        // turn 199 page 200 and turn 200 page 1.
        view.goToPage(++turns % document.pageCount() + 1);
        // Grabbing makes the view paint at once, though it is never shown.
        view.grab();
    }
    state.counters["pagesPaintedPerTurn"] = static_cast<double>(view.pagesPainted()) / turns;
}

BENCHMARK(listToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(barePainterToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(turnPreviewPage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zf

int main(int argc, char** argv)
{
    // Qt reads the platform when the application is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    zf::applyLook(application);
    const QTemporaryDir folder;
    // Declared after the folder, so that it is gone before the folder is deleted.
    const zf::Installation installation(folder.path());
    benchmark::RunSpecifiedBenchmarks();
}
