/*
 * Lets the user enter and edit one message record. Numbering, browsing, querying and the save
 * check come from NumberedRecordWindow, steered by the constants in messageRecord; the class adds
 * the fields and what they fill in for one another. Choosing a customer or supplier copies its
 * details into the message, whether the code was entered in its field or, for a customer, found
 * with the search button.
 */
#include "core/big5.h"
#include "master/lookups.h"
#include "master/shapes/row_fields.h"
#include "schema/service_tables.h"
#include "service/messages/caller.h"
#include "service/records/numbering.h"
#include "service/records/record_window.h"
#include "service/windows.h"

namespace zf {
namespace {

// The base window keeps a reference to this record, so it has to live as long as the windows do; a
// constant at namespace scope does.
const NumberedRecord messageRecord{
    .caption = "留言記錄管理系統",
    .view = View::updatable("svevent", svevent::table, svevent::tradeno),
    .numbering = messageNumbering,
    .number = {svevent::tradeno, "seeksvevent"},
    .date = svevent::tradedate,
    .missingDate = "X　服務日期未輸入",
    .blankNumber = "S 留言單號無法為空白,故不可存檔",
    .query = "svevsfmt",
    .browse = "looksvevbrs",
    .maximised = true,
};

class MessageWindow : public NumberedRecordWindow {
public:
    explicit MessageWindow(const Opening& opening) : NumberedRecordWindow(opening, messageRecord)
    {
        printWith("psvevent");
        const RowFields field(*this, master);
        Input& number = numberField("留言單號");
        Input& date = numberDate("tradedate", "留言日期");
        // Entering the field supplies the clock time through fill(), which is meant for an empty
        // field, so that a time already recorded is kept.
        Input& time = field("留言時間", svevent::tradetime).onEntered([this] {
            master.current().fill(svevent::tradetime, timeNow());
        });
        // Asks for the current record at each call, so the copying works on the record shown at
        // that moment and not on the one present when the window was built.
        const auto message = [this]() -> Record& { return master.current(); };
        Input& customer = field("客戶代號", svevent::ctmno).lookUp(lookups::customer);
        // The returned function repeats the copy on demand. The search button needs it, because it
        // sets the code in the record itself and not through the input.
        const auto searched = copiesWhenChanged(customer, message, copyCustomer);
        Button& search =
            button("scmdbtn1", ".....", [this, &customer, searched] { searchCustomer(customer, searched); })
                .tip("按右鍵可查詢客戶資料")
                .whileEditing();
        Input& supplier = field("廠商代號", svevent::supno).lookUp(lookups::supplier);
        copiesWhenChanged(supplier, message, copySupplier);
        // Ticking the box supplies the working date as closing date. Clearing it leaves the date
        // as it is, since only the value 1 is acted on.
        Input& closed = field.checkBox("已結案", svevent::clsmark).onChanged([this] {
            if (master[svevent::clsmark] == 1)
                master.current().fill(svevent::clsdate, workingDate());
        });
        addHelpBar("messages");
        setBody(Group{Form{
            {number, withCalendar(date), time},
            {Row{customer, search}, supplier},
            {Span{field("名　　稱", svevent::ctmname).width(40), 3}},
            {Span{field("公司地址", svevent::address).width(50), 3}},
            {field("聯   絡  人", svevent::attention), field("電        話", svevent::tel)},
            {field("傳        真", svevent::fax), field("E-MAIL", svevent::email).width(30)},
            {staff(field("建檔人員", svevent::tsalesno), "tsalesname"),
             staff(field("轉交人員", svevent::salesno), "salesname")},
            {field("預計回覆日期", svevent::svokdate), field("結案日期", svevent::clsdate),
             Row{closed, field("", svevent::clsdata).width(30)}},
            {Span{field.memo("留        言", svevent::askmemo, 4).phrases(), 3}},
            {Span{field.memo("回　　覆", svevent::wksos, 4).phrases(), 3}},
        }});
    }

private:
    // The base starts the numbering first; then the time is set outright, not merely filled, as a
    // new record begins with the present time.
    void prepareNewRecord() override
    {
        NumberedRecordWindow::prepareNewRecord();
        master.set(svevent::tradetime, timeNow());
    }

    void searchCustomer(Input& customer, const std::function<void()>& changed)
    {
        // A cancelled search or a blank key changes nothing. After a real choice the code has to
        // be in the record before changed() runs, as the copy reads it from there.
        const Outcome found = open("ctmsfmt");
        if (found && !isBlank(found.key)) {
            master.set(svevent::ctmno, found.key);
            changed();
        }
        // The focus goes back to the code in either case, so the user carries on where the search
        // began.
        customer.focus();
    }
};

} // namespace

void service::registerMessageWindows()
{
    registerWindow<MessageWindow>("svevent");
}

} // namespace zf
