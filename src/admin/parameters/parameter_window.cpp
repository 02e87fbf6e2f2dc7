/*
 * Builds a window from a description of pages and lets the user edit its settings. The overloads
 * of make walk down from page to group to row to control, and bindings tie each widget to the
 * draft instead of the settings. On OK the draft is asked to save: a refusal is shown and leaves
 * the window open, while success shows a message and closes it. Bindings hold references into the
 * description, so it has to outlive the window. The functions at the end register one such window
 * for each set of settings.
 */
#include "admin/parameters/parameter_window.h"

#include "admin/parameters/draft.h"
#include "framework/window.h"
#include "services/look.h"
#include "services/operation_log.h"

#include <QBoxLayout>
#include <QLabel>

namespace zf {
namespace {

using Kind = editor::Control::Kind;

// What sets one parameter window apart from another. The description is held as a function, so its
// pages are not built until a window first opens.
struct ParameterEditor {
    Window::Traits traits;
    /// Asked when the window opens.
    const editor::Description& (*description)();
    // Given only for settitle; the other windows leave it empty.
    QString quitCaption;
};

/// A patch of the colour that `stored` gives at each refresh.
class ColourSample : public Label {
public:
    // The colour comes from a function, not a value, so that a colour picked while the page is
    // open shows at the next refresh.
    ColourSample(Window& window, const QString& name, const QString& text, std::function<int()> stored)
        : Label(window, name, text), stored_(std::move(stored))
    {
    }

    void refresh() override
    {
        Label::refresh();
        widget()->setStyleSheet(QString("background: %1; border: 1px solid %2; padding: 2px 8px")
                                    .arg(colourFromSetting(stored_()).name(), palette::hint.name()));
    }

private:
    std::function<int()> stored_;
};

/// Between a row's label and its controls, beyond the form's own spacing.
constexpr int labelGap = 8;

/// Long lists of options go into several lines.
int optionsAcross(const QStringList& captions)
{
    // There must be at least one caption, since the maximum of an empty list is undefined. Length
    // is counted in characters, not in the width they take on screen.
    const qsizetype longest = std::ranges::max(captions, {}, &QString::size).size();
    // A caption of more than 15 characters puts each option on a line of its own. Otherwise six
    // options go three to a line and seven or more go five to a line. Up to five options share one
    // line, unless a caption has more than 10 characters, which makes it two to a line. Nine
    // options with a longest caption of 11 thus fill one line of five and one of four.
    return longest > 15 ? 1 : captions.size() > 5 ? (captions.size() > 6 ? 5 : 3) : longest > 10 ? 2 : 5;
}

class ParameterWindow : public Window {
public:
    ParameterWindow(const Opening& opening, const ParameterEditor& editor)
        : Window(opening, editor.traits), description_(editor.description())
    {
        // A single page is shown without tabs. pages_ then stays null, which started() has to
        // allow for.
        const Piece content = description_.pages.size() > 1 ? Piece(tabs()) : make(description_.pages.front());
        // This also makes the button called quitbtn that is looked up next, so it has to come
        // first.
        setBody(Column{content, okAndQuit([this] { save(); }, {}, editor.quitCaption)});
        // Quitting leaves the field too, and so writes a counter that was just typed.
        static_cast<Button*>(findControl("quitbtn"))->onClick([this] {
            focusPath().settleAnd([] {});
            finish();
        });
    }

private:
    void started() override
    {
        const int page = opening().argumentAs<int>();
        // Pages are numbered from 1 outside and from 0 here, so 3 turns to index 2. Zero, negative
        // numbers and numbers past the last page leave the window on its first page.
        if (pages_ && page >= 1 && page <= std::ssize(description_.pages))
            pages_->turnTo(page - 1);
    }

    void save()
    {
        // Written before the draft is asked, so a refused attempt leaves a start in the log
        // without an end.
        log("-START");
        // An empty text means that the draft was saved. After a refusal the window stays open with
        // everything typed still in the draft, so it can be corrected and tried again.
        if (const QString refusal = draft_.save(); !refusal.isEmpty()) {
            msgbox(refusal);
            return;
        }
        log("-END");
        msgbox(description_.savedMessage);
        finish();
    }

    void log(const QString& step) const
    {
        // A description without a `logged` text is not logged at all. With one, the step is
        // appended to it, as in s參數設定-START.
        if (!description_.logged.isEmpty())
            logOperation({.window = caption(), .command = description_.logged + step});
    }

    Pages& tabs()
    {
        pages_ = &pages("stdpage1");
        for (int index = 0; const editor::Page& page : description_.pages) {
            pages_->add(page.title, Scrolled(make(page)));
            // The index follows the pages in the order they are added, so it names the tab made in
            // the line above.
            pages_->tabs().widget(index++)->setAutoFillBackground(true); // In the window's colour.
        }
        return *pages_;
    }

    // Bands stand below each other, and the groups of one band stand side by side.
    Piece make(const editor::Page& page)
    {
        Pieces bands;
        for (const editor::Band& band : page.bands) {
            Pieces groups;
            for (const editor::Group& group : band)
                groups.push_back(Stretch(make(group)));
            bands.push_back(Row(groups));
            // The cast relies on Row being laid out by a box layout; a different layout there
            // would make the calls below invalid.
            auto* row = static_cast<QBoxLayout*>(bands.back().layout);
            row->setSpacing(16);
            // Without shares each group gets at least the room it asks for; shares would split by them alone.
            for (int item = 0; item < row->count(); ++item)
                row->setStretch(item, 0);
        }
        return Column(bands);
    }

    Piece make(const editor::Group& group)
    {
        std::vector<Pieces> lines;
        if (!group.headings.isEmpty())
            lines.push_back(headingsOf(group));
        // A row has as many cells as there are headings, but at least two: one for its label and
        // one for all its controls.
        for (const editor::Row& row : group.rows)
            lines.push_back(make(row, std::max<int>(group.headings.size(), 2)));

        // The stretch takes up the spare width, so that the form stays at the left.
        Pieces content{Row{Form(lines), Stretch{}}};
        if (!group.footnote.isEmpty())
            content.push_back(Hint(group.footnote));
        if (!group.title.isEmpty())
            return Group(group.title, Column(content));
        // Keeps the rows at the top when the group beside this one is taller.
        content.emplace_back(Stretch{});
        return Column(content);
    }

    static Pieces headingsOf(const editor::Group& group)
    {
        Pieces cells;
        for (const QString& heading : group.headings)
            cells.push_back(Hint(heading));
        return cells;
    }

    /// The label, then a control to a cell; the last cell takes those that are left.
    Pieces make(const editor::Row& row, int cellCount)
    {
        // Applied to the label as well as the controls, so that a row's caption comes and goes
        // with them. The test is asked with the draft and thus follows what is chosen on the page
        // before anything is saved.
        const auto inRow = [&](Control& control) -> Control& {
            if (row.shownWhen)
                control.setVisibleWhen([this, &row] { return row.shownWhen(draft_); });
            return control;
        };
        // The count runs on over all the pages of the window, so no two labels get the same name.
        Control& caption = inRow(label(QString("slabel%1").arg(++labels_), row.label));
        // The longest label would otherwise run into its first option and seem to be its caption.
        caption.widget()->setContentsMargins(0, 0, labelGap, 0);
        Pieces cells{caption};
        Pieces rest;
        // With four cells, the label and the first two controls get a cell each, and the third and
        // any later ones share the last. With two cells, all the controls share the second. A row
        // without controls gets an empty last cell.
        for (const editor::Control& control : row.controls) {
            const Piece piece = control.kind == Kind::Note ? Piece(control.captions.front()) : inRow(make(control));
            (std::ssize(cells) + 1 < cellCount ? cells : rest).push_back(piece);
        }
        rest.emplace_back(Stretch{});
        cells.push_back(Row(rest));
        return cells;
    }

    Control& make(const editor::Control& control)
    {
        // Gives an empty text for controls without captions, such as spinners and boxes, where
        // front() would not be allowed.
        const QString caption = control.captions.value(0);
        switch (control.kind) {
        case Kind::Options:
            // Options are numbered from 1 on screen but stored from 0, hence the offset of 1. The
            // other kinds show the stored digit as it is.
            return optionsInRows(control.name, {}, control.captions, digitOf(control, 1),
                                 optionsAcross(control.captions));
        case Kind::Spinner: return spinner(control.name, {}, digitOf(control), control.least, control.most);
        case Kind::Check: return checkBox(control.name, caption, digitOf(control));
        case Kind::Colour:
            return add<ColourSample>(control.name, caption, [this, &control] { return draft_.value(control).toInt(); });
        case Kind::Button:
            // A button that needs another window is greyed out where that window is not
            // registered, as with the colour picker, which needs coloradd.
            return button(control.name, caption, [this, &control] { control.action(*this, draft_); })
                .enabled(control.needs.isEmpty() || isRegistered(control.needs));
        default: return makeBox(control);
        }
    }

    Input& makeBox(const editor::Control& control)
    {
        constexpr int widestShown = 40;
        // The width of the control limits what can be typed, whatever width the box has on screen.
        const Binding text(
            Field({}, type::text(control.width)), [this, &control] { return draft_.value(control); },
            [this, &control](const Value& typed) { draft_.set(control, typed.toText()); });
        Input& box = input(control.name, {}, text).mask(control.mask);
        if (!description_.boxesKeepTheirText)
            box.replacedByTyping();
        // The shown width stays between 2 and 40, except that very long texts get a short box: 1
        // becomes 2, 50 becomes 40 and 120 becomes 30.
        box.width(control.width > 70 ? 30 : std::clamp(control.width, 2, widestShown));
        // A control can also be tied to something other than a parameter. get_if then gives null,
        // and the box shows its text openly.
        if (const auto* parameter = std::get_if<Parameter>(&control.place);
            parameter && parameter->kind == Parameter::Kind::Secret)
            box.password();
        if (control.movesOn) {
            // Clearing a box counts as a change too. The test keeps the focus there, so that a
            // wrong digit can be deleted and typed again.
            box.onChanged([this, &box] {
                if (!box.isEmpty())
                    focusPath().moveOn(1, FocusPath::By::Enter);
            });
        }
        return box;
    }

    /// `offset` is what the control shows for '0'.
    Binding digitOf(const editor::Control& control, int offset = 0)
    {
        // With an offset of 1, a stored 2 shows as 3, and choosing 3 writes 2 again. A blank or
        // unreadable value converts to 0 and so shows as the first choice.
        return {Field({}, type::integer()), [=, this, &control] { return draft_.value(control).toInt() + offset; },
                [=, this, &control](const Value& shown) {
                    draft_.set(control, QString::number(shown.toInteger() - offset));
                }};
    }

    const editor::Description& description_;
    // Has to stay below description_, since members are initialised in the order they are declared
    // and this one is made from it.
    editor::Draft draft_{description_};
    // Null when there is only one page.
    Pages* pages_ = nullptr;
    int labels_ = 0;
};

} // namespace

void registerParameterWindows()
{
    // Only setstmark passes a script name; for the others it stays empty.
    const auto add = [](const char* name, const ParameterEditor& editor, const QString& scriptName = {}) {
        registerDescribed<ParameterWindow>(name, editor, {.scriptName = scriptName});
    };
    add("setstmark", {{.caption = "系統參數設定處理"}, editor::tradeParameters}, "setmark");
    add("advmark", {{.caption = "進階系統參數設定", .modal = false}, editor::moduleParameters});
    add("setgamark",
        {{.caption = "系統參數設定處理", .firmColour = false, .standardStart = false}, editor::ledgerParameters});
    add("settitle", {{.caption = "公司抬頭設定"}, editor::companyTitle, "放棄"});
}

} // namespace zf
