/*
 * Registers the windows through which purchase requisitions are found: a pick list, a query form
 * with its result list, a list for copying into a purchase, a box for typing a number, and a
 * browser. Other windows open them by name, so the names here have to match those used in the
 * requisition and purchase windows. The lists, except the browser, share one set of columns.
 */
#include "purchasing/purchase_documents.h"
#include "purchasing/purchasing_windows.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

// Gives the five common columns, with the caption of the total left to the caller, and a further
// one at the end if asked for. The pick list "seekprepo" thus has five columns, and both result
// lists have six with the representative.
ListColumns requisitionColumns(const QString& totalCaption, std::optional<ListColumn> last = {})
{
    ListColumns columns{{"請購單號", prepo::prepono},
                        {"下單日期", prepo::datadate},
                        {"廠商代號", prepo::supno},
                        {"廠商名稱", sup::supname},
                        {totalCaption, prepo::tamount, amountMask}};
    if (last)
        columns.push_back(*last);
    return columns;
}

Piece requisitionCriteria(QueryWindow& query)
{
    // The kind passed here has to be the one that the query's selection and order below are built
    // from, since the criteria are meant for the same rows.
    const DocumentCriteria common(query, requisitions(), "seekprepo", "supssfmt", {"請購單號", "查詢請購日期 從:"});
    return Form{{common.number}, {Row{common.party, common.partySearch}}, {common.partyName}, {common.period}};
}

/// The number typed is the outcome, padded to its width; quitting gives nothing.
class RequisitionChoice : public Window {
public:
    explicit RequisitionChoice(const Opening& opening) : Window(opening, {.caption = "請購單資料選擇視窗"})
    {
        number_.lookUp({prepo::prepono, "seekprepo"});
        // OK with an empty box finishes with an empty outcome, just as quitting does. A caller
        // therefore has to test the key for blank, as importRequisition does, and need not tell
        // the two cases apart.
        setBody(Column{Group{Form{{number_}}},
                       okAndQuit([this] { finish(number_.isEmpty() ? Outcome() : Outcome::chosen(number_.text())); })});
    }

private:
    Input& number_ = input("fgetkey1", "請購單號", prepo::prepono.type);
};

} // namespace

void purchasing::registerRequisitionFinders()
{
    registerWindow(PickList{.name = "seekprepo",
                            .caption = "廠商請購單查詢視窗",
                            .view = views::prepo_sv,
                            .columns = requisitionColumns("採購金額")});
    // The requisition window opens this form as its query. The rows found are shown in the list
    // named by resultList, so that name and the registration of "lookprepo" below must change
    // together.
    registerWindow(Query{.name = "preposfmt",
                         .caption = "廠商請購資料查詢",
                         .criteria = requisitionCriteria,
                         .selection = ofKnownParties(requisitions()),
                         .order = inDateOrder(requisitions()),
                         .resultList = "lookprepo",
                         .okCaption = "確定",
                         .quitCaption = "取消"});
    // One definition for both result lists, so that their last column stays the same.
    const ListColumn representative{"業務代號", prepo::salesno};
    registerWindow(ResultList{.name = "lookprepo",
                              .caption = "廠商請購單瀏覽",
                              .columns = requisitionColumns("請購金額", representative),
                              .result = prepo::prepono},
                   sampleDocuments(requisitions()));
    // Has the same caption, columns and result as "lookprepo" but a name of its own. The purchase
    // window opens it with rows it has already fetched, those of one supplier, and reads the
    // requisition number from the key.
    registerWindow(ResultList{.name = "lookprepo1",
                              .caption = "廠商請購單瀏覽",
                              .columns = requisitionColumns("請購金額", representative),
                              .result = prepo::prepono},
                   sampleDocuments(requisitions()));
    // The purchase window opens this when no supplier has been entered and there is nothing to
    // narrow a list by.
    registerWindow<RequisitionChoice>("choiceprepo");
    // The browser for the requisition window. It lists its own columns, with the subtotal, tax and
    // total apart. The tax kind is the one column given through invoiceKindName instead of a
    // field, and it is not among the sorts.
    registerWindow(Browse{.name = "lookprepobrs",
                          .caption = "廠商採購資料瀏覽",
                          .selection = withPartyNames(requisitions()),
                          .columns = {{"採購單號", prepo::prepono},
                                      {"下單日期", prepo::datadate},
                                      {"廠商代號", prepo::supno},
                                      {"廠商名稱", sup::supname},
                                      {"付款條件", prepo::payment},
                                      {"幣別", prepo::curtype},
                                      {"匯率", prepo::exrate},
                                      {"稅別", &invoiceKindName, {}, 6},
                                      {"金額小計", prepo::amount, amountMask},
                                      {"稅額", prepo::tax, amountMask},
                                      {"金額總計", prepo::tamount, amountMask}},
                          .sorts = {{"採購單號", prepo::prepono},
                                    {"下單日期", prepo::datadate, true},
                                    {"廠商代號", prepo::supno},
                                    {"廠商名稱", sup::supname}},
                          .result = prepo::prepono});
}

} // namespace zf
