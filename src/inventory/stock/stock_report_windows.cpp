/*
 * Six windows gather choices and print stock reports. Each run() reads its inputs, obtains rows by
 * a query here or from functions such as movementList() and movementSummary(), and hands over a
 * layout name, the rows and the variables for it. Option inputs count from 1 and are clamped where
 * they are cast to an enumeration, so the order of their captions must follow that enumeration.
 * All but the movement summary show a message and stop when no rows are found to begin with.
 */
#include "core/big5.h"
#include "core/clock.h"
#include "framework/report_window.h"
#include "inventory/stock/stock_reports.h"
#include "inventory/windows.h"
#include "master/choices.h"
#include "master/lookups.h"
#include "trade/printing/print_rows.h"

namespace zf {
namespace {

// Taken by value, so a braced list can be passed straight in and returned with the three decimal
// counts added.
ReportVariables withDecimals(ReportVariables variables)
{
    variables.insert({{"cQtydec", quantityDecimals()}, {"cPridec", priceDecimals()}, {"cAmodec", amountDecimals()}});
    return variables;
}

/// Says so and prints nothing when there are no rows.
void runUnlessEmpty(const Report& report, const Output& output, const QString& nothing = "W無此資料")
{
    if (report.rows.empty())
        msgbox(nothing);
    else
        runReport(report, output);
}

/// What another window may open the movement list with, beside the goods code as the key.
struct MovementPeriod {
    // Either date may be left invalid; the window then puts the working date in its place and
    // keeps the other.
    QDate from;
    QDate to;
};

class MovementListWindow : public ReportWindow {
public:
    explicit MovementListWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "貨品進出狀況列印", .modal = false})
    {
        // The name is replaced only when the code belongs to a stored item; otherwise the earlier
        // name stays.
        code_.onCheck([this] { return isGoodsCode(); }).onLeft([this] {
            if (const Record found = lookUp(goods::goodno, code_.text()); found.isStored())
                name_.setValue(found[goods::goodname]);
        });
        const auto period = opening.argumentAs<MovementPeriod>();
        period_.startingWith(period.from.isValid() ? period.from : workingDate(),
                             period.to.isValid() ? period.to : workingDate());
        code_.setValue(opening.key);
        name_.setValue(lookUp(goods::goodno, opening.key)[goods::goodname]);
        setBody(Form{{Row{code_, name_}}, {period_}, {Row{warehouse_, Stretch{}}}});
    }

private:
    // Tells whether the code may stay, and may rewrite it on the way. With barcodeInGoodsCell on,
    // the text is tried as a barcode first and replaced by that item's goodno, so a text that is
    // one item's barcode and another's code ends as the former. Empty passes here and is refused
    // by run().
    bool isGoodsCode()
    {
        if (code_.isEmpty())
            return true;
        if (settings().on(param::barcodeInGoodsCell)) {
            if (const Record found = db().first(goods::table, goods::gbarcode == code_.text()); found.isStored()) {
                code_.setValue(found[goods::goodno]);
                return true;
            }
        }
        if (db().exists(goods::goodno, code_.value()))
            return true;
        msgbox("S 資料不存在,請重新輸入");
        return false;
    }

    void run(const Output& output) override
    {
        const QString code = code_.text();
        if (isBlank(code)) {
            msgbox("W貨品代號未輸入!");
            return;
        }
        const QDate from = period_.from.date();
        const QDate to = period_.to.date();
        runUnlessEmpty(
            {.layout = "rpgio",
             .rows = movementList(code, from, to, warehouse_.text()),
             .variables = withDecimals({{"lcGoodno", code},
                                        {"lcGoodname", big5::left(lookUp(goods::goodno, code)[goods::goodname], 20)},
                                        {"xBeginno", from},
                                        {"xEndno", to},
                                        {"lcStockno", warehouse_.text()}})},
            output);
    }

    Input& code_ = input("getkey1", "貨品代號", goods::goodno.type).lookUp(lookups::goods).anyCode();
    Input& name_ = input("getkey2", "貨品名稱", goods::goodname.type).readOnly();
    Range& period_ = valueRange("查詢期間 從", type::date);
    Input& warehouse_ = combo("combo1", "庫        別", stock::stno.type, Choices::ofTable(stock::stno, stock::stname));
};

// Prints stock by warehouse and goods in one of four layouts: plain, without subtotals, with
// weight, or as a size matrix when the parameter read by bySize() is on.
class WarehouseStockWindow : public ReportWindow {
public:
    explicit WarehouseStockWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "貨品分倉庫存列印", .modal = false})
    {
        // Without the parameter the recount cannot be chosen, and its hidden date stays at today,
        // which the report still gets as dEnddate.
        const bool offersRecount = settings().on(param::dailyStockModule);
        recount_.visible(offersRecount);
        until_.visible(offersRecount).setValue(clock::today());
        until_.enabledWhen([this] { return recount_.isChecked(); });
        // Starts on the third unit, 單 位, and on 停產不印; the values are positions in the option
        // lists.
        unit_.setValue(3);
        printing_.setValue(2);
        // Weight and no-subtotals exclude each other: ticking the weight clears the other box, and
        // the rule below keeps it disabled.
        weight_.onChecked([this] {
            if (weight_.isChecked())
                noSubtotals_.setValue(false);
        });
        noSubtotals_.enabledWhen([this] { return !bySize() && !weight_.isChecked(); });
        weight_.enabledWhen([this] { return !bySize(); });
        setBody(Form{{codes_},
                     {warehouses_},
                     {Row{kind_, Stretch{}}},
                     {unit_},
                     {printing_},
                     {Row{weight_, noSubtotals_, Stretch{}}},
                     {Row{recount_, until_, Stretch{}}}});
    }

private:
    void run(const Output& output) override
    {
        const auto unit = static_cast<UnitKind>(std::clamp(unit_.integer(), 1, 3));
        // dropsZero is true just for the first option of printing_. recountedUntil has a value
        // only when the box is ticked, so the date in until_ alone asks for no recount.
        const WarehouseStock asked{.firstGoods = codes_.from.text(),
                                   .lastGoods = codes_.to.text(),
                                   .firstWarehouse = warehouses_.from.text(),
                                   .lastWarehouse = warehouses_.to.text(),
                                   .kind = kind_.text(),
                                   .unit = unit,
                                   .dropsZero = printing_.integer() == 1,
                                   .recountedUntil =
                                       recount_.isChecked() ? std::optional(until_.date()) : std::nullopt};
        // Takes a WarehouseStock, and so is another overload than the one that nets a
        // MovementQuery.
        Records rows = stockByWarehouse(asked);
        if (rows.empty()) {
            msgbox("W無此資料");
            return;
        }
        // Weight wins over no-subtotals, and the size matrix below replaces either.
        QString layout = weight_.isChecked() ? "rpdgqtyw" : noSubtotals_.isChecked() ? "rpdgqty2" : "rpdgqty";
        // Stays empty unless the rows are folded, and then brings the matrix's own variables into
        // the merge below.
        ReportVariables headings;
        if (bySize()) {
            SizeGrid grid =
                foldBySize(rows, codeSeparator(),
                           {.alsoBy = dgoods::stno, .quantity = goods::quantity, .keepsFirstQuantity = true});
            // The matrix's table has a price column, which stock leaves empty.
            rows = grid.rows.with({opitem::saleprice});
            headings = std::move(grid.variables);
            layout = "rpdgqtycolor";
        }
        // An empty kind travels two ways: padded to 10 in cKindno, and as 全部 in cK.
        ReportVariables variables = withDecimals({{"xBeginno", asked.firstGoods},
                                                  {"xEndno", asked.lastGoods},
                                                  {"xBstno", asked.firstWarehouse},
                                                  {"xEstno", asked.lastWarehouse},
                                                  {"cKindno", big5::padRight(asked.kind, 10)},
                                                  {"dEnddate", until_.date()},
                                                  {"cUnit", unitCaption(unit)},
                                                  {"cK", asked.kind.isEmpty() ? QString("全部") : asked.kind}});
        variables.merge(headings);
        runReport({.layout = layout, .rows = rows, .variables = variables}, output);
    }

    // Asked afresh at each call, by the enabling rules and by run(), so the matrix depends on a
    // setting and not on an input of this window.
    static bool bySize() { return settings().on(param::printWarehouseStockByColour); }

    Range& codes_ = codeRange("貨品代號 從", lookups::goods);
    Range& warehouses_ = codeRange("庫別代號 從", lookups::warehouse);
    Input& kind_ = combo("combo1", "貨品類別", goods::kindno.type, choices::goodsKinds());
    Input& unit_ = options("opkey1", "單位種類", {"大單位", "中單位", "單 位"});
    Input& printing_ = options("opkey2", "列印方式", {"庫存為零不印", "停產不印"});
    Input& weight_ = checkBox("check1", "列印重量");
    Input& noSubtotals_ = checkBox("check2", "不印小計");
    Input& recount_ = checkBox("check3", "重新計算庫存量");
    Input& until_ = input("getkey1", "計算止日", type::date);
};

class MovementSummaryWindow : public ReportWindow {
public:
    explicit MovementSummaryWindow(const Opening& opening) : ReportWindow(opening, "貨品存貨進銷存明細表")
    {
        const QDate today = workingDate();
        // With date style '0' the period is the whole calendar month of the working date, so a
        // working date of 15 April gives 1 to 30 April. With another style both ends are today by
        // the clock, not the working date.
        if (settings().flag(param::dateStyle) == '0')
            period_.startingWith(QDate(today.year(), today.month(), 1),
                                 QDate(today.year(), today.month(), today.daysInMonth()));
        else
            period_.startingWith(clock::today(), clock::today());
        setBody(Form{{period_}, {codes_}, {zeroRows_}});
    }

private:
    void run(const Output& output) override
    {
        const QDate from = period_.from.date();
        const QDate to = period_.to.date();
        const auto zeroRows = static_cast<ZeroRows>(std::clamp(zeroRows_.integer(), 1, 3));
        // The condition names goodno without a table, for movementSummary() to apply in its own
        // query. BETWEEN takes in both ends, in the order of the big5 collation.
        runReport({.layout = "rpmonthg",
                   .rows = movementSummary(
                       from, to, Sql("goodno COLLATE big5 BETWEEN ? AND ?", codes_.from.value(), codes_.to.value()),
                       zeroRows),
                   .variables = withDecimals({{"ldBdate", from},
                                              {"ldEdate", to},
                                              {"lcBgoodno", codes_.from.text()},
                                              {"lcEgoodno", codes_.to.text()}})},
                  output);
    }

    Range& period_ = valueRange("本期期間 從", type::date);
    Range& codes_ = codeRange("貨品代號 從", lookups::goods);
    Input& zeroRows_ = options("opkey1", "結存為零", {"顯示", "全部為零不顯示", " 本期結存為零不顯示"});
};

// Prints goods with their stored quantity, converted to a chosen unit. The query applies the code
// range and the kind; the other choices are applied afterwards in memory, once the totals are
// taken.
class GoodsStockWindow : public ReportWindow {
public:
    explicit GoodsStockWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "貨品庫存報表列印", .modal = false})
    {
        unit_.setValue(3);
        setBody(Form{{codes_}, {Row{kind_, Stretch{}}}, {unit_}, {zeros_}, {stopped_}, {Row{supplier_, Stretch{}}}});
    }

private:
    void run(const Output& output) override
    {
        const auto unit = static_cast<UnitKind>(std::clamp(unit_.integer(), 1, 3));
        const Sql ofKind = kind_.isEmpty() ? Sql() : goods::kindno == kind_.text();
        // The LEFT JOIN keeps goods whose supplier is missing from sup, with no supname.
        Records rows = db().query("SELECT goods.*, sup.supname FROM goods LEFT JOIN sup ON sup.supno = goods.supno" +
                                  where(codes_.covers(goods::goodno) && ofKind) + "ORDER BY goods.goodno," +
                                  rowIdOf(goods::table));
        if (rows.empty()) {
            msgbox("W無此資料");
            return;
        }
        // The totals count what the choices below drop.
        const Decimal totalCost = rows.sum(goods::cost);
        const Decimal totalPrice = rows.sum(goods::listprice);
        // Converted before the filter, so the test for zero stock sees the quantity in the chosen
        // unit.
        for (Record& row : rows)
            convertToUnit(row, unit);
        const QString supplier = supplier_.text();
        // Answer 2, 否, drops the rows in question; a blank supplier drops none. If all rows go,
        // the report still runs, as the test for emptiness came before.
        rows.removeIf([&](const Record& row) {
            return (zeros_.integer() == 2 && row[goods::quantity].isZero()) ||
                   (stopped_.integer() == 2 && row[goods::stopmark] == 1) ||
                   (!isBlank(supplier) && row[goods::supno] != supplier);
        });
        runReport({.layout = "rpgqty",
                   .rows = rows,
                   .variables = withDecimals({{"xBeginno", codes_.from.text()},
                                              {"xEndno", codes_.to.text()},
                                              {"cKindno", big5::padRight(kind_.text(), 10)},
                                              {"cSupno", supplier},
                                              {"cUnit", unitCaption(unit)},
                                              {"nTotcost", totalCost},
                                              {"nTotprice", totalPrice}})},
                  output);
    }

    Range& codes_ = codeRange("貨品代號 從", lookups::goods);
    Input& kind_ = combo("combo1", "貨品類別", goods::kindno.type, choices::goodsKinds());
    Input& unit_ = options("opkey1", "單位種類", {"大單位", "中單位", "單 位"});
    Input& zeros_ = options("opkey2", "庫存為零是否列印", {"是", "否"});
    Input& stopped_ = options("opkey3", "停產是否列印", {"是", "否"});
    Input& supplier_ = input("getkey1", "主供應商", goods::supno.type).lookUp(lookups::supplier);
};

class StockValueWindow : public ReportWindow {
public:
    explicit StockValueWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "庫存總值明細表", .modal = false})
    {
        setBody(Form{{codes_}, {zeros_}, {layout_}});
    }

private:
    void run(const Output& output) override
    {
        // Tests for a difference from zero, so negative stock is still listed when zero stock is
        // left out.
        const Sql withStock = zeros_.integer() == 2 ? goods::quantity != 0 : Sql();
        // With costRule off, scost is selected under the name cost, so that the layouts read one
        // column whichever cost applies.
        const bool standard = !settings().on(param::costRule);
        const Records rows =
            db().query(Sql("SELECT goodname, unit, quantity,") + (standard ? Sql("scost AS cost") : Sql("cost")) +
                       ", goodno, spec, scost, gitemno, color, size FROM goods" +
                       where(codes_.covers(goods::goodno) && withStock) + "ORDER BY goodno," + rowIdOf(goods::table));
        // Both layouts are given the same columns; the second option, name with specification,
        // picks rpdgtot1.
        runUnlessEmpty(
            {.layout = layout_.integer() == 2 ? "rpdgtot1" : "rpdgtot",
             .rows = rows,
             .variables = withDecimals(
                 {{"cBgoodno", codes_.from.text()}, {"cEgoodno", codes_.to.text()}, {"cCosdec", amountDecimals()}})},
            output, "W無資料");
    }

    Range& codes_ = codeRange("貸品代號 從", lookups::goods);
    Input& zeros_ = options("opkey1", "庫存為零列印", {"是", "否"});
    Input& layout_ = options("opkey2", "列印格式", {"貨品名稱", "貨品名稱+規格"});
};

// Lists goods that fall short of their safety quantity by at least the number entered. With a
// safety quantity of 50 and 30 in stock the shortfall is 20: entering 20 lists the item, 21 leaves
// it out.
class SafetyStockWindow : public ReportWindow {
public:
    explicit SafetyStockWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "貨品安全庫存明細表列印", .modal = false})
    {
        setBody(Form{{codes_}, {Row{shortfall_, Hint{"(0表庫存數小於安全庫存數所有貨品)"}}}});
    }

private:
    void run(const Output& output) override
    {
        const Decimal shortfall = shortfall_.number();
        const Records rows =
            db().query("SELECT goodno, goodname, spec, quantity, safeqty, gitemno, color, size FROM goods" +
                       where(codes_.covers(goods::goodno) && Sql("safeqty - quantity >= ?", shortfall)) +
                       "ORDER BY goodno," + rowIdOf(goods::table));
        runUnlessEmpty({.layout = "rpgsaftqty",
                        .rows = rows,
                        .variables = {{"cQtydec", quantityDecimals()},
                                      {"xBeginno", codes_.from.text()},
                                      {"xEndno", codes_.to.text()},
                                      {"nSafeqty", shortfall},
                                      {"cQtypic", quantityPicture_}}},
                       output);
    }

    Range& codes_ = codeRange("貨品代號 從", lookups::goods);
    // As the window opened, like the field's own mask.
    const QString quantityPicture_ = quantityMask();
    Input& shortfall_ =
        input("getkey1", "過慮條件:庫存數小於安全存量數", type::decimal(13, quantityDecimals())).mask(quantityMask());
};

} // namespace

void inventory::registerStockReports()
{
    // Opens the movement list on the goods of the first sales line found, from three months before
    // that line to the working date. addMonths keeps to a valid day, so 31 May less three months
    // is the last of February. If the line has no date, the window puts the working date at both
    // ends.
    const auto sampleMovements = [] {
        const Record line = db().first(opitem::table);
        return Opening{.key = line[opitem::goodno],
                       .argument = MovementPeriod{line[opitem::tradedate].addMonths(-3), workingDate()}};
    };
    registerWindow<MovementListWindow>("pgio", {.sample = sampleMovements});
    registerWindow<WarehouseStockWindow>("pdgqty");
    registerWindow<MovementSummaryWindow>("pmonthg");
    registerWindow<GoodsStockWindow>("pgqty");
    registerWindow<StockValueWindow>("pdgtot");
    registerWindow<SafetyStockWindow>("pgsaftqty");
}

} // namespace zf
