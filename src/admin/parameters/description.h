#pragma once

#include "data/table.h"
#include "services/settings/settings.h"

#include <QStringList>

#include <variant>

namespace zf {
class Window;
}

/// The words in which a parameter window is described.
namespace zf::editor {

class Draft;

using PageAction = std::function<void(Window&, Draft&)>;

/// One thing on a page. Its value is a text in every case: a digit for options, spinners and check boxes.
struct Control {
    enum class Kind { Note, Options, Spinner, Check, Box, Colour, Button };
    /// A field is one of its table's first row, and is written as soon as it is left.
    using Place = std::variant<std::monostate, Parameter, Global, TextField>;

    Control() = default;
    Control(const char* note) : captions{note} {}

    Kind kind = Kind::Note;
    /// The object name.
    QString name;
    Place place;
    /// Of the options; or the one text of a note, a check box, a button or a colour sample.
    QStringList captions;
    /// A spinner's bounds.
    int least = 0;
    int most = 0;
    /// The bytes that a box takes.
    int width = 0;
    QString mask;
    /// One digit of a code: typing it goes on to the next box.
    bool movesOn = false;
    /// Gives a box's trimmed text its proper form, on loading and on saving.
    std::function<QString(const QString&)> tidy;
    PageAction action;
    /// The window that a button needs.
    QString needs;

    Control masked(QString digits) const;
    Control taking(int bytes) const;
    Control tidied(std::function<QString(const QString&)> rule) const;
    /// Stands for a text that is blank, or was never set and so begins with ten zeros.
    Control orElse(const QString& fallback) const;
    Control needing(QString window) const;
};

/// The first option stands for '0'.
Control options(const Switch& parameter, QStringList captions);
Control noYes(const Switch& parameter);
Control yesNo(const Switch& parameter);
Control spinner(const Parameter& parameter, int least, int most);
Control check(const Switch& parameter, const QString& caption = {});
Control box(const Parameter& parameter);
/// For one field of a parameter that is a row of them; `number` tells its name from its neighbours'.
Control box(const Parameter& slice, int number);
Control box(const Global& global, int width = 30);
Control box(const TextField& field);
Control colour(const Global& global, const QString& sample);
Control button(QString name, const QString& caption, PageAction action);

struct Row {
    QString label;
    std::vector<Control> controls;
    /// A hidden row keeps its values.
    std::function<bool(const Draft&)> shownWhen;
};

struct Group {
    QString title;
    std::vector<Row> rows;
    /// With these the rows are a table: the first stands over the labels, the others over one control each.
    QStringList headings;
    QString footnote;
};

/// Groups side by side.
using Band = std::vector<Group>;

struct Page {
    QString title;
    std::vector<Band> bands;
};

struct Description {
    std::vector<Page> pages;
    /// Sets what no control offers, or what follows from other values.
    std::function<void(Settings&)> force;
    /// The message with which a save is refused; empty when all is well.
    std::function<QString(const Settings&)> refusal;
    /// Begins the entries of a save in the operation log; empty for none.
    QString logged;
    QString savedMessage;
    /// Its boxes hold whole texts, which are corrected where they stand: entering one selects nothing.
    bool boxesKeepTheirText = false;

    std::vector<const Control*> controls() const;
};

/// `setstmark`
const Description& tradeParameters();
/// `advmark`
const Description& moduleParameters();
/// `setgamark`
const Description& ledgerParameters();
/// `settitle`
const Description& companyTitle();

} // namespace zf::editor
