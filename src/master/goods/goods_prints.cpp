/*
 * Prints lists of goods and the sheet of a goods group. Both windows fetch their rows through
 * `goodsForPrint`, which blanks out costs for users who may not see them, and hand them to a
 * report layout together with its variables. The layouts are chosen by name, so a variable's name
 * here has to agree with the one in the layout.
 */
#include "framework/report_window.h"
#include "master/choices.h"
#include "master/goods/goods_rules.h"
#include "master/lookups.h"
#include "master/windows.h"

namespace zf {
namespace {

// One entry of the choice of reports: the text offered, the title that the layout receives as
// `cptype`, and the layout's name.
struct GoodsList {
    const char* option;
    const char* title;
    const char* layout;
    bool showsCosts = false;
};

/// Those with costs come last, so that the others keep their numbers without them.
constexpr GoodsList goodsLists[] = {
    {"一般表格", "貨品基本資料表", "rpgoods"},
    {"規格表", "貨品規格表", "rpgood1"},
    {"包裝表", "貨品包裝表", "rpgood2"},
    {"圖片表", "貨品圖片表", "rpgood3"},
    {"單價表", "貨品單價表", "rpgood4"},
    {"成本表", "貨品成本表", "rpgood5", true},
    {"圖片表(含成本)", "貨品成本圖片表", "rpgood6", true},
};

class GoodsPrint : public ReportWindow {
public:
    explicit GoodsPrint(const Opening& opening) : ReportWindow(opening, "貨品基本資料列印")
    {
        setBody(Form{{codes_}, {Row{kind_, Stretch{}}}, {type_}});
    }

private:
    // Gives seven options to a user who may see costs and five to others. An option's place in
    // this list, counted from 1, must equal its place in `goodsLists`.
    static QStringList offered()
    {
        QStringList options;
        for (const GoodsList& list : goodsLists) {
            if (!list.showsCosts || session().userMaySeeCosts())
                options << list.option;
        }
        return options;
    }

    void run(const Output& output) override
    {
        // Without a kind the condition is left empty, and the range of codes alone selects the
        // goods.
        const Sql ofKind = kind_.isEmpty() ? Sql() : goods::kindno == kind_.value();
        const Records rows = goodsForPrint(codes_.covers(goods::goodno) && ofKind, goods::goodno);
        if (rows.empty()) {
            msgbox("W無此資料");
            return;
        }
        // Limits the number to what this user was offered. Without the right to costs, 6 becomes 5
        // and prints the price list, index 4; a 0 becomes 1. Using the size of `goodsLists`
        // instead would let the cost lists through.
        const GoodsList& list = goodsLists[std::clamp<int>(type_.integer(), 1, offered().size()) - 1];
        runReport({.layout = list.layout, .rows = rows, .variables = {{"cptype", list.title}}}, output);
    }

    Range& codes_ = codeRange("貨品代號 從", lookups::goods);
    Input& kind_ = combo("combo1", "貨品類別", goods::kindno.type, choices::goodsKinds());
    Input& type_ = options("opkey1", "報 表 類 型", offered(), {type::integer(), 1}, Qt::Vertical);
};

/// The opening's key is the group.
class GroupPrint : public ReportWindow {
public:
    explicit GroupPrint(const Opening& opening) : ReportWindow(opening, "貨組資料列印處理")
    {
        setBody(Form{{Row{input("getkey1", "貨組代號", {gitem::gitemno.type, opening.key}).readOnly(), Stretch{}}}});
    }

private:
    // The group's own fields travel as variables, its goods as rows. A group with no goods is
    // still sent to the report.
    void run(const Output& output) override
    {
        const QString code = opening().key;
        const Record group = db().find(gitem::gitemno, code);
        ReportVariables variables{{"lddatadate", group[gitem::datadate]},
                                  {"lcsupname", lookUp(sup::supno, group[gitem::supno])[sup::supname]}};
        using namespace gitem;
        // Each field is passed under its name with a prefix, so `gname` becomes `lcgname`. A field
        // added to the layout has to be added here as well.
        for (const TextField& field : {gitemno, gname, kindno, supno, unit, size1, gitem::model, desc2, udcname1,
                                       udcname2, udcname3, udcname4, udcname5})
            variables.insert({"lc" + field.nameText(), group[field]});

        const Records lines = goodsForPrint(goods::gitemno == code && goods::gitemno != "", goods::line_no);
        runReport({.layout = "rpgitem", .rows = lines, .variables = variables}, output);
    }
};

} // namespace

void master::registerGoodsPrints()
{
    registerWindow<GoodsPrint>("pgoods");
    // The window needs a group in its key, so the sample opens it with the smallest code on file.
    registerWindow<GroupPrint>("pgitem",
                               {.sample = [] { return Opening{.key = db().smallest(gitem::gitemno).toText()}; }});
}

} // namespace zf
