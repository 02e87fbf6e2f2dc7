#pragma once

#include "framework/controls/range.h"
#include "framework/finders/result_grid.h"
#include "framework/window.h"

namespace zf {

// Windows that find a record. The outcome's key is the chosen code, and its value the chosen Record.

/// The rows of a seek view from the opening's key on.
struct PickList {
    QString name;
    QString caption;
    View view;
    ListColumns columns;
    /// The view's key when left out.
    Field result;
};

/// The rows that another window has found, and hands over as a Listing in the opening's argument.
struct ResultList {
    QString name;
    QString caption;
    ListColumns columns;
    Field result;
    Outcome::Kind onQuit = Outcome::Kind::Blank;
    /// A list that only shows its rows, as a party's earlier messages: it has no OK button, and choosing a row
    /// closes it.
    bool showsOnly = false;
};

/// A whole table, in an order of the user's choice, with a quick search in that order. It starts on the row of the
/// opening's key.
struct Browse {
    struct Sort {
        QString caption;
        /// One of the selection's.
        Field field;
        /// Orders a date by its text in the firm's style, and not by the calendar.
        bool asShown = false;
    };

    QString name;
    QString caption;
    /// It must carry the hidden key, as "SELECT outp.*, …" does, and no ORDER BY.
    Sql selection;
    ListColumns columns;
    std::vector<Sort> sorts;
    Field result;
    QString searchCaption = "速查";
    bool maximisable = true;
};

class QueryWindow;

/// Criteria to fill in, and then a ResultList of the rows that meet them.
struct Query {
    QString name;
    QString caption;
    /// Makes the fields, through the window's criterion functions, and lays them out.
    std::function<Piece(QueryWindow&)> criteria;
    /// Without WHERE or ORDER BY.
    Sql selection;
    Sql order;
    QString resultList;
    /// For msgbox() when nothing is found; the query is then cancelled. Without it the list opens empty.
    QString nothingFound;
    QString okCaption;
    QString quitCaption;
};

/// Opens a ResultList on those rows. The outcome is the chosen row, a blank or a cancel, as from every finder.
Outcome showResults(Window& opener, const QString& list, Listing rows);

void registerWindow(const PickList& list, Registration registration = {});
void registerWindow(const ResultList& list, Registration registration = {});
void registerWindow(const Browse& browse, Registration registration = {});
void registerWindow(const Query& query, Registration registration = {});

/// A grid with OK and quit: what pick lists, result lists and browses are made of.
class ListWindow : public Window {
public:
    ListWindow(const Opening& opening, const PickList& list);
    ListWindow(const Opening& opening, const ResultList& list);

    /// Lists a seek view from another key on.
    void showFrom(const View& view, const QString& key);

protected:
    /// The subclass shows the rows and calls setBody().
    ListWindow(const Opening& opening, const QString& caption, const ListColumns& columns, const Field& result,
               Outcome::Kind onQuit);
    /// `more` goes below the grid, left of the buttons.
    void setBody(const Piece& more = {});

    ResultGrid& list;

private:
    Outcome::Kind onQuit_;
    bool picksForAField_ = false;
    bool showsOnly_ = false;
};

class QueryWindow : public Window {
public:
    QueryWindow(const Opening& opening, Query query);

    /// When this field is filled in, its text is the answer and nothing is searched.
    Input& answer(Input& field);
    // A blank field is no criterion.
    Input& equalTo(Input& field, const Field& searched);
    Input& containedIn(Input& field, const Field& searched);
    /// `pchoice_x1`, starting as the working date.
    Range& period(const QString& caption, const Field& searched, const QString& toCaption = "至");
    void criterion(std::function<Sql()> condition) { conditions_.push_back(std::move(condition)); }

private:
    void search();

    Query query_;
    Input* answer_ = nullptr;
    std::vector<std::function<Sql()>> conditions_;
};

} // namespace zf
