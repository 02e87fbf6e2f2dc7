/*
 * Builds the menus of the editions, the alternative menu and the pop-up menus from compact tables.
 * Bars are mostly written as window names, changed by small helpers that return copies, and
 * gathered into pads. numbered() then gives the bars their column and row, while pop-up menus
 * carry positions written by hand. The login reads stored rights by the same column and row, so
 * the order of pads and bars is data: a bar inserted in the middle moves the later ones onto other
 * rights.
 */
#include "services/menus/menu.h"
#include "services/settings/settings.h"

namespace zf {
namespace {

using enum MenuBar::Kind;

constexpr auto moduleEditor = "advmark";

/// A bar while the tables are written: a window's name is enough for most.
struct Bar : MenuBar {
    // Not explicit, like the constructor below, so that one list can mix plain names with changed
    // bars.
    Bar(MenuBar bar) : MenuBar(std::move(bar)) {}
    Bar(const char* name)
    {
        // A local static is built at its first use, so it is ready for the lists at namespace
        // scope, which are filled during static initialisation.
        static const std::map<QString, QString> prompts{
#include "services/menus/prompts.inc"
        };
        window = name;
        // Throws std::out_of_range for a window without an entry in prompts.inc, so a new window
        // needs its prompt there first.
        prompt = prompts.at(window);
    }

    // T is deduced from the member alone. That lets callers pass `{column, row}` or a lambda,
    // which are then converted to the member's type.
    template <class T>
    Bar with(T MenuBar::*member, std::type_identity_t<T> value) const
    {
        Bar changed = *this;
        changed.*member = value;
        return changed;
    }
};

/// For a bar that is not counted in its pad.
constexpr MenuPosition nowhere{-1, 0};

Bar at(int column, int row, const Bar& bar)
{
    // A column other than 0 is final: number() leaves such a bar where it is and does not move its
    // count.
    return bar.with(&MenuBar::position, {column, row});
}

/// The bars that follow count on from here.
Bar atRow(int row, const Bar& bar)
{
    // Column 0 leaves the column to number(), which takes over this row.
    return at(0, row, bar);
}

Bar joined(const Bar& bar)
{
    return bar.with(&MenuBar::joined, true);
}

Bar unguarded(const Bar& bar)
{
    return bar.with(&MenuBar::unguarded, true);
}

Bar plain(const char* prompt, MenuBar::Kind kind)
{
    // These bars open no window, so they take no row and need no right.
    return MenuBar{.prompt = prompt, .kind = kind, .position = nowhere, .unguarded = true};
}

using Bars = std::vector<Bar>;

Bars operator+(Bars first, const Bars& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bar submenu(const char* prompt, const Bars& bars)
{
    // Copying a Bar into a MenuBar loses nothing, since Bar adds no data of its own.
    return MenuBar{.prompt = prompt, .kind = Submenu, .bars = {bars.begin(), bars.end()}};
}

/// Rows run down a pad and through its submenus.
void number(Menu& bars, int column, int& row)
{
    for (MenuBar& bar : bars) {
        if (bar.position == nowhere) {
            // The marker has done its work and is replaced by the default position, whose row 0
            // means none.
            bar.position = {};
        } else if (bar.position.column == 0) {
            // A given row may leave a gap or go back to one already used; the next bar counts on
            // from it. After row 5, atRow(4) gives row 4 and the bar behind it row 5 again.
            row = bar.position.row ? bar.position.row : row + 1;
            bar.position = {column, row};
        }
        // `row` is passed by reference, so a submenu takes a row itself, its bars take the next
        // ones and the pad goes on after them. In the combined modules pad "advmark" is row 1, the
        // first module 2, its parameter page 3, "clstran" 4 and the second module 5.
        number(bar.bars, column, row);
    }
}

Menu numbered(const Bars& pads)
{
    Menu menu(pads.begin(), pads.end());
    // The pads count as columns from 1 and get no position themselves; rows start again in each.
    for (int column = 1; MenuBar & pad : menu) {
        int row = 0;
        number(pad.bars, column++, row);
    }
    return menu;
}

Menu popup(const Bars& bars)
{
    Menu menu;
    // The positions are copied as written, not counted, and no bar has a separator above it.
    for (const Bar& bar : bars)
        menu.push_back(joined(bar));
    return menu;
}

Bar salesSlips()
{
    // Stores the function without calling it. `selling` is built during static initialisation,
    // when no installation is open and settings() would throw.
    return Bar("output").with(&MenuBar::chooseWindow, salesSlipWindow);
}

Bar passwords()
{
    // The choice follows the same parameter as logIn(): the user table when logins go by it,
    // otherwise the single password.
    return Bar("setpass").with(&MenuBar::chooseWindow, [] {
        return QString(!settings().on(param::loginByUserTable) ? "setpass" : "usermark");
    });
}

Bar parameterPage(const char* prompt, int page)
{
    // These pages share one window and differ by `page`, so they turn grey together while the
    // editor is open. The prompt is given here because the table has one prompt for each window
    // name.
    return MenuBar{.prompt = prompt, .window = moduleEditor, .page = page};
}

/// The switch greys the module's bars, but not the module itself.
Bar module(const char* prompt, const YesNo* on, const char* parameters, int page, const Bars& functions = {})
{
    Bar bar = submenu(prompt, Bars{parameterPage(parameters, page)} + functions);
    // Naming the editor greys the submenu itself while the editor is open.
    bar.window = moduleEditor;
    for (MenuBar& inner : bar.bars)
        inner.module = on;
    return bar;
}

/// The voucher history is the one module that needs the ledger.
Bars modules(const Bars& history)
{
    using namespace param;
    const Bars before{
        moduleEditor,
        module("結轉精靈模組", &closingModule, "結轉精靈參數設定", 1, {"clstran"}),
        module("來電精靈模組", &callerModuleOn, "來電精靈設定處理", 2, {"svevent", "pdaymsg"}),
        module("郵件精靈模組", &mailModule, "郵件精靈參數設定", 4, {"mailctm", "mailsup"}),
        module("簡訊精靈模組", &textMessageModule, "簡訊精靈參數設定", 3, {"smsgctm", "smsgsup"}),
        module("待辦精靈模組", &toDoModule, "待辦精靈參數設定", 5, {"wkmsg", "pdwkmsg"}),
        module("單位換算精靈", &unitConversionModule, "單位換算精靈參數設定", 6, {"gunit", "unitchg"}),
        module("自訂欄位精靈", &slipUserFieldsModule, "自訂欄位精靈參數設定", 7),
        module("日庫存表精靈", &dailyStockModule, "日庫存表精靈參數設定", 8),
        module("貨品匯入精靈", &goodsImportModule, "貨品精靈參數設定", 9, {"goodsin"}),
    };
    const Bars after{
        module("盤點精靈模組", &stockCountModule, "盤點精靈參數設定", 11, {"chkstock"}),
        module("盤點匯入精靈", &countImportModule, "盤點匯入參數設定", 12),
        module("客戶匯入精靈", &customerImportModule, "客戶匯入參數設定", 13, {"ctmin"}),
        module("寄售精靈模組", &consignmentModule, "寄售精靈參數設定", 14,
               {"cabinet", "upob", "upoi", "pctmqty", "pgctmio", "pdaycb", "pdayub", "pdayupoi"}),
        module("門市前檯精靈", &cashierModule, "前檯精靈參數設定", 15,
               {"possch", "badrecp", "outputm", "precp", "pdatesales"}),
        module("雙層條碼模組", nullptr, "雙層條碼參數設定", 16),
    };
    // The history stands in the middle and its bars are counted. With its submenu, parameter page
    // and five functions it moves the modules behind it down by seven rows in the combined
    // edition.
    return before + history + after;
}

Bars maintenance(const Bars& parameterEditors, int accountCheckRow, MenuPosition about)
{
    // The parameter editors are counted like the rest: "settitle" is row 6 behind two of them and
    // row 5 behind one. The account check has a row of its own so that it does not move with them,
    // and the version window gets a full position and stays out of the count.
    return Bars{"autondx", "phrase", passwords()} + parameterEditors +
           Bars{"settitle",
                "chkqty",
                joined("chgtradeno"),
                "addredit",
                "pbackup",
                joined("preduce"),
                atRow(accountCheckRow, "chkall"),
                plain("系統操作說明", Help),
                joined(unguarded(at(about.column, about.row, "versview"))),
                plain("結束系統作業", Exit)};
}

// The pads that several menus have in common.

const Bars purchasing{"prepo", "input", "inpback", "pdayprepo", "pdayia", "pdayig", "pdayib"};
const Bars selling{"quot",   salesSlips(), "outpback", "pdayoutp", "pdayoc2",
                   "pdayqc", "pdayoc",     "pdayog",   "pdsender", "pdayob"};
const Bars payables{"psupde", "psupde3", "ptsupde", "cashout", "pdaysis"};
const Bars receivables{"pctmde", "pctmde3", "penvelop", "ptctmde1", "ptctmde2", "ptctmde", "cashin", "pdayci"};
const Bars stockLists{"pgqty", "pdgqty", "pdgtot", "pgsaftqty", "pgio", "pmonthg"};
const Bars labels{"plabelg2", "plabelc", "plabelg"};
const Bars profits{"pctmtotc", "pprofit"};
const Bars results{"pdayos", "psaltot1"};
const Bars totals{"ptdayi", "pinptot", "pdcgpro", "pdayoc3", "poutptot"};
const Bars posting{"ctmitem", "supitem", "model", "outpacc", "outbacc", "cashiacc", "inpacc", "inpbacc", "cashoacc"};

Bars masterData(int goodsKindsRow)
{
    // Row 6 simply continues the count after "gitem" in row 5. With row 4, "gkind" repeats the row
    // of "scolor", "curtype" that of "gitem", and "sig" ends at 8 instead of 10.
    return {"ctm",     "sup",   "sizegroup", "scolor", "gitem", atRow(goodsKindsRow, "gkind"),
            "curtype", "sales", "stock",     "sig"};
}

const Menu& combinedMenu()
{
    // The order of the pads fixes their columns. "sgsubmenu" and "gamenu" below refer to columns
    // 11 and 13 of this menu by number, so moving a pad or a bar means changing them too.
    static const Menu menu = numbered({
        submenu("進貨", purchasing),
        submenu("銷貨", selling),
        submenu("應付", payables),
        submenu("應收", receivables),
        submenu("庫存", stockLists),
        submenu("基本", masterData(6)),
        submenu("條碼", labels),
        submenu("毛利", profits),
        submenu("業績", results),
        submenu("統計", totals),
        submenu("分錄", posting),
        submenu("傳票", {"acc", "cashacc", "ppriacc"}),
        submenu("財報", {"pacc", "pcashlist", "pditem", "pditem1", "ptrial", "pincome", "passeta", "passetb"}),
        submenu("科目", {"items", "totst"}),
        submenu("結轉", {"trans"}),
        submenu("選購", modules({module("歷史傳票精靈", &param::voucherHistoryModule, "傳票精靈參數設定", 10,
                                        {"hacc", "pacch", "pditemh", "pdmemo", "accdel"})})),
        submenu("維護", maintenance({"setstmark", "setgamark"}, 13, {5, 12})),
    });
    return menu;
}

const Menu& salesMenu()
{
    static const Menu menu = numbered({
        submenu("進貨管理", purchasing),
        submenu("銷貨管理", selling),
        submenu("應付帳款", payables),
        submenu("應收帳款", receivables),
        submenu("庫存管理", stockLists),
        // Goods kinds share their right with the colours here, and currencies theirs with the goods groups.
        submenu("基本資料", masterData(4)),
        submenu("標籤條碼", labels),
        submenu("成本毛利", profits),
        submenu("業績管理", results),
        submenu("統計分析", totals),
        submenu("選購精靈", modules({})),
        submenu("系統維護", maintenance({"setstmark"}, 12, {12, 13})),
    });
    return menu;
}

Bars alternativeModules()
{
    // The parameter page is fixed at column 6, row 2, the place that counting gives the submenu
    // around it, so both go by one right. "clstran" has no position and is unguarded.
    const Bars closing{unguarded(at(6, 2, parameterPage("結轉精靈參數設定", 1))),
                       unguarded("clstran").with(&MenuBar::position, nowhere)};
    // The submenu takes no row, and its first bar jumps to row 4; the two functions follow as 5
    // and 6, and the text message page after the submenu is 7. Here the switch is set on the
    // submenu itself, not on its bars as module() does.
    const Bars callerId{atRow(4, parameterPage("來電精靈設定處理", 2)), "svevent", "pdaymsg"};
    return {
        moduleEditor,
        submenu("結轉精靈模組", closing).with(&MenuBar::window, moduleEditor),
        submenu("來電精靈模組", callerId)
            .with(&MenuBar::position, nowhere)
            .with(&MenuBar::module, &param::callerModuleOn),
        parameterPage("簡訊精靈模組", 3),
        plain("郵件精靈模組", PromptOnly),
        plain("待辦精靈模組", PromptOnly),
        plain("單位換算精靈", PromptOnly),
    };
}

} // namespace

const Menu& mainMenu(Edition edition)
{
    // Accounting and Unknown share this empty menu. The menus are static, so references and the
    // pointers that findBar() returns into them stay valid.
    static const Menu none;
    return edition == Edition::Combined ? combinedMenu() : edition == Edition::Sales ? salesMenu() : none;
}

const Menu& alternativeMenu()
{
    // clang-format off
    static const Menu menu = numbered({
        submenu("銷貨管理", {"quot", salesSlips(), "outpback",
                             "pctmde", joined("pctmde3"), joined("penvelop"), joined("ptctmde1"), joined("cashin"),
                             "pdayqc", "pdayoc", joined("pdayog"), joined("pdayob"), "pdayci",
                             "pctmtotc", joined("pprofit"), "pdcgpro", "pdayos", joined("psaltot1"), "pdsender",
                             "ptctmde2", joined("ptctmde"), "pdayoc2", joined("pdayoc3"),
                             "pdayoutp", joined("poutptot")}),
        submenu("進貨管理", {"prepo", "input", "inpback", "psupde", "psupde3", "ptsupde", "cashout",
                             "pdayprepo", "pdayia", "pdayig", "pdayib", "pdaysis", "ptdayi", "pinptot"}),
        submenu("基本資料", {"ctm", "goods", "sup", "gkind", "stock", "curtype", "plabelc", "plabelg", "sig", "gunit",
                             "unitchg", "sales", "pgqty", "pdgqty", "pgio", "pmonthg", "pdgtot", "pgsaftqty",
                             "plabelg2"}),
        submenu("傳票管理", {"items", "totst", Bar("acc").with(&MenuBar::prompt, "傳票資料管理系統"), "ppriacc",
                             "pacc", "pditem", "ptrial", "pincome", "passeta", "passetb", "trans", "pditem1",
                             "cashacc", "pcashlist"}),
        submenu("自動分錄", posting),
        submenu("選購精靈", alternativeModules()),
        submenu("系統維護", maintenance({"setgamark", joined("setstmark")}, 13, {7, 13})),
    });
    // clang-format on
    return menu;
}

const std::map<QString, Menu>& popupMenus()
{
    // These positions repeat places in the numbered menus and must be kept in step by hand.
    // "outpacc" is the fourth bar of pad 11 in the combined menu, hence 11, 4; "pctmde" is the
    // fourth bar of pad 1 in the alternative menu, hence 1, 4.
    static const std::map<QString, Menu> menus{
        {"sgsubmenu", popup({at(11, 4, "outpacc"), at(11, 5, "outbacc"), at(11, 6, "cashiacc"), at(11, 7, "inpacc"),
                             at(11, 8, "inpbacc"), at(11, 9, "cashoacc")})},
        {"gamenu", popup({at(13, 1, "pacc"), at(13, 3, "pditem"), at(13, 5, "ptrial"), at(13, 6, "pincome"),
                          at(13, 7, "passeta"), at(13, 8, "passetb"), at(13, 2, "pcashlist")})},
        {"gamenu2", popup({at(1, 9, "passeta"), at(1, 10, "passetb")})},
        {"ctmdemenu", popup({at(1, 4, "pctmde"), at(1, 5, "pctmde3")})},
        {"supdemenu", popup({at(2, 4, "psupde"), at(2, 5, "psupde3")})},
    };
    return menus;
}

} // namespace zf
