/*
 * Runs the windows that find a record: lists to pick from, whole tables to browse, and queries
 * that lead to a list. Choosing a row ends a list window with the result field's text and the
 * record. A query ends at once with the text of its answer field, or it joins its conditions into
 * a Listing, opens the result list on that and passes the list's outcome on as its own.
 */
#include "framework/finders/finders.h"

#include "core/big5.h"

#include <QRegularExpression>

namespace zf {
namespace {

class BrowseWindow : public ListWindow {
public:
    BrowseWindow(const Opening& opening, const Browse& browse)
        : ListWindow(opening, browse.caption, browse.columns, browse.result, Outcome::Kind::Blank), browse_(browse)
    {
        setWindowFlag(Qt::WindowMaximizeButtonHint, browse.maximisable);
        sortChoice_.onChanged([this] {
            sort();
            list.focus();
        });
        search_.width(20).onLeft([this] { search(); });
        // Comes before showOpened(), which counts in the listing made here.
        sort();
        showOpened();
        setBody(Row{sortChoice_, search_});
    }

private:
    QStringList sortCaptions() const
    {
        QStringList captions;
        for (const Browse::Sort& sort : browse_.sorts)
            captions << sort.caption;
        return captions;
    }

    // Choices are numbered from 1, so choice 1 is the first sort. The constructor already sorts,
    // so a Browse without any sorts would throw from at().
    const Browse::Sort& chosenSort() const { return browse_.sorts.at(sortChoice_.integer() - 1); }

    /// A stored date reads "2024-03-05".
    Sql sortKey() const
    {
        const Sql field = Sql::name(chosenSort().field.name);
        // Rebuilds the text in the order shown: "2024-03-05" gives "03-05-2024" month first and
        // "05-03-2024" day first. Year first needs no change, for the stored text already sorts by
        // the calendar.
        const DateStyle style = chosenSort().asShown ? dateStyle() : DateStyle::YearFirst;
        if (style == DateStyle::MonthFirst)
            return "substr(" + field + ", 6, 5) || '-' || substr(" + field + ", 1, 4)";
        if (style == DateStyle::DayFirst)
            return "substr(" + field + ", 9, 2) || substr(" + field + ", 5, 4) || substr(" + field + ", 1, 4)";
        return field;
    }

    // Must give the same form as sortKey(), as search() compares the two. Part of a date works
    // too: "202403" becomes "2024-03" and "2024031" becomes "2024-03-1". For an order as shown,
    // "03/05/2024" becomes "03-05-2024".
    Value soughtKey() const
    {
        const QString text = search_.text().trimmed();
        const Value::Kind kind = chosenSort().field.type.kind;
        if (kind != Value::Kind::Date)
            return Value(text).convertedTo(kind);
        const auto day = parseDate(text, dateStyle());
        if (day && !chosenSort().asShown)
            return *day;
        if (text.size() > 4 && text.toInt() > 0 && !chosenSort().asShown) // "202403"
            return QString(text.left(4) + u'-' + text.mid(4, 2) + (text.size() > 6 ? "-" : "") + text.mid(6));
        return QString(day ? formatDate(*day) : text).replace(QRegularExpression("[./]"), "-");
    }

    void sort()
    {
        list.markColumn(chosenSort().field);
        // The row id settles equal sort keys. A Listing reads page by page with LIMIT and OFFSET,
        // and rows that tie could otherwise come twice or not at all.
        list.show({"SELECT * FROM (" + browse_.selection + ")", listOf({sortKey(), Sql::name(rowIdName)})});
    }

    /// On the row of the opening's key, when the list starts in the order of that key and holds it.
    void showOpened()
    {
        const QString& key = opening().key;
        if (isBlank(key) || chosenSort().field.name != browse_.result.name || chosenSort().asShown)
            return;
        // The number of smaller keys is the row's index from 0. The first count is there because a
        // key not in the list would otherwise land on its neighbour.
        const Sql field = Sql::name(browse_.result.name);
        if (list.listing().countWhere(field + Sql("= ?", key)) > 0)
            list.moveTo(list.listing().countWhere(field + Sql("< ?", key)));
    }

    // Goes to the first row whose key is not below the sought one: 2 rows without a key and 5
    // smaller ones give row 7. When all are smaller, the index is one past the last row.
    void search()
    {
        if (search_.isEmpty())
            return list.moveTo(0);
        // An outer join's missing rows sort first.
        list.moveTo(list.listing().countWhere(sortKey() + Sql("< ?", soughtKey())) +
                    list.listing().countWhere(sortKey() + "IS NULL"));
        list.focus();
    }

    // Declared first, because sortChoice_ and search_ are made from it.
    Browse browse_;
    Input& sortChoice_ = combo("combo1", "排序欄位", {type::integer(), 1}, Choices::numbered(sortCaptions()));
    Input& search_ = input("getkey1", browse_.searchCaption, type::text(60));
};

} // namespace

void registerWindow(const PickList& list, Registration registration)
{
    registerDescribed<ListWindow>(list.name, list, std::move(registration));
}

void registerWindow(const ResultList& list, Registration registration)
{
    registerDescribed<ListWindow>(list.name, list, std::move(registration));
}

void registerWindow(const Browse& browse, Registration registration)
{
    registerDescribed<BrowseWindow>(browse.name, browse, std::move(registration));
}

void registerWindow(const Query& query, Registration registration)
{
    registerDescribed<QueryWindow>(query.name, query, std::move(registration));
}

ListWindow::ListWindow(const Opening& opening, const QString& caption, const ListColumns& columns, const Field& result,
                       Outcome::Kind onQuit)
    : Window(opening, {.caption = caption}), list(add<ResultGrid>("showgrid1", columns)), onQuit_(onQuit)
{
    // The handler keeps its own copy of the field, for the reference need not outlive the
    // constructor.
    list.onChosen([this, result](const Record& row) { finish(Outcome::chosen(row.value(result).toText(), row)); });
}

ListWindow::ListWindow(const Opening& opening, const PickList& description)
    : ListWindow(opening, description.caption, description.columns,
                 description.result.isNull() ? description.view.key : description.result, Outcome::Kind::Cancelled)
{
    picksForAField_ = true;
    list.show(Listing(description.view, opening.key));
    setBody();
}

ListWindow::ListWindow(const Opening& opening, const ResultList& description)
    : ListWindow(opening, description.caption, description.columns, description.result, description.onQuit)
{
    // Set before setBody(), which reads it at once; picksForAField_ is read only when OK is
    // pressed.
    showsOnly_ = description.showsOnly;
    list.show(opening.argumentAs<Listing>());
    setBody();
}

void ListWindow::showFrom(const View& view, const QString& key)
{
    setKey(key);
    list.show(Listing(view, key));
}

void ListWindow::setBody(const Piece& more)
{
    // With no row to choose OK hands back blanks: a pick list's field takes them, other openers see no choice.
    Button& ok = button("command1", bilingual("確定", "OK"), [this] {
        if (list.current())
            list.choose();
        else
            finish(picksForAField_ ? Outcome::chosen({}) : Outcome::blank());
    });
    Button& quit = button("command2", bilingual("離開", "Quit"), [this] { finish({onQuit_}); });
    ok.icon("ok").key('O');
    if (showsOnly_)
        ok.withdraw();
    Window::setBody(Column{list, Row{more, Stretch{}, ok, quit.icon("cancel").key('C').cancels()}});
}

// The base is built first, so the caption is read before the query is moved away. The criteria run
// in the body, when answer_ and conditions_ exist for them to fill.
QueryWindow::QueryWindow(const Opening& opening, Query query)
    : Window(opening, {.caption = query.caption}), query_(std::move(query))
{
    setBody(
        Column{Group{query_.criteria(*this)}, okAndQuit([this] { search(); }, query_.okCaption, query_.quitCaption)});
}

Input& QueryWindow::answer(Input& field)
{
    return *(answer_ = &field);
}

// The condition reads the field when search() runs and not now. It holds a reference, so the field
// must live as long as the window's conditions.
Input& QueryWindow::equalTo(Input& field, const Field& searched)
{
    criterion([&field, searched] { return field.isEmpty() ? Sql() : searched == field.value(); });
    return field;
}

Input& QueryWindow::containedIn(Input& field, const Field& searched)
{
    criterion([&field, searched] { return contains(searched, field.text().trimmed()); });
    return field;
}

Range& QueryWindow::period(const QString& caption, const Field& searched, const QString& toCaption)
{
    Range& range = add<Range>("pchoice_x1", caption, type::date, toCaption).startingWith(workingDate(), workingDate());
    criterion([&range, searched] { return range.covers(searched); });
    return range;
}

void QueryWindow::search()
{
    if (answer_ && !answer_->isEmpty())
        return finish(Outcome::chosen(answer_->text()));

    Sql all;
    for (const auto& condition : conditions_)
        all = all && condition();
    const Listing found(query_.selection + where(all), query_.order);
    // A query with nothing to say opens its list empty, and leaving it hands back a blank like any other list.
    if (found.empty() && !query_.nothingFound.isEmpty()) {
        msgbox(query_.nothingFound);
        return finish(Outcome());
    }
    finish(showResults(*this, query_.resultList, found));
}

Outcome showResults(Window& opener, const QString& list, Listing rows)
{
    return opener.open(list, {.argument = std::move(rows)});
}

} // namespace zf
