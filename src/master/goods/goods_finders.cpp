/*
 * Finds goods items and returns the code of the chosen one. The query window turns one criterion
 * into a condition on the goods table and passes the matches to a result list, which is registered
 * here under the name the query uses. The browse and the pick list are independent of it and read
 * the goods themselves.
 */
#include "framework/finders/finders.h"
#include "master/lookups.h"
#include "master/shapes/criteria.h"
#include "master/windows.h"
#include "schema/views.h"

namespace zf {
namespace {

// Asks for one criterion out of six. The inputs lock each other, so a search normally finds a
// single one filled.
class GoodsQueryWindow : public Window {
public:
    explicit GoodsQueryWindow(const Opening& opening) : Window(opening, {.caption = "貨品查詢視窗"})
    {
        // The inputs exist by now, because member initializers run before the constructor's body.
        // This order is also their order in the form.
        const std::vector<Input*> all{&code_, &name_, &specification_, &supplier_, &makersCode_, &barcode_};
        asCodeCriterion(code_, lookups::goods);
        asCodeCriterion(supplier_, lookups::supplier);
        lockEachOther(all);
        setBody(Column{Group{Form(1, Pieces(all.begin(), all.end()))}, okAndQuit([this] { finish(search()); })});
    }

private:
    // Takes the first filled criterion in the order of the tests, so a code wins over a name
    // should both be present.
    Outcome search()
    {
        // The code is returned as it stands, without a search of the goods table here.
        if (!code_.isEmpty())
            return Outcome::chosen(code_.text());
        if (!name_.isEmpty())
            return containing(goods::goodname, name_);
        if (!specification_.isEmpty())
            return containing(goods::spec, specification_);
        // Compares the whole supplier code, while the text criteria below and above accept a part
        // of the field.
        if (!supplier_.isEmpty())
            return choose(goods::supno == supplier_.value(), goods::supno);
        if (!makersCode_.isEmpty())
            return containing(goods::sgoodno, makersCode_);
        // With no criterion at all the outcome is blank, rather than a list of all goods.
        return barcode_.isEmpty() ? Outcome::blank() : containing(goods::gbarcode, barcode_);
    }

    // Surrounding spaces are dropped before the search, and the matches are sorted by the field
    // searched.
    Outcome containing(const Field& field, const Input& part)
    {
        return choose(contains(field, part.text().trimmed()), field);
    }

    Outcome choose(const Sql& condition, const Field& order)
    {
        const Records found = db().select(goods::table, condition, order);
        // The message does not end the search: the empty result still goes on to `onlyOrChosen`,
        // which decides the outcome in this case too.
        if (found.empty())
            msgbox("W查無此資料");
        return onlyOrChosen(*this, found, goods::goodno, "lookgood");
    }

    Input& code_ = input("fgetkey1", "貨品代號", goods::goodno.type);
    Input& name_ = input("getkey1", "貨品名稱", goods::goodname.type);
    Input& specification_ = input("getkey2", "規        格", goods::spec.type);
    Input& supplier_ = input("fgetkey2", "主供應商", goods::supno.type);
    Input& makersCode_ = input("getkey3", "原廠貨號", type::text(25));
    Input& barcode_ = input("getkey4", "條碼編號", goods::gbarcode.type);
};

// Trims both parts, so that padding in the name leaves no gap: "螺絲  " and "M8 " give "螺絲 M8".
QString nameAndSpecification(const Record& row)
{
    return row[goods::goodname].trimmed() + u' ' + row[goods::spec].trimmed();
}

Browse goodsBrowse()
{
    // Passed on as a function, so that the session is asked when the browse needs the answer and
    // not when the window is registered. Both cost columns depend on it.
    const auto costsShown = [] { return session().userMaySeeCosts(); };
    // The inner query takes the supplier with the lowest `_id` of that code. It yields NULL when
    // there is none, so an item with an unknown supplier still appears.
    return {
        .name = "lookgoodbrs",
        .caption = "貨品基本資料瀏覽",
        // Codes can repeat, so a join would show a goods item once for each supplier of its code.
        .selection = "SELECT goods.*, (SELECT supname FROM sup WHERE sup.supno = goods.supno ORDER BY _id LIMIT 1) "
                     "AS supname FROM goods",
        // A width short of the field's keeps the code whole when the names give way: it tells a style's goods apart.
        .columns = {{"貨品代號", goods::goodno, {}, 16},
                    {"貨  品  名  稱", goods::goodname, {}, 24},
                    {"貨  品  規  格", goods::spec, {}, 16},
                    {"單位", goods::unit},
                    {"標準售價", goods::listprice, priceMask},
                    {"目前庫存", goods::quantity, quantityMask},
                    {"安全庫存", goods::safeqty, quantityMask},
                    {"存放位置", goods::stocks, {}, 10},
                    {"平均成本", goods::cost, priceMask, 0, costsShown},
                    {"標準成本", goods::scost, priceMask, 0, costsShown},
                    {"主供應商", goods::supno},
                    {"廠商名稱", sup::supname, {}, 24},
                    {"廠牌", goods::model},
                    {"型別", goods::size1},
                    {"條碼編號", goods::gbarcode, {}, 16},
                    {"原商貨號", goods::sgoodno, {}, 16},
                    {"最近入庫日", goods::lastin},
                    {"最近出庫日", goods::lastout},
                    {"類別", goods::kindno}},
        .sorts = {{"貨品代號", goods::goodno},
                  {"貨品名稱", goods::goodname},
                  {"規格", goods::spec},
                  {"主供應商", goods::supno},
                  {"原廠貨號", goods::sgoodno},
                  {"條碼編號", goods::gbarcode}},
        .result = goods::goodno,
        .searchCaption = "速        查",
    };
}

} // namespace

// Both query paths end in a goods code, except for the last list, whose result is a warehouse.
void master::registerGoodsFinders()
{
    registerWindow(PickList{
        .name = "seekgood",
        .caption = "貨品查詢視窗",
        .view = views::goods_sv,
        .columns = {{"貨品代號", goods::goodno},
                    {"貨品名稱／貨品規格", &nameAndSpecification, {}, 44},
                    {"單位", goods::unit},
                    {"目前庫存量", goods::quantity, quantityMask}},
    });
    registerWindow<GoodsQueryWindow>("goodsfmt");
    // `choose` opens this list by its name, so the two must be changed together.
    registerWindow(
        ResultList{
            .name = "lookgood",
            .caption = "貨品資料瀏覽視窗",
            .columns = {{"貨品代號", goods::goodno},
                        {"貨品名稱", goods::goodname, {}, 24},
                        {"規     格", goods::spec, {}, 16},
                        {"主供應商", goods::supno},
                        {"原廠貨號", goods::sgoodno, {}, 16},
                        {"條碼編號", goods::gbarcode, {}, 16}},
            .result = goods::goodno,
        },
        sampleListing(goods::table));
    registerWindow(goodsBrowse());
    // Lists the stock of an item by warehouse, from `dgoods` and not from the total in `goods`.
    registerWindow(
        ResultList{
            .name = "looksqty",
            .caption = "分倉庫存查詢",
            .columns = {{"庫別代號", dgoods::stno}, {"分倉庫存", dgoods::quantity, quantityMask}},
            .result = dgoods::stno,
        },
        sampleListing(dgoods::table));
}

} // namespace zf
