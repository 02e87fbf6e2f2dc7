/*
 * Keeps the supplier card: supplierKind() describes it to the shared PartyCard, and SupplierWindow
 * adds the currency, the date of entry with its first value, and a step when saving. The
 * description names its helper windows by text, so those names must match the ones registered.
 */
#include "master/lookups.h"
#include "master/parties/hand_over.h"
#include "master/parties/party_card.h"
#include "master/shapes/code_prompt.h"
#include "master/windows.h"

namespace zf {
namespace {

PartyCard::Kind supplierKind()
{
    // Built once and kept. The tip lists F5 to F7 in the order of the addresses, so the two change
    // together.
    static const PartyForm::Look look{
        .party = suppliers(),
        .lookup = lookups::supplier,
        .userFields = param::supplierUserFields,
        .addresses = {{"發票地址", sup::addressr}, {"公司地址", sup::addressc}, {"工廠地址", sup::addresss}},
        .addressTip = "F4覆製全部,F5發票地址,F6公司地止,F7工廠地址",
        .withPhrases = {sup::tel1, sup::tel2, sup::fax1, sup::fax2, sup::addressr, sup::addressc, sup::addresss},
    };
    return {
        .look = look,
        .caption = "廠商基本資料管理系統",
        .modal = false,
        .helpTopic = "CH04",
        .query = "supssfmt",
        .browse = "looksupbrs",
        .print = "psup",
        .copyCaption = "複製",
        .copyPrompt = "supcopy",
        .copied = {sup::curtype},
    };
}

class SupplierWindow : public PartyCard {
public:
    explicit SupplierWindow(const Opening& opening) : PartyCard(opening, supplierKind())
    {
        const RowFields& field = form.field;
        setCard(
            form.with({}, {field("幣        別", sup::curtype), withCalendarButton(field("建檔日期", sup::datadate))}));
    }

private:
    void prepareNewRecord() override { master.set(sup::datadate, workingDate()); }

    bool prepareSave() override
    {
        // The common checks come first: when they refuse the record, the caller poll is not
        // resumed here.
        if (!PartyCard::prepareSave())
            return false;
        callerPoll().paused = false;
        return true;
    }
};

} // namespace

void master::registerSupplierWindow()
{
    registerWindow<SupplierWindow>("sup");
    // The name is the copyPrompt of supplierKind(), which is how the card refers to it.
    registerWindow(CodePrompt{"supcopy", "廠商資料拷貝視窗", "廠商代號", lookups::supplier});
}

} // namespace zf
