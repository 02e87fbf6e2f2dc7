/*
 * Finds one goods code by a single criterion and returns it as the window's outcome. The four
 * inputs lock each other, so search() normally meets one filled input and turns it into a direct
 * lookup or a query. No match gives an empty outcome, one match is returned at once, and several
 * open the result list, whose choice is returned instead.
 */
#include "trade/dialogs/goods_query.h"

#include "framework/finders/finders.h"
#include "schema/master_tables.h"

namespace zf {
namespace {

class GoodsQuery : public Window {
public:
    explicit GoodsQuery(const Opening& opening) : Window(opening, {.caption = "貨品資料查詢選擇"})
    {
        const std::array criteria{&makersNumber_, &barcode_, &namePart_, &kind_};
        // The conditions copy the array and its pointers, since they run after this constructor
        // has ended. Typing a barcode disables the other three until it is emptied again.
        for (Input* criterion : criteria) {
            const auto isOtherAndFilled = [criterion](const Input* other) {
                return other != criterion && !other->isEmpty();
            };
            criterion->enabledWhen([=] { return std::ranges::none_of(criteria, isOtherAndFilled); }).onChanged([] {});
        }
        setBody(Column{Group{Form{{makersNumber_}, {barcode_}, {namePart_}, {kind_}}},
                       okAndQuit([this] { finish(search()); })});
    }

private:
    Outcome search()
    {
        for (const auto& [criterion, field] :
             {std::pair{&makersNumber_, goods::sgoodno}, {&barcode_, goods::gbarcode}}) {
            if (!criterion->isEmpty())
                return taken(db().find(field, criterion->text()));
        }
        // A kind on file is matched exactly, other text as a beginning. If A1 is on file, typing
        // A1 leaves out goods of kind A12; if A is not on file, typing A finds both.
        if (!kind_.isEmpty()) {
            const bool whole = db().exists(gkind::kindno, kind_.text());
            return chooseFrom(whole ? goods::kindno == kind_.text() : startsWith(goods::kindno, kind_.text()),
                              goods::goodno);
        }
        if (!namePart_.isEmpty())
            return chooseFrom(contains(goods::goodname, namePart_.text().trimmed()), goods::goodname);
        return {};
    }

    static Outcome taken(const Record& goods)
    {
        return goods.isStored() ? Outcome::chosen(goods[goods::goodno]) : Outcome();
    }

    Outcome chooseFrom(const Sql& condition, const Field& order)
    {
        // The row id settles the order of goods with equal names.
        Listing found("SELECT * FROM goods" + where(condition), listOf({order, rowIdOf(goods::table)}));
        if (found.size() > 1)
            return showResults(*this, "lookgetg", found);
        return found.empty() ? Outcome() : taken(*found.row(0));
    }

    Input& makersNumber_ = input("getkey1", "原廠代號", goods::sgoodno.type);
    Input& barcode_ = input("getkey2", "條碼編號", goods::gbarcode.type);
    Input& namePart_ = input("getkey3", "貨品名稱", type::text(50));
    Input& kind_ = combo("combo1", "貨品類別", goods::kindno.type, Choices::ofTable(gkind::kindno, {}, gkind::line_no));
};

} // namespace

void registerGoodsQuery()
{
    registerWindow<GoodsQuery>("getgoods");
    // The name must match the one chooseFrom opens, and the result is the goods code, as in
    // taken().
    registerWindow(ResultList{.name = "lookgetg",
                              .caption = "貨品資料瀏覽視窗",
                              .columns = {{"貨品代號", goods::goodno},
                                          {"貨品名稱", goods::goodname},
                                          {"規     格", goods::spec},
                                          {"主供應商", goods::supno},
                                          {"原廠貨號", goods::sgoodno},
                                          {"條碼編號", goods::gbarcode},
                                          {"目前庫存", goods::quantity, quantityMask}},
                              .result = goods::goodno});
}

} // namespace zf
