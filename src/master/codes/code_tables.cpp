/*
 * Registers the windows that maintain the small code tables, and the lists from which other
 * windows pick a code. Each window is a description handed to `registerWindow` under a name: a
 * `CodeTable` is edited in a grid, a `PickList` or `ResultList` yields a chosen row. The column
 * callbacks work on the grid they are given, so they hold layout and per-row behaviour but no data
 * of their own.
 */
#include "core/mask.h"
#include "framework/finders/finders.h"
#include "framework/table_editor.h"
#include "master/choices.h"
#include "master/shapes/criteria.h"
#include "master/windows.h"
#include "schema/views.h"

namespace zf {
namespace {

// `choices::goodsKinds()` reads the same two fields, so this grid supplies the drop-down of goods
// kinds.
void registerGoodsKinds()
{
    registerWindow(CodeTable{
        .name = "gkind",
        .caption = "產品類別建立系統",
        .view = views::gkind_v,
        .columns =
            [](Grid& grid) {
                grid.column("項次", gkind::line_no);
                grid.column("類 別 名 稱", gkind::kindno);
            },
        .required = {gkind::kindno},
        .helpTopic = "CH06",
    });
}

// The editor and the pick list read different views, so a column added to one has to be looked for
// in the other's view as well.
void registerWarehouses()
{
    registerWindow(CodeTable{
        .name = "stock",
        .caption = "庫別資料建立",
        .view = views::stock_v,
        .columns =
            [](Grid& grid) {
                grid.column("庫別代號", stock::stno);
                grid.column("庫   別   名   稱", stock::stname);
            },
        .required = {stock::stno},
        .helpTopic = "CH08",
    });
    registerWindow(PickList{
        .name = "seekstock",
        .caption = "庫別選擇視窗",
        .view = views::stock_sv,
        .columns = {{"庫別代號", stock::stno}, {"庫別名稱", stock::stname}},
    });
}

void registerCurrencies()
{
    registerWindow(CodeTable{
        .name = "curtype",
        .caption = "幣別資料建立",
        .view = views::cur_v,
        .columns =
            [](Grid& grid) {
                grid.column("幣別代號", currency::curtype);
                // Five digits before the point and four after it, so the highest rate that fits is
                // 99999.9999.
                grid.column("匯        率", currency::exrate).mask("99999.9999");
                grid.column("幣別名稱", currency::curname);
                grid.column("更新日期", currency::datadate).readOnly();
            },
        .required = {currency::curtype},
        .helpTopic = "CH09",
    });
}

// Only the code is required. A representative may be saved without a name, and the drop-down and
// pick list then have just the code to show.
void registerRepresentatives()
{
    registerWindow(CodeTable{
        .name = "sales",
        .caption = "業務員資料建立",
        .view = views::sales_v,
        .columns =
            [](Grid& grid) {
                grid.column("業務代號", sales::salesno);
                grid.column("業 務 名 稱", sales::salesname);
            },
        .required = {sales::salesno},
        .helpTopic = "CH07",
    });
    registerWindow(PickList{
        .name = "seeksales",
        .caption = "業務選擇視窗",
        .view = views::sales_sv,
        .columns = {{"業務代號", sales::salesno}, {"業務名稱", sales::salesname}},
    });
}

// A unit has no code besides its text. The conversions below refer to it by that text, so a
// renamed unit no longer matches the conversions entered under the old one.
void registerUnits()
{
    registerWindow(CodeTable{
        .name = "gunit",
        .caption = "產品單位建立系統",
        .view = views::gunit_v,
        .columns =
            [](Grid& grid) {
                grid.column("項次", gunit::line_no);
                grid.column("單 位 名 稱", gunit::unit).width(12);
            },
        .required = {gunit::unit},
        .helpTopic = "",
    });
    registerWindow(PickList{
        .name = "seekgunit",
        .caption = "單位基本資料查詢視窗",
        .view = views::gunit_sv,
        .columns = {{"單位名稱", gunit::unit}},
    });
}

// Fills a column with the same sign on each row. It takes a record because a computed column is
// given as a function of its row.
QString equalsSign(const Record&)
{
    return "=";
}

// A row reads as an equation: with `pquan2` 1, `punit1` 箱, `pquan1` 12 and `unit` 個 it says that 1
// 箱 sold is 12 個 in stock. `conversionFactor` divides the quantities in that sense, so swapping
// the two columns would invert the factors.
void registerUnitConversions()
{
    registerWindow(CodeTable{
        .name = "unitchg",
        .caption = "產品單位換算建立系統",
        .view = views::unitchg_v,
        .columns =
            [](Grid& grid) {
                grid.lineNumberColumn("項次", unitchg::line_no);
                grid.column("銷貨值", unitchg::pquan2);
                // Both unit columns offer the same list, the one kept in the `gunit` window.
                grid.comboColumn("銷貨單位", unitchg::punit1, choices::units());
                grid.column("*", &equalsSign).width(2);
                grid.column("庫存值", unitchg::pquan1);
                grid.comboColumn("庫存單位", unitchg::unit, choices::units());
            },
        .required = {unitchg::punit1, unitchg::unit},
        .helpTopic = "",
    });

    // Both get the conversions of one stock unit, and end with the chosen row.
    registerWindow(
        ResultList{
            .name = "lookunitchg",
            .caption = "單位換算瀏覽視窗",
            .columns = {{"銷貨單位", unitchg::punit1}, {"子換算值", unitchg::pquan1}, {"母換算值", unitchg::pquan2}},
            .result = unitchg::punit1,
        },
        sampleListing(unitchg::table));
    // Shows the same rows laid out as the equation of the editor. Quitting is set to count as a
    // cancellation here, which the list above leaves at its default.
    registerWindow(
        ResultList{
            .name = "lookunchg",
            .caption = "換算單位資料轉帳瀏覽視窗",
            .columns = {{"銷貨值", unitchg::pquan2},
                        {"銷貨單位", unitchg::punit1},
                        {"*", &equalsSign, {}, 2},
                        {"庫存值", unitchg::pquan1},
                        {"庫存單位", unitchg::unit}},
            .result = unitchg::punit1,
            .onQuit = Outcome::Kind::Cancelled,
        },
        sampleListing(unitchg::table));
}

void registerPhrases()
{
    registerWindow(CodeTable{
        .name = "phrase",
        .caption = "片語資料建立",
        .view = views::phrase_v,
        .columns =
            [](Grid& grid) {
                Cursor& rows = grid.cursor();
                // The number comes from the row's position when the field is entered: position 0
                // gives 00001, position 11 gives 00012. The handler keeps a reference to the
                // grid's cursor, so it must not outlive the grid.
                grid.column("項次", phrase::phraseno).onEntered([&rows] {
                    rows.current().fill(phrase::phraseno, zeroPadded(rows.position() + 1, 5));
                });
                grid.column("片      語       內        容", phrase::phrasename).width(phrase::phrasename.type.width);
            },
        .required = {phrase::phrasename},
    });
    registerWindow(PickList{
        .name = "seekphra",
        .caption = "片語選擇視窗",
        .view = views::phrase_sv,
        .columns = {{"片  語  內  容", phrase::phrasename, {}, phrase::phrasename.type.width},
                    {"代號", phrase::phraseno}},
    });
}

} // namespace

// The functions above are local to this file, so a new code table gets its window only once its
// function is called here.
void master::registerCodeTables()
{
    registerGoodsKinds();
    registerWarehouses();
    registerCurrencies();
    registerRepresentatives();
    registerUnits();
    registerUnitConversions();
    registerPhrases();
}

} // namespace zf
