/*
 * Builds the table behind the adjust windows: one record for each owner, grouped by business area
 * into functions that each return a list. A record's layout is a Choice, a function called with
 * the option and ticks the user has set; the helpers nest, so one choice can hand over to another.
 * Switches are read only when a Choice is called, not when the table is built. adjustments() joins
 * the lists of the areas, and generalAdjustment() gives the one record without an owner.
 */
#include "customise/adjustments.h"

#include "services/settings/settings.h"

namespace zf::customise {
namespace {

using enum Target;
using Adjustments = std::vector<Adjustment>;

// How a layout is chosen.

/// By the switch's digit; `otherwise` for any other character.
Choice byParameter(const Switch& parameter, const QStringList& layouts, const QString& otherwise = {})
{
    // The character less '0' is the index, so '1' picks the second layout. value() also covers an
    // index below zero or past the end: a digit beyond the list gives `otherwise` too, and without
    // one an empty name.
    return [=](const Variant&) { return layouts.value(settings().flag(parameter) - '0', otherwise); };
}

// The choices must match the window's options one for one, since at() throws on an index past the
// end. The chosen entry gets the same variant and may look at the boxes itself: for pchkstock,
// option 1 with box1 ticked goes on to byBox1 and gives "rpchkst1m".
Choice byOption(const std::vector<Choice>& choices)
{
    return [=](const Variant& variant) { return choices.at(variant.option)(variant); };
}

// The pointer to member says which tick is read. Both branches are copied into the lambda, so
// temporaries can be passed, and only the branch taken is called.
Choice byBox(bool Variant::*box, const Choice& unticked, const Choice& ticked)
{
    return [=](const Variant& variant) { return (variant.*box ? ticked : unticked)(variant); };
}

Choice byBox1(const Choice& unticked, const Choice& ticked)
{
    return byBox(&Variant::box1, unticked, ticked);
}

Choice byBox2(const Choice& unticked, const Choice& ticked)
{
    return byBox(&Variant::box2, unticked, ticked);
}

// Form style '2' overrides the slip's own choice, which is then not called at all.
Choice unlessPrePrinted(const Choice& slip)
{
    return
        [=](const Variant& variant) { return settings().flag(param::formStyle) == '2' ? "rpoutfmt7s" : slip(variant); };
}

// Only '0' gives the plain name; anything else adds a "2". So "rptrial" becomes "rptrial2" when
// the switch is '1'.
Choice byLedgerPaper(const QString& onA4)
{
    return byParameter(param::ledgerPaper, {onA4}, onA4 + "2");
}

// The position is the digit of the switch, so the order is fixed; '0' and '1' share a layout.
// sales() appends more layouts to this list, and an entry added here would shift the digits of
// those.
const QStringList slipLayouts{"rpoutfmt7", "rpoutfmt7", "rpoutfmt8", "rpoutfmts300", "rpoutfmta5"};
const QStringList voucherLayouts{"rpaccfmt", "rpaccform", "rpaccfmta5", "rpaccfmta4"};

// The shapes other than that of a report window.

Adjustment document(const QString& owner, const QString& caption, const QString& offer, const Choice& layout)
{
    // Names no Export target, so that one is not offered. `offer` replaces the usual caption of
    // the layout target.
    return {.owner = owner, .layout = layout, .caption = caption, .offers = {{Layout, offer}, {FieldNames}}};
}

// Both offers lead to the same program. The layout stays unset, which holds only while no Layout
// offer is added: the window calls the layout for that target alone.
Adjustment fieldNamesOnly(const QString& owner, const QString& caption = "調整視窗")
{
    return {.owner = owner, .caption = caption, .offers = {{FieldNames}, {FieldNames}}};
}

// firstOffer counts from 0, so the window opens with the field names selected, not the export.
Adjustment slipPrint(const QString& owner)
{
    return {.owner = owner, .caption = "調整劃面", .offers = {{Export}, {FieldNames}}, .firstOffer = 1};
}

/// Report windows whose one layout is "r" and their own name.
void addPlain(Adjustments& all, const QStringList& owners)
{
    // The name is captured by copy, because the choice is called long after the list of names is
    // gone.
    for (const QString& owner : owners)
        all.push_back({owner, [owner](const Variant&) { return "r" + owner; }});
}

Adjustments masterData()
{
    // Entries without member names fill owner, layout and options in that order; for pgoods the
    // third caption is option 2 and opens "rpgood2". The false in gitem's second offer shows it
    // disabled. The field names of pusermark are edited without being compiled.
    Adjustments all{
        fieldNamesOnly("ctm"),
        fieldNamesOnly("goods"),
        fieldNamesOnly("sup"),
        fieldNamesOnly("funstga", "調整處理視窗"),
        {.owner = "gitem", .caption = "調整視窗", .offers = {{FieldNames}, {FieldNames, "系統參數設定", false}}},
        {"pctm", byOption({"rpctm", "rpctm1"}), {"一般", "地址"}},
        {"psup", byOption({"rpsup", "rpsup1", "rpsup2"}), {"一般", "地址", "Email"}},
        {"pgoods",
         byOption({"rpgoods", "rpgood1", "rpgood2", "rpgood3", "rpgood4", "rpgood5", "rpgood6"}),
         {"一般表格", "規格表", "包裝表", "圖片表", "單價表", "成本表", "圖片表(含成本)"}},
        {.owner = "pusermark", .layout = "rpumark", .compilesFieldNames = false},
    };
    addPlain(all, {"pgitem"});
    return all;
}

Adjustments sales()
{
    // Digits 0 to 4 come from slipLayouts and 5 to 8 from here. The empty name at '6' holds the
    // place of that digit and opens nothing, as does a digit past the end.
    const QStringList batchLayouts = slipLayouts + QStringList{"rpoutfmt7w", "", "rpoutfmth2", "rpoutfmt9"};
    // In pdcgpro box2 picks the pair and box1 the layout within it: box2 ticked alone gives
    // "rpdcgpro2", both ticked "rpdcgpror2".
    Adjustments all{
        fieldNamesOnly("quot"),
        document("output", "銷貨單管理調整劃面", "銷貨單格式調整(Report)",
                 unlessPrePrinted(byParameter(param::slipLayout, slipLayouts))),
        document("output1", "銷貨單管理調整劃面", "銷貨單格式調整(Report)", unlessPrePrinted("rpoutfmt7")),
        document("outpback", "銷退單管理調整劃面", "銷退單格式調整(Report)",
                 byParameter(param::salesReturnLayout, {"rpoutbackfmt", "rpoutbackfmta5", "rpoutbackfmt300"})),
        slipPrint("poutput"),
        slipPrint("poutput1"),
        slipPrint("poutpback"),
        {"poutpcolor", "rpoutp"},
        {"poutbcolor", "rpoutb"},
        {"pdayoutp", unlessPrePrinted(byParameter(param::slipLayout, batchLayouts))},
        {"pquot", byOption({"rpquot", "rpquotf"}), {"一般", "照片"}},
        {"pdsender", byOption({"rpdsender", "rpdsendert"}), {"明細表", "總計表"}},
        {"psaltot1", byOption({"rpsaltot1", "rpsaltot2"}), {"顯示成本", "不顯示成本"}},
        {.owner = "pdcgpro",
         .layout = byBox2(byBox1("rpdcgpro", "rpdcgpror"), byBox1("rpdcgpro2", "rpdcgpror2")),
         .box1 = "數量排名",
         .box2 = "印成本"},
    };
    addPlain(all, {"pdayqc", "pdayos", "pdayoc", "pdayog", "pctmtotc", "pprofit", "pdayob", "pdayoc2", "pdayoc3",
                   "poutptot"});
    return all;
}

Adjustments purchasing()
{
    // The two lists of layouts cover only '0' and '1'; a '2' or anything else falls through to the
    // layout ending in 300.
    Adjustments all{
        document("prepo", "請購單管理調整劃面", "請購單格式調整(Report)", "rpprepo"),
        document("input", "進貨單管理調整劃面", "進貨單格式調整(Report)",
                 byParameter(param::purchaseLayout, {"rpinpfmt2", "rpinpfmta5"}, "rpinpfmt300")),
        document("inpback", "進退單管理調整劃面", "進退單格式調整(Report)",
                 byParameter(param::purchaseReturnLayout, {"rpibpfmt", "rpibpfmta5"}, "rpibpfmt300")),
        slipPrint("pprepo"),
        slipPrint("pinput"),
        slipPrint("pinpback"),
        {"pinpcolor", "rpinp"},
        {"pinpbcolor", "rpinpb"},
    };
    addPlain(all, {"pdayprepo", "pdayig", "pdayib", "pdayia", "ptdayi", "pinptot"});
    return all;
}

Adjustments inventory()
{
    // A choice in its own right, used below as the first option of pdgqty. The switch therefore
    // matters only while that option is selected.
    const Choice byWarehouse = byParameter(param::printWarehouseStockByColour, {"rpdgqty", "rpdgqtycolor"}, "rpdgqty");
    // pchkstock opens on its second option, as firstOption counts from 0. The last choice of
    // plabelc is a stored program, not a layout, and its ending ".prg" sends it to the program
    // editor. There are six options but five notes, so the last one shows an empty note.
    Adjustments all{
        fieldNamesOnly("chkstock"),
        {"pdgtot", byOption({"rpdgtot", "rpdgtot1"}), {"貨品名稱", "貨品名稱+規格"}},
        {"pdgqty", byOption({byWarehouse, "rpdgqtyw", "rpdgqty2"}), {"庫存表", "重量表", "不印小計"}},
        {.owner = "pchkstock",
         .layout = byOption({byBox1("rpchkst", "rpchkstm"), byBox1("rpchkst1", "rpchkst1m")}),
         .options = {"預盤表", "實盤表"},
         .box1 = "廠牌",
         .firstOption = 1},
        {"plabelg", "lplabelg"},
        {.owner = "plabelc",
         .layout = byOption({"lplabelt", "lplabelc", "lplabelm", "lplabelm1", "rppost", "prg\\plabelcset.prg"}),
         .options = {"連續標籤紙", "A4 標籤紙", "自定標籤  ", "制式標籤", "大宗郵件", "標籤機(Brother-QL-570)"},
         .notes = {"1排(10.10*3.8)cm, 版面配置(10.10*3.8)cm", "2排(10*3.8cm,前留1.8cm), 版面配置(A4)",
                   "1排(11*7.7)cm, 版面配置(11*7.7)cm", "1排(11*7.4)cm, 版面配置(11*7.4)cm", "A4"}},
    };
    addPlain(all, {"pgio", "pgsaftqty", "pmonthg", "pgqty"});
    return all;
}

Adjustments accounts()
{
    // For pctmde and psupde the list holds one name, so '0' gives that and every other value the
    // colour layout.
    Adjustments all{
        fieldNamesOnly("cashin", "應收沖帳管理調整劃面"),
        fieldNamesOnly("cashout", "應付沖帳管理調整劃面"),
        {"pctmde", byParameter(param::printStatementByColour, {"rpctmdel"}, "rpctmdecolor")},
        {"psupde", byParameter(param::printStatementByColour, {"rpsupde"}, "rpsupdecolor")},
        {"ptctmde", "rptctmde1"},
        {"ptctmde1", byOption({"rptctmde2", "rptctmde3"}), {"格式一", "格式二"}},
        {"ptctmde2", byOption({"rptctmde4", "rptctmde5"}), {"有小計", "無小計"}},
        {"pctmded", byOption({"rpctmded", "rpctmdedt"}), {"明細表", "總表"}},
        {"pdayci", byOption({"rpdayci", "rpdaycck"}), {"一般", "票據"}},
        {"pdaysis",
         byOption({"rpdaysid", "rpdaysis", "rpdaysig", "rpdaysick"}),
         {"依日小計", "依廠商做小計", "一般", "票據"}},
    };
    addPlain(all, {"pctmde3", "penvelop", "pcashin", "psupde3", "pcashout", "ptsupde"});
    return all;
}

Adjustments ledger()
{
    const QStringList cashVoucherLayouts{"rpcashaccfmt", "rpcashaccform", "rpcashaccfmtA5", "rpcashaccfmtA4"};
    // pditem1 looks at the ledger paper only while its box is unticked; ticked, it gives
    // "rpditem3" on either paper.
    Adjustments all{
        document("acc", "傳票管理調整劃面", "傳票格式調整(Report)",
                 byParameter(param::voucherLayout, voucherLayouts, "rpaccfmt")),
        document("model", "分錄設定調整劃面", "分錄設定調整(Report)", "rpmodel"),
        fieldNamesOnly("items", "會計科目管理調整劃面"),
        fieldNamesOnly("cashacc"),
        fieldNamesOnly("hacc"),
        // Continuous printing knows no A4 voucher.
        {"ppriacc", byParameter(param::voucherLayout, {"rpaccfmt", "rpaccform", "rpaccfmta5"}, "rpaccfmt")},
        {"pcashacc", byParameter(param::voucherLayout, cashVoucherLayouts, "rpcashaccfmt")},
        {.owner = "phacc", .offers = {{FieldNames}, {Export}}},
        {.owner = "pditem1", .layout = byBox1(byLedgerPaper("rpditem"), "rpditem3"), .box1 = "依月份小計"},
    };
    // The list holds C strings. Each is turned into a QString here, without which "r" + owner
    // would not compile.
    for (const QString owner : {"pacc", "ptrial", "pditem", "passeta", "pincome", "passetb"})
        all.push_back({owner, byLedgerPaper("r" + owner)});
    addPlain(all, {"pitems", "pctmitem", "psupitem", "pcashlist", "pacch", "pditemh", "pdmemo"});
    return all;
}

Adjustments consignment()
{
    // A box that has no caption is not created and counts as unticked. So pdaycb and pdayupoi,
    // which have only box2, must choose with byBox2. In pgctmio a ticked box2 gives "rpgctmio3"
    // whatever box1 says.
    Adjustments all{
        fieldNamesOnly("cabinet", "調整劃面"),
        fieldNamesOnly("upob", "調整劃面"),
        {.owner = "upoi", .caption = "調整劃面", .offers = {{FieldNames}}},
        {.owner = "pcabinet", .layout = byBox1("rpcabinet", "rpcabinet2"), .box1 = "不印單價"},
        {.owner = "pctmqty", .layout = byBox1("rpctmqty", "rpctmqtys"), .box1 = "顯示貨組"},
        {.owner = "pgctmio",
         .layout = byBox2(byBox1("rpgctmio", "rpgctmio2"), "rpgctmio3"),
         .box1 = "連續",
         .box2 = "橫式"},
        {.owner = "pdaycb", .layout = byBox2("rpdaycb", "rpdaycbs"), .box2 = "顯示貨組"},
        {.owner = "pdayub", .layout = byBox1("rpdayub", "rpdayubs"), .box1 = "顯示貨組"},
        {.owner = "pdayupoi", .layout = byBox2("rpdayupoi", "rpdayupois"), .box2 = "顯示貨組"},
    };
    addPlain(all, {"pcabcolor", "pupob", "pupobcolor", "pupoi", "pupoicolor"});
    return all;
}

Adjustments counterAndService()
{
    // Here the options choose the field-name program instead of a layout: option 0 edits
    // scr_newsvevent, option 1 scr_registry.
    Adjustment board = fieldNamesOnly("registry");
    board.optionsTitle = "報表格式";
    board.options = QStringList{"掛號", "瀏覽"};
    board.fieldNames = byOption({"scr_newsvevent", "scr_registry"});

    // The list takes a copy of the board, so it must be complete by now.
    Adjustments all{fieldNamesOnly("possch"), fieldNamesOnly("badrecp"), fieldNamesOnly("wkregistry"),
                    fieldNamesOnly("wkmsg"), board};
    addPlain(all, {"precp", "pdatesales", "pdaymsg", "pdwkmsg"});
    return all;
}

} // namespace

std::vector<Adjustment> adjustments()
{
    Adjustments all;
    // registerWindows() names each window after its owner, so an owner may appear in one area
    // only; a second entry would claim the same name.
    for (const auto area : {masterData, sales, purchasing, inventory, accounts, ledger, consignment, counterAndService})
        std::ranges::move(area(), std::back_inserter(all));
    return all;
}

// The owner is left empty for the window to fill in from the key it is opened with. There is no
// Layout offer, as there is no layout to give.
Adjustment generalAdjustment()
{
    return {.caption = "調整視窗", .offers = {{FieldNames}, {Export}}};
}

} // namespace zf::customise
