/*
 * Sets up the board of telephone messages and the window in which one message is worked on and
 * closed. The board is described by data alone: its list, filters, columns and colouring, and the
 * name of the window that processes a row. That window edits the base class's row_ through bound
 * fields, and entering a customer or supplier code copies the party's details into the same row.
 * Both the board and the window must be registered for the name in the description to lead
 * anywhere.
 */
#include "core/big5.h"
#include "framework/finders/listing.h"
#include "master/lookups.h"
#include "master/shapes/row_fields.h"
#include "schema/views.h"
#include "service/boards/board.h"
#include "service/messages/caller.h"
#include "service/windows.h"

namespace zf {
namespace {

// The processing name must equal the one that MessageProcessingWindow is registered under at the
// end. The closed field is the mark that the window's 已結案 box sets.
const BoardKind messageBoard{
    .caption = "電話留言查詢系統",
    .list = views::svevent_tv,
    .number = svevent::tradeno,
    .date = svevent::tradedate,
    .staffCaption = "業務人員",
    .texts = {{{"電話號碼", svevent::tel}, {"客戶名稱", svevent::ctmname}}},
    .closed = svevent::clsmark,
    .columns = {{"處理狀況", svevent::datatype, {}, 10},
                {"日    期", svevent::tradedate},
                {"時間", svevent::tradetime, {}, 8},
                {"留言單號", svevent::tradeno},
                {"建檔人員", staffNameOf(svevent::tsalesno), {}, 10},
                {"留言業務", staffNameOf(svevent::psalesno), {}, 10},
                {"來電客戶/廠商名稱", svevent::ctmname, {}, 24},
                {"來電電話", svevent::tel, {}, 14},
                {"留  言  內  容", memoStart(svevent::askmemo, 100), {}, 50}},
    .colour = messageColour,
    .processing = "newsvevent",
    .dialling = "phonecall",
    .combinedPosition = {16, 7},
    .salesPosition = {11, 7},
};

class MessageProcessingWindow : public ProcessingWindow {
public:
    explicit MessageProcessingWindow(const Opening& opening)
        : ProcessingWindow(opening, "客服記錄單建立系統", svevent::table, svevent::tradeno)
    {
        const RowFields field(*this, row_);
        // The explicit Record& matters: without it the lambda would return a copy, and the details
        // would not reach row_.
        const auto message = [this]() -> Record& { return row_; };
        Input& customer = field("客戶代號", svevent::ctmno).lookUp(lookups::customer);
        // The answer is kept for the search button, which changes the code without the user typing
        // it.
        const auto searched = copiesWhenChanged(customer, message, copyCustomer);
        Button& search = button("scmdbtn1", ".....", [this, &customer, searched] {
                             // A search that is cancelled or brings no key leaves the row as it
                             // was; the focus returns to the code either way.
                             const Outcome found = open("ctmsfmt");
                             if (found && !isBlank(found.key)) {
                                 row_.set(svevent::ctmno, found.key);
                                 // The code is already in the row when the focus comes back, so
                                 // the field would look unchanged on leaving. This marks it as
                                 // changed, and the details are copied when the user moves on.
                                 searched();
                             }
                             customer.focus();
                         }).tip("按右鍵可查詢客戶資料");
        Input& supplier = field("廠商代號", svevent::supno).lookUp(lookups::supplier);
        // The answer is dropped, as no button here puts in a supplier code. Customer and supplier
        // fill the same name and address fields, so whichever known code was changed last supplies
        // them.
        copiesWhenChanged(supplier, message, copySupplier);
        // Ticking the box gives the closing date from the working date; unticking it does not take
        // the date away.
        Input& closed = field.checkBox("已結案", svevent::clsmark).onChanged([this] {
            if (row_[svevent::clsmark] == 1)
                row_.fill(svevent::clsdate, workingDate());
        });
        Input& name = field("客戶名稱", svevent::ctmname).width(40);
        // The name is read when the button is pressed, so an edit not yet saved already counts.
        Button& history =
            button("scmdbtn2", "留言記錄", [this, &name] { showHistory(name.text()); }).tip("依客戶名稱參考服務記錄");
        // Pairs a staff code with the name shown beside it. It captures locals by reference, so it
        // may be used only while the constructor runs.
        const auto staff = [&](const QString& caption, const TextField& code, const QString& nameControl) {
            return Row{field(caption, code).lookUp(lookups::representative), staffName(nameControl, code)};
        };
        setBody(Column{
            Group{Form{
                {field("服務單號", svevent::tradeno).readOnly(),
                 withCalendar(field("留言日期", svevent::tradedate).readOnly()),
                 field("留言時間", svevent::tradetime).readOnly()},
                {Row{customer, search}, supplier},
                {Span{Row{name, history}, 3}},
                {Span{field("公司地址", svevent::address).width(50), 3}},
                {field("聯   絡  人", svevent::attention), field("電         話", svevent::tel)},
                {field("傳         真", svevent::fax), field("E-MAIL", svevent::email).width(30)},
                {staff("建檔人員", svevent::tsalesno, "tsalesname"), staff("轉交人員", svevent::salesno, "salesname")},
                {field("預計回覆日期", svevent::svokdate), field("結案日期", svevent::clsdate),
                 Row{closed, field("", svevent::clsdata).width(30)}},
                {Span{field.memo("留        言", svevent::askmemo, 4).phrases(), 3}},
                {Span{field.memo("回　　覆", svevent::wksos, 4).phrases(), 3}},
            }},
            saveAndCancel()});
    }

private:
    void showHistory(const QString& name)
    {
        const QString beginning = name.trimmed();
        // Matches by the beginning of the name, not by code: 晴川 also finds 晴川服飾行, and customers'
        // and suppliers' messages come together. A blank name passes an empty condition instead of
        // a prefix. Rows are ordered by name, then by row id.
        const Listing earlier("SELECT * FROM" + Sql(svevent::table) +
                                  where(beginning.isEmpty() ? Sql() : startsWith(svevent::ctmname, beginning)),
                              listOf({svevent::ctmname, rowIdOf(svevent::table)}));
        if (earlier.empty())
            return void(msgbox("S 無此留言記錄"));
        open("looksvev1", {.argument = earlier});
    }
};

} // namespace

void service::registerBoards()
{
    registerBoard("registry", messageBoard);
    registerWindow<MessageProcessingWindow>(
        "newsvevent", {.sample = [] { return Opening{.key = "EDI", .argument = db().first(svevent::table)}; }});
}

} // namespace zf
