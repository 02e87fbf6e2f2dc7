/*
 * Builds and registers the windows in which a customer is edited, continued on a second page,
 * added quickly or copied from. The full window and the quick add share customerCard(), which
 * hands the customer's own fields to PartyForm for the common layout. The full window gets its
 * saving, copying and messaging from PartyCard and adds only the second page and the jump to a
 * sales slip. The windows reach one another by registered name, so the strings here and in the
 * finders must agree.
 */
#include "master/choices.h"
#include "master/lookups.h"
#include "master/parties/hand_over.h"
#include "master/parties/party_card.h"
#include "master/quick_add.h"
#include "master/shapes/code_prompt.h"
#include "master/shapes/joining.h"
#include "master/shapes/row_page.h"
#include "master/windows.h"
#include "schema/views.h"
#include "services/menus/positions.h"

namespace zf {
namespace {

// Static because PartyForm and PartyCard::Kind keep only a reference to it. The order of the
// addresses decides the copy keys: F5 takes the invoice address, F6 the company's, F7 to F9 the
// three for delivery. F4 fills only the first three, so a new address put among those changes what
// it does.
const PartyForm::Look& customerLook()
{
    static const PartyForm::Look look{
        .party = customers(),
        .lookup = lookups::customer,
        .userFields = param::customerUserFields,
        .addresses = {{"發票地址", ctm::addressr},
                      {"公司地址", ctm::addressc},
                      {"送貨地址 1", ctm::addresss},
                      {"2", ctm::addresss2},
                      {"3", ctm::addresss3}},
        .addressTip = "F4全部覆製,F5覆製發票地址,F6公司地址,F7送貨1,F8送貨2,F9送貨3",
        .withPhrases = {ctm::ctmname},
    };
    return look;
}

/// The card with the fields that a quick add also has, and `more`.
Piece customerCard(PartyForm& form, const QString& percentSign, const QString& representativeCaption,
                   const Pieces& more)
{
    const RowFields& field = form.field;
    const Pieces terms{Row{field("折       數", ctm::discrate), percentSign, Stretch{}},
                       Row{field("盤商等級", ctm::outside).mask("9"), Hint{"(0～ 5)"}},
                       field("帳        號", ctm::taccount).width(16),
                       Span{Row{field.combo("業務代號", ctm::salesno, choices::representatives()),
                                field.nameOf(representativeCaption, sales::salesno, sales::salesname).width(10)},
                            2}};
    // The one region field narrows the e-mail input from two columns to one, see
    // PartyForm::with().
    return form.with({field("區  域  別", ctm::placeno)}, terms + more);
}

// Returned by value, but its `look` refers to the static above and so stays valid.
PartyCard::Kind customerKind()
{
    return {
        .look = customerLook(),
        .caption = "客戶基本資料管理系統",
        .helpTopic = "CH03",
        .query = "ctmsfmt",
        .browse = "lookctmbrs",
        .print = "pctm",
        .copyCaption = "覆製",
        .copyPrompt = "ctmcopy",
        .copied = {ctm::addresss2, ctm::addresss3, ctm::outside, ctm::taccount, ctm::areano, ctm::placeno,
                   ctm::discrate},
    };
}

class CustomerWindow : public PartyCard {
public:
    explicit CustomerWindow(const Opening& opening) : PartyCard(opening, customerKind())
    {
        // The same field is read-only on the card below, so users do not type it here.
        movedByDocuments = {ctm::usecredit};
        const RowFields& field = form.field;
        const Pieces more{
            Row{field("使用額度", ctm::usecredit).readOnly(), Stretch{}},
            Row{field("付款種類", ctm::paytrem).width(10).tip("期票,現金,T/T,其他"), Hint{"(空白表期票)"}},
            field.checkBox("暫停交易", ctm::stopmk),
            field.options("加  值  稅", ctm::taxmark, {"外加", "內含", "免稅"})
                .visible(settings().on(param::cashierModule))};
        const auto secondPage = [this] { openRowPage(*this, "ctmm", master.current()); };
        // Whether `output` is registered is asked when the card is built; the user's right to it
        // is asked at each press, in startSlip().
        setCard(customerCard(form, "％", "", more),
                {button("morebtn", "MORE", secondPage).icon("list").key('N').tip("輸入其他資料欄位"),
                 button("salebtn", "銷貨", [this] { startSlip(); }).icon("document").enabled(isRegistered("output"))});
    }

private:
    // Refuses during editing, then without the right to use sales slips, and only then opens
    // `output`. The customer's code travels in NewSlipFor, not as the key of the opening.
    void startSlip()
    {
        if (isEditing())
            msgbox("S 查詢狀態下才可轉銷貨");
        else if (!session().rightsAt(position::salesSlips).allow(Right::Use))
            msgbox("S 使用權限不足,不可使用此功能");
        else
            open("output", {.position = position::salesSlips, .argument = NewSlipFor{key()}});
    }
};

// Works on the row that the customer window hands over through openRowPage().
class CustomerSecondPage : public RowPage {
public:
    explicit CustomerSecondPage(const Opening& opening) : RowPage(opening, "客戶基本資料")
    {
        setBody(Column{Group{Form{{field("英文名稱", ctm::ectmname).phrases()},
                                  {field("英文簡稱", ctm::abbrname)},
                                  {field("英文地址1", ctm::addr1).phrases()},
                                  {field("2", ctm::addr2).phrases()},
                                  {field("3", ctm::addr3).phrases()},
                                  {field("4", ctm::addr4).phrases()},
                                  {field("公司網址", ctm::website).phrases()}}},
                       Row{Stretch{}, closeButton("確  定")}});
    }
};

class NewCustomerWindow : public QuickAddWindow {
public:
    explicit NewCustomerWindow(const Opening& opening)
        : QuickAddWindow(opening, "客戶資料線上新增", views::ctm_uv, "S 客戶代號無法為空白,故不可存檔")
    {
        // The form is gone when this constructor ends, while its inputs live on. Handlers set in
        // PartyForm must therefore capture inputs, the row or the static look, but not the form
        // itself.
        PartyForm form(*this, row, customerLook());
        setBody(customerCard(form, "%", "業務名稱", {}));
    }
};

} // namespace

void master::registerCustomerWindows()
{
    // `ctmm` is opened by the MORE button, `ctmcopy` through the copyPrompt of customerKind(), and
    // `newctm` by the customer result list.
    registerWindow<CustomerWindow>("ctm");
    registerWindow<CustomerSecondPage>("ctmm", sampleRowPage(ctm::table));
    registerWindow<NewCustomerWindow>("newctm");
    registerWindow(CodePrompt{"ctmcopy", "客戶資料拷貝視窗", "客戶代號", lookups::customer});
}

} // namespace zf
