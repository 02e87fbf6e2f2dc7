/*
 * Lets the user find a goods group, by code, creation date, kind or name, and registers the
 * windows for it. `GroupQueryWindow` either passes a typed code straight on or searches and hands
 * the rows to the result list. That list and the browse window share their query and columns, so a
 * change to `groupColumns` reaches both.
 */
#include "framework/finders/finders.h"
#include "master/choices.h"
#include "master/lookups.h"
#include "master/shapes/criteria.h"
#include "master/windows.h"
#include "schema/views.h"

namespace zf {
namespace {

Sql groupsWithSupplier()
{
    // The left join keeps groups whose supplier is blank or not on file; they appear without a
    // supplier name.
    return "SELECT gitem.*, sup.supname FROM gitem LEFT JOIN sup ON sup.supno = gitem.supno";
}

ListColumns groupColumns()
{
    return {{"貨組代號", gitem::gitemno, {}, 14}, {"貨組名稱", gitem::gname, {}, 26},   {"建檔日期", gitem::datadate},
            {"類別", gitem::kindno, {}, 10},      {"供應商名稱", sup::supname, {}, 24}, {"型別", gitem::size1, {}, 10},
            {"廠牌", gitem::model, {}, 10}};
}

class GroupQueryWindow : public Window {
public:
    explicit GroupQueryWindow(const Opening& opening) : Window(opening, {.caption = "貨組資料查詢處理"})
    {
        asCodeCriterion(code_, lookups::goodsGroup);
        // Runs on each change and on leaving a field, so the inputs open up again as soon as the
        // blocking one is cleared.
        for (Input* field : {&code_, &kind_, &name_})
            field->onChanged([this] { lock(); }).onLeft([this] { lock(); });
        setBody(Column{Group{Form(1, {code_, created_.startingWith(QDate(), workingDate()), kind_, name_.width(30)})},
                       okAndQuit([this] { finish(search()); })});
    }

private:
    void lock()
    {
        // A code excludes kind and name, and either of these excludes the code. Typing a name
        // disables the code; clearing it enables all three. A filled code stays enabled whatever
        // the others hold, or it could not be cleared any more. The date range takes no part.
        kind_.setEnabled(code_.isEmpty());
        name_.setEnabled(code_.isEmpty());
        code_.setEnabled(!code_.isEmpty() || (kind_.isEmpty() && name_.isEmpty()));
    }

    Outcome search()
    {
        // A typed code is the answer as it stands: neither the dates nor the database are
        // consulted.
        if (!code_.isEmpty())
            return Outcome::chosen(code_.text());
        // Both sides are trimmed, so padding in the stored kind can't prevent a match. An empty
        // kind adds no condition.
        const Sql ofKind = kind_.isEmpty() ? Sql() : Sql("trim(gitem.kindno) = ?", kind_.text().trimmed());
        const Sql condition =
            created_.covers(gitem::datadate) && contains(gitem::gname, name_.text().trimmed()) && ofKind;
        // The row id settles the order of rows with the same code.
        const Records found = db().query(groupsWithSupplier() + where(condition) + "ORDER BY" +
                                         listOf({gitem::gitemno, rowIdOf(gitem::table)}));
        if (found.empty())
            msgbox("S 查無資料");
        return onlyOrChosen(*this, found, gitem::gitemno, "lookgitem");
    }

    Input& code_ = input("fgetkey1", "貨組代號", gitem::gitemno.type);
    Range& created_ = add<Range>("pchoice_x1", "查詢建檔日期範圍 從:", type::date, "至:");
    Input& kind_ = combo("combo1", "類　　別", gitem::kindno.type, choices::goodsKinds());
    Input& name_ = input("getkey1", "貨組名稱", gitem::gname.type);
};

} // namespace

void master::registerGroupFinders()
{
    registerWindow(PickList{
        .name = "seekgitem",
        .caption = "貨組資料選擇視窗",
        .view = views::gitem_sv,
        .columns = {{"貨組代號", gitem::gitemno}, {"貨組名稱", gitem::gname, {}, 40}},
    });
    registerWindow<GroupQueryWindow>("gitemsfmt");
    registerWindow(ResultList{"lookgitem", "貨組資料瀏覽視窗", groupColumns(), gitem::gitemno},
                   {.sample = [] { return Opening{.argument = Listing(db().query(groupsWithSupplier()))}; }});

    Browse browse{"lookgitembrs", "貨組資料瀏覽視窗", groupsWithSupplier(), groupColumns(), {}, gitem::gitemno};
    // Each column shown is also offered as a sort order, under the same caption.
    for (const ListColumn& column : browse.columns)
        browse.sorts.push_back({column.caption, column.source.field});
    registerWindow(browse);
}

} // namespace zf
