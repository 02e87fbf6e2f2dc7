/*
 * Enters the seven customers and four suppliers with whom the sample firm trades. Both tables of
 * literals go through addRows(), after which addParties() copies one address into the other two
 * address columns of every row. The codes are the link to the rest of the sample: goods name their
 * supplier by them, and quotations and purchases look their party up by them, so a code changed
 * here must be changed there as well.
 */
#include "data/database.h"
#include "sample/subjects.h"
#include "schema/master_tables.h"

namespace zf::sample {
namespace {

// Values of paytype. In the rows below, a party that is monthly has a payday and a debtday, and
// one that is onDelivery has 0 in both.
constexpr int onDelivery = 1;
constexpr int monthly = 2;

// clang-format off
void addCustomers()
{
    using namespace ctm;
    // The values must keep the order of the field list. addRows() does not notice a value missing
    // from the middle: the later ones would all move one column to the left.
    addRows(table,
        {ctmno, ctmname, shortname, idno, attention, tel1, fax1, mobtel, email,
         areano, addressc, paytype, payday, debtday, credit, discrate, outside, salesno, president}, {
        {"C001", "晴川服飾行", "晴川服飾", "81234501", "葉曉晴", "02-2391-0101", "02-2391-0102", "0900-110-101", "c001@shop.example",
         "106", "台北市大安區永康街41號", monthly, 30, 25, 300'000, 0, 1, "S01", "葉明川"},
        {"C002", "小滿衣舖有限公司", "小滿衣舖", "81234602", "江小滿", "04-2320-0201", "04-2320-0202", "0900-110-202", "c002@shop.example",
         "403", "台中市西區精誠路77號", monthly, 45, 31, 500'000, 90, 2, "S02", "江德海"},
        {"C003", "南風百貨股份有限公司", "南風百貨", "81234703", "杜文琪", "07-281-0301", "07-281-0302", "", "c003@shop.example",
         "801", "高雄市前金區成功一路300號", monthly, 60, 20, 1'200'000, 85, 3, "S02", "杜南生"},
        {"C004", "木棉道精品店", "木棉道", "81234804", "鄭雅棉", "06-221-0401", "", "0900-110-404", "",
         "700", "台南市中西區民族路二段52號", onDelivery, 0, 0, 0, 0, 0, "S03", "鄭雅棉"},
        {"C005", "禾風童裝社", "禾風童裝", "81234905", "潘禾安", "03-522-0501", "03-522-0502", "0900-110-505", "c005@shop.example",
         "300", "新竹市東區大同路18號", monthly, 30, 25, 150'000, 95, 1, "S01", "潘禾安"},
        {"C006", "海岬戶外用品有限公司", "海岬戶外", "81235006", "溫志帆", "03-833-0601", "03-833-0602", "0900-110-606", "c006@shop.example",
         "970", "花蓮縣花蓮市中山路215號", monthly, 30, 31, 200'000, 0, 2, "S03", "溫立岬"},
        {"C007", "拾光選物工作室", "拾光選物", "", "簡以晨", "02-2962-0701", "", "0900-110-707", "c007@shop.example",
         "220", "新北市板橋區文化路一段90號2樓", onDelivery, 0, 0, 50'000, 0, 0, "S01", "簡以晨"},
    });
}

void addSuppliers()
{
    using namespace sup;
    // The debtday matters beyond this table, since purchase documents pass it with their date to
    // accountMonth() to find the month they are charged to.
    addRows(table,
        {supno, supname, shortname, idno, attention, tel1, fax1, mobtel, email,
         areano, addressc, paytype, payday, debtday, curtype, datadate, president}, {
        {"V001", "和緯針織股份有限公司", "和緯針織", "82345101", "施和平", "04-755-1101", "04-755-1102", "0900-220-101", "v001@mill.example",
         "508", "彰化縣和美鎮彰美路五段160號", monthly, 60, 25, "NTD", QDate(2023, 3, 6), "施緯國"},
        {"V002", "藍染坊成衣廠", "藍染坊", "82345202", "藍秀蘭", "06-253-2201", "06-253-2202", "0900-220-202", "v002@mill.example",
         "710", "台南市永康區中正北路420號", monthly, 45, 31, "NTD", QDate(2023, 5, 15), "藍進財"},
        {"V003", "雲裳製衣有限公司", "雲裳製衣", "82345303", "方雲芝", "02-2299-3301", "02-2299-3302", "", "v003@mill.example",
         "248", "新北市五股區五權路26號", monthly, 30, 25, "NTD", QDate(2023, 9, 1), "方雲芝"},
        {"V004", "足下織襪企業社", "足下織襪", "82345404", "蕭永足", "04-873-4401", "", "0900-220-404", "",
         "511", "彰化縣社頭鄉社斗路一段88號", onDelivery, 0, 0, "NTD", QDate(2024, 1, 8), "蕭永足"},
    });
}
// clang-format on

} // namespace

void addParties()
{
    addCustomers();
    addSuppliers();
    // This has to follow the inserts, as it changes only rows that are already there. Quotations
    // and purchase documents later copy addresss from the party.
    for (const Table* parties : {&ctm::table, &sup::table})
        db().execute("UPDATE" + Sql(*parties) + "SET addressr = addressc, addresss = addressc");
}

} // namespace zf::sample
