/*
 * Fills the small code tables that other sample records draw on: sales staff, warehouses,
 * currencies, kinds of goods, units, phrases and signature lines.
 */
#include "sample/subjects.h"
#include "schema/master_tables.h"

namespace zf::sample {

void addCodes()
{
    addRows(sales::table, {sales::salesno, sales::salesname},
            {{"S01", "林映彤"}, {"S02", "周柏安"}, {"S03", "許家寧"}});
    addRows(stock::table, {stock::stno, stock::stname}, {{"02", "南西門市"}, {"03", "五股倉"}});
    addRows(currency::table, {currency::curtype, currency::exrate, currency::curname},
            {{"USD", 32.25_d, "美元"}, {"JPY", 0.2055_d, "日圓"}});
    addRows(gkind::table, {gkind::line_no, gkind::kindno},
            {{"01", "上衣"}, {"02", "褲裝"}, {"03", "洋裝"}, {"04", "外套"}, {"05", "配件"}});
    addRows(gunit::table, {gunit::line_no, gunit::unit},
            {{1, "件"}, {2, "條"}, {3, "雙"}, {4, "個"}, {5, "打"}, {6, "箱"}});
    // Each row equates pquan2 of punit1 with pquan1 of unit, so the second says that 1 箱 is 120 雙.
    // The units are spelt as in gunit above.
    addRows(unitchg::table, {unitchg::line_no, unitchg::pquan2, unitchg::punit1, unitchg::pquan1, unitchg::unit},
            {{1, 1, "打", 12, "雙"}, {2, 1, "箱", 120, "雙"}, {3, 1, "打", 12, "件"}, {4, 1, "箱", 50, "個"}});
    addRows(phrase::table, {phrase::phraseno, phrase::phrasename},
            {{"00001", "請於上午送達"}, {"00002", "貨到請先電話聯絡"}, {"00003", "急件"}, {"00004", "發票隨貨附上"}});
    // The second entry gives just its first line of text.
    addRows(
        sig::table, {sig::signo, sig::line_1, sig::line_2, sig::line_3},
        {{"01", "貨品請當面點清,如有短少或瑕疵,請於七日內告知。", "貨款未付清前,貨品所有權仍屬本公司。", "謝謝惠顧。"},
         {"02", "特價品售出恕不退換。"}});
}

} // namespace zf::sample
