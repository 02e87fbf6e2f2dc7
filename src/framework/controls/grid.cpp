/*
 * Shows the rows of a cursor in a table view and lets them be edited one cell at a time. The view
 * paints its cells through cellAt(), while the Input of the current column is laid over its cell
 * for typing. The current cell is the cursor's position together with column_. Keys come in
 * through handleCellKey() and clicks through eventFilter(); both move by moveCell(), which hands
 * the change to the window's focus path, so that the cell left is checked first. Tools that add,
 * remove or rewrite rows must instead abandon the open cell before they move the cursor, or its
 * text would land in another row.
 */
#include "framework/controls/grid.h"

#include "framework/window.h"
#include "services/look.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace zf {
namespace {

// Used only where rowColour_ gives no valid colour, so a row coloured by its data looks the same
// when it is current.
constexpr QColor currentRowColour{0xe4, 0xf1, 0xf7};

/// The field that numbers the lines, if the rows have one.
const Field* lineNumberOf(const Shape& shape)
{
    // "line_no" is preferred to "no". A text field under either name is passed over, so a shape
    // with only a textual "no" counts as having no line number.
    for (const char* name : {"line_no", "no"}) {
        if (const int index = shape.indexOf(name); index >= 0 && shape.fields()[index].type.kind != Value::Kind::Text)
            return &shape.fields()[index];
    }
    return nullptr;
}

} // namespace

Grid::Grid(Window& window, const QString& name, Cursor& rows)
    : ControlOf(window, name), rows_(rows),
      view_(new TableView([this](int row, int column) { return cellAt(row, column); })), buttons_(new QWidget)
{
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(view_);
    row->addWidget(buttons_);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view_->setObjectName("grid1");
    // The view lives in the widget tree and not in this object, so it may still report a move when
    // the grid is gone; the QPointer is null by then.
    view_->moved = [self = QPointer(this)] {
        if (self)
            self->placeEditor();
    };
    setWidget(panel);

    auto* tools = new QVBoxLayout(buttons_);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(2);
    // Has to stay the last item of the layout, because addButton() counts on it.
    tools->addStretch();
    addButton("scmdbtn1", "insert-line", bilingual("插入一行", "Insert a row"), [this] { insertLine(); });
    // Unchecked, since deleting the line is one way out of a refused cell.
    addButton("scmdbtn2", "delete-line", bilingual("刪除一行", "Delete a row"), [this] {
        deleteLine();
    }).withoutCheck();
    addButton("scmdbtn3", "copy", bilingual("覆製一行", "Copy a row"), [this] { copyLine(); });
}

Button& Grid::addTool(const QString& name, const QString& icon, const QString& tip, Action action)
{
    return addButton(name, icon, tip, [this, action = std::move(action)] { rewrite(action); });
}

Button& Grid::addButton(const QString& name, const QString& icon, const QString& tip, Action action)
{
    // Made as a part of the grid, which is how withoutButtons() and handleLineToolKey() find it
    // again in parts().
    Button& button = window().add<Button>(name, "", std::move(action), Button::Face::Push, this);
    auto* tools = static_cast<QBoxLayout*>(buttons_->layout());
    // Goes in just before the stretch, so buttons stand from the top in the order they were added:
    // with the stretch alone count() is 1 and the first button gets index 0.
    tools->insertWidget(tools->count() - 1, button.widget());
    return button.icon(icon).tip(tip).whileEditing();
}

QString Grid::nextColumnName() const
{
    // Asked before adopt() adds the input, so the first column is "column1".
    return QString("column%1").arg(inputs_.size() + 1);
}

Input& Grid::adopt(std::unique_ptr<Input> owned, const QString& caption, const CellSource& source, bool ticks)
{
    // inputs_, sources_ and ticks_ grow together here and share one index, which is also the
    // view's column and the key in buttonActions_. Nothing may add to one of them alone.
    Input& input = window().adopt(std::move(owned));
    input.grid_ = this;
    input.setCaption(caption);
    // A child of the viewport, so that the rectangle from cellRect() can be used as its geometry
    // as it is. It stays hidden until placeEditor() shows it.
    input.widget()->setParent(view_->viewport());
    input.widget()->hide();
    inputs_.push_back(&input);
    sources_.push_back(source);
    ticks_.push_back(ticks);
    return input;
}

Input& Grid::column(const QString& caption, const CellSource& source)
{
    const auto read = [this, source] { return source.read(std::as_const(rows_).current()); };
    // A source that is not stored gets a binding without a write function, and that alone keeps
    // the column closed, whatever readOnly() is told.
    Binding binding = source.stored ? Binding(rows_, source.field) : Binding(source.field, read, {});
    return adopt(makeLine(window(), nextColumnName(), {}, std::move(binding), this), caption, source);
}

Input& Grid::comboColumn(const QString& caption, const Field& field, Choices choices)
{
    return adopt(makeCombo(window(), nextColumnName(), {}, {rows_, field}, std::move(choices), this), caption, field);
}

Input& Grid::checkColumn(const QString& caption, const Field& field)
{
    return adopt(makeCheckBox(window(), nextColumnName(), {}, {rows_, field}, this), caption, field, true);
}

Input& Grid::buttonColumn(const QString& caption, Action action)
{
    // The size before column() adds the input is the index the new column will get: with three
    // columns present the key is 3. Registering the action afterwards would put it one too far.
    buttonActions_[static_cast<int>(inputs_.size())] = std::move(action);
    return column(caption, [caption](const Record&) { return caption; }).width(4);
}

Input& Grid::lineNumberColumn(const QString& caption, const Field& field)
{
    // Counts from the cursor, so the row must be the current one when this runs; appendRow() and
    // insertLine() see to that. At position 4 the number is 5.
    const auto number = [this, field](Record& row) { row.fill(field, rows_.position() + 1); };
    onNewRow(number);
    return column(caption, field).width(4).onEntered([this, number] { number(rows_.current()); });
}

Grid& Grid::withoutAppending()
{
    appends_ = false;
    return *this;
}

Grid& Grid::withBlankRowWhenEmpty()
{
    blankWhenEmpty_ = true;
    return *this;
}

Grid& Grid::withoutButtons()
{
    // The buttons are withdrawn as well as their panel being hidden, since a program could show a
    // merely hidden button again. A tool added earlier goes with them; one added later stays
    // unseen in the hidden panel.
    for (Control* part : parts()) {
        if (dynamic_cast<Button*>(part))
            part->withdraw();
    }
    buttons_->hide();
    return *this;
}

Grid& Grid::rows(int count)
{
    view_->setPreferredRows(count);
    return *this;
}

Grid& Grid::rowColour(std::function<QColor(const Record&)> colour)
{
    rowColour_ = std::move(colour);
    return *this;
}

Grid& Grid::onNewRow(std::function<void(Record&)> prepare)
{
    // These hooks add up and run in the order they were given, whereas the other row hooks replace
    // the one before. lineNumberColumn() takes a place among them too.
    newRow_.push_back(std::move(prepare));
    return *this;
}

Grid& Grid::onCopiedRow(std::function<void(Record&)> prepare)
{
    copiedRow_ = std::move(prepare);
    return *this;
}

Grid& Grid::onRowsChanged(Action action)
{
    rowsChanged_ = std::move(action);
    return *this;
}

Grid& Grid::onRowEdited(Action action)
{
    rowEdited_ = std::move(action);
    return *this;
}

Grid& Grid::onMoved(Action action)
{
    moved_ = std::move(action);
    return *this;
}

Grid& Grid::rowEndsForEnterAt(const Input& column)
{
    // The column must have been added to this grid already; any other is an error.
    const auto at = std::ranges::find(inputs_, &column);
    if (at == inputs_.end())
        throw Error(column.name() + " 不是這個表格的欄位");
    enterEndsRowAt_ = static_cast<int>(at - inputs_.begin());
    return *this;
}

TableView::Cell Grid::cellAt(int row, int column) const
{
    // A hook may show a message, and so let the view paint, between removing rows and the refresh.
    if (row >= rows_.size())
        return {};
    const Record& record = rows_[row];
    // The caption of a button cell keeps the button's colours, so neither rowColour_ nor the
    // current row shows on it.
    if (buttonActions_.contains(column))
        return {sources_[column].read(record).toText(), view_->palette().color(QPalette::Button), palette::accent};
    // Without a hook the colour is a default QColor, which is invalid, as is the answer of a hook
    // that wants the usual colour. Both leave the choice to the current row.
    QColor background = rowColour_ ? rowColour_(record) : QColor();
    if (!background.isValid() && row == rows_.position())
        background = currentRowColour;
    return {inputs_[column]->textFor(sources_[column].read(record)), background};
}

void Grid::refresh()
{
    Control::refresh();
    std::vector<TableView::Heading> headings;
    // ticks_ is read by the running index, which has to go up once for each input, hidden ones
    // included.
    for (size_t index = 0; const Input* input : inputs_)
        headings.push_back(
            {input->caption(), input->field().type, input->digits_, input->isVisible(), ticks_[index++]});
    view_->setHeadings(std::move(headings));

    const bool editing = window().isEditing();
    // The exchange stands first so that wasEditing_ is brought up to date on every refresh. When
    // an entry begins or ends other cells become open, so the home column is sought anew, but not
    // under a user who stands in a cell.
    if (std::exchange(wasEditing_, editing) != editing && !holdsFocus())
        column_ = homeColumn();
    view_->present(rows_.size(), rows_.position(), column_);
    if (holdsFocus())
        focusCurrentCell();
    else
        placeEditor();
}

bool Grid::canTakeFocus() const
{
    // Rows are not asked for, as an empty grid can be entered too. Columns are, because
    // focusTarget() follows the pointer from currentColumn().
    return isVisible() && isEnabled() && !inputs_.empty() && window().isPlaced(*widget());
}

bool Grid::holdsFocus() const
{
    // The focus belongs to the column's input and not to the grid, even while the view is the
    // widget that receives the keys.
    return currentColumn() && currentColumn()->hasFocus();
}

bool Grid::mayAppend() const
{
    return appends_ && window().isEditing();
}

bool Grid::mayStartRow() const
{
    // The blank row is allowed only while there are none. With withoutAppending() and
    // withBlankRowWhenEmpty(), an entry may start the first row but not a second.
    return rows_.empty() ? mayAppend() || (blankWhenEmpty_ && window().isEditing()) : mayAppend();
}

Control& Grid::focusTarget()
{
    // Merely coming to an empty grid during an entry thus starts a row. While browsing no row is
    // made, and the current column gets the focus without one.
    if (rows_.empty() && mayStartRow()) {
        appendRow();
        column_ = homeColumn();
    }
    return *currentColumn();
}

void Grid::appendRow()
{
    // The row has to be started first, because the hooks are handed the current row.
    rows_.startRow();
    for (const auto& prepare : newRow_)
        prepare(rows_.current());
}

int Grid::findColumn(int from, int direction, bool open) const
{
    // A start outside the columns ends the loop at once with -1, so callers may pass column_ +
    // direction unchecked. The direction is 1 or -1.
    for (int column = from; column >= 0 && column < std::ssize(inputs_); column += direction) {
        if (inputs_[column]->isVisible() && (!open || inputs_[column]->isEditable()))
            return column;
    }
    return -1;
}

int Grid::homeColumn() const
{
    // The first open column, else the first one shown, else 0, so that column_ remains a usable
    // index as soon as there is any column.
    const int open = findColumn(0, 1, true);
    return open >= 0 ? open : std::max(findColumn(0, 1, false), 0);
}

void Grid::moveCell(const std::function<std::optional<Place>()>& where)
{
    // All of this runs when the focus path allows the move. `where` is kept as a copy and asked
    // only then, since the checks of the cell left may have changed the rows.
    window().focusPath().move([this, where]() -> Control* {
        if (const auto place = where()) {
            // A row past the end starts one new row if that is allowed and otherwise means the
            // last. Down from the last of five rows asks for row 5: it becomes a new row, or is
            // clamped back to 4. In an empty grid that may not start one, only the column changes.
            if (place->row >= rows_.size() && mayStartRow())
                appendRow();
            else if (!rows_.empty())
                rows_.moveTo(std::clamp(place->row, 0, rows_.size() - 1));
            column_ = place->column;
        }
        // Runs when row and column are settled, also when `where` named no place and the cell
        // stays the same.
        if (moved_)
            moved_();
        return currentColumn();
    });
}

void Grid::focusCell(int row, Input& column)
{
    // A column of another grid is ignored here, without an error.
    const auto found = std::ranges::find(inputs_, &column);
    if (found == inputs_.end())
        return;
    moveCell([row, index = static_cast<int>(found - inputs_.begin())] { return Place{row, index}; });
}

std::optional<Grid::Place> Grid::placeAfter(int direction, bool intoNewRow)
{
    // Closed cells are stepped over as long as there is an open one. With none open, as while
    // browsing, the way goes through every column shown.
    const bool open = findColumn(0, 1, true) >= 0;
    const int column = findColumn(column_ + direction, direction, open);
    // Ends the row when the marked column is this one or lies before the next stop. With the mark
    // at 2 and columns 0, 1 and 3 open, Enter in 1 would next reach 3, so the row ends; Enter in 0
    // still goes to 1, and from 3 the mark no longer counts. The initial -1 never reaches column_.
    const bool rowEnds =
        intoNewRow && direction > 0 && enterEndsRowAt_ >= column_ && (column < 0 || enterEndsRowAt_ < column);
    if (column >= 0 && !rowEnds)
        return Place{rows_.position(), column};
    const int row = rows_.position() + direction;
    // No place means that the focus leaves the grid. Only Enter can ask for a row beyond the last,
    // so Tab in the last cell leaves even where rows can be added.
    if (row < 0 || (row >= rows_.size() && !(intoNewRow && mayAppend())))
        return std::nullopt;
    // A new row is entered at its near end: the first column going forward, the last going back.
    const int first = findColumn(direction > 0 ? 0 : static_cast<int>(inputs_.size()) - 1, direction, open);
    return first < 0 ? std::nullopt : std::optional(Place{row, first});
}

void Grid::placeEditor()
{
    for (size_t index = 0; Input * input : inputs_) {
        // At most the focused input shows; other cells are only painted. A tick column never shows
        // its box. The index must go up in the first operand, since the later ones are skipped
        // when an earlier one is false.
        const bool typedIn = !ticks_[index++] && input->hasFocus() && input->isEditable() && !rows_.empty();
        if (typedIn)
            input->widget()->setGeometry(view_->cellRect(rows_.position(), column_));
        input->widget()->setVisible(typedIn);
    }
}

void Grid::focusCurrentCell()
{
    // The view has to know the current cell and have scrolled before the editor is laid over it.
    view_->present(rows_.size(), rows_.position(), column_);
    placeEditor();
    revealWidget(view_);
    // A hidden editor cannot take the keys, so for a closed, ticked or button cell the view takes
    // them. isHidden() tells what placeEditor() decided, even when the window itself is not on the
    // screen.
    QWidget* editor = currentColumn()->widget();
    (editor->isHidden() ? view_ : editor)->setFocus(Qt::OtherFocusReason);
}

void Grid::pressCurrentCell()
{
    Input& cell = *currentColumn();
    // A button needs only a row, not an open cell, which is why it also works while browsing.
    if (const auto button = buttonActions_.find(column_); button != buttonActions_.end() && !rows_.empty())
        return window().step(button->second);
    if (ticks_[column_] && cell.hasFocus() && cell.isEditable() && !rows_.empty()) {
        // The hidden box may still show the tick of another row, and click() reverses what the box
        // shows. If it showed off while this row is on, the click would write on again.
        cell.refresh();
        static_cast<QAbstractButton*>(cell.widget())->click();
    }
}

void Grid::renumber()
{
    if (const Field* number = lineNumberOf(rows_.shape()))
        rows_.renumber(*number);
}

void Grid::afterLineTool(int row)
{
    // Comes before the cursor moves: the open cell belongs to a row that has shifted or gone, and
    // its text must not be written to the one that takes its place.
    window().focusPath().abandon();
    rows_.moveTo(row);
    column_ = homeColumn();
    // The hook runs with the cursor on its new row, or with no rows at all. Emptiness is asked
    // after it, since it may change the rows too.
    if (rowsChanged_)
        rowsChanged_();
    if (!rows_.empty())
        focus();
}

std::vector<QList<Value>> Grid::snapshot() const
{
    std::vector<QList<Value>> values;
    for (const Record& row : std::as_const(rows_))
        values.push_back(row.values());
    return values;
}

void Grid::rewrite(const Action& tool)
{
    const bool wasHere = holdsFocus();
    // The rows themselves are compared, so a tool that was cancelled or changed nothing leaves
    // cursor, focus and unfinished typing alone.
    const auto before = snapshot();
    tool();
    if (snapshot() == before)
        return;
    // The tool may have brought the focus here itself.
    const bool isHere = wasHere || holdsFocus();
    // With the focus elsewhere nothing is abandoned, so that a field outside the grid keeps its
    // typing.
    if (isHere)
        window().focusPath().abandon();
    rows_.moveTo(0);
    column_ = homeColumn();
    if (isHere && !rows_.empty())
        focus();
}

void Grid::edit(const Action& dialog)
{
    // An empty list stands for no row, so a first row made by the dialog also counts as a change.
    const QList<Value> before = rows_.empty() ? QList<Value>() : rows_.current().values();
    dialog();
    // Some dialogs open while browsing too, when the totals stay as stored.
    if (window().isEditing() && !rows_.empty() && rows_.current().values() != before && rowEdited_)
        rowEdited_();
}

void Grid::insertLine()
{
    // The new line goes below the current one: at position 1 it becomes row 2.
    const int row = rows_.position() + 1;
    rows_.insert(row);
    rows_.moveTo(row);
    for (const auto& prepare : newRow_)
        prepare(rows_.current());
    // After the hooks, as the new line has shifted all that follow it.
    renumber();
    afterLineTool(row);
}

// With the focus in the grid the open cell is dropped unchecked. With the focus elsewhere that
// field is settled first, and if it refuses, the line stays.
void Grid::deleteLine()
{
    // A field of the header that is being typed in must not lose its text to this.
    if (rows_.empty() || (!holdsFocus() && !window().focusPath().settleAnd([] {})))
        return;
    const int row = rows_.position();
    rows_.remove(row);
    if (!settings().on(param::keepLineNumbersOnDelete))
        renumber();
    // The line above becomes current, and after the first line was deleted, the one that is now
    // first.
    afterLineTool(std::max(row - 1, 0));
}

void Grid::copyLine()
{
    if (rows_.empty())
        return;
    // The copy goes to the end, not below its original, and the hooks for new rows do not run for
    // it. copiedRow_ comes after the blanking, so what it fills in stays.
    Record& copy = rows_.append(rows_.current());
    for (const Field& field : rows_.shape().fields()) {
        if (field.type == type::memo || field.name == "pkno")
            copy.set(field, {});
    }
    if (copiedRow_)
        copiedRow_(copy);
    renumber();
    afterLineTool(rows_.size() - 1);
}

bool Grid::handleLineToolKey(const QKeyEvent& key)
{
    static const std::map<int, QString> tools{
        {Qt::Key_Insert, "scmdbtn1"}, {Qt::Key_Delete, "scmdbtn2"}, {Qt::Key_D, "scmdbtn3"}};
    const auto tool = tools.find(key.key());
    if (tool == tools.end())
        return false;
    // Pressing the button keeps the key and the click on one path. The constructor makes all three
    // and withdrawing does not take them out of parts(), which the unchecked find relies on.
    static_cast<Button*>(*std::ranges::find(parts(), tool->second, &Control::name))->press();
    return true;
}

bool Grid::handleCellKey(Input& cell, const QKeyEvent& key)
{
    // Only the lower bound is set here; moveCell() deals with rows past the end, so Down on the
    // last row can begin a new one. In a grid that has rows, Ctrl+End and Page Down stop at
    // lastRow and never do.
    const auto toRow = [this](int row) { moveCell([=, this] { return Place{std::max(row, 0), column_}; }); };
    const int row = std::max(rows_.position(), 0);
    const int lastRow = std::max(rows_.size() - 1, 0);
    const bool typedIn = !cell.widget()->isHidden();

    if (key.modifiers().testFlag(Qt::ControlModifier)) {
        if (key.key() != Qt::Key_Home && key.key() != Qt::Key_End)
            return handleLineToolKey(key);
        toRow(key.key() == Qt::Key_Home ? 0 : lastRow);
        return true;
    }
    // The open editor has first claim on the keys it needs for itself.
    if (key.modifiers().testFlag(Qt::AltModifier) || (typedIn && cell.keepsKey(key)))
        return false;

    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const int direction = key.key() == Qt::Key_Backtab ? -1 : 1;
        // At either end the window takes the focus on to the next control.
        if (rows_.empty() || !placeAfter(direction, isEnter(key)))
            return false;
        // The place was sought above only to learn whether there is one. It is sought again after
        // the check, whose hooks may have opened cells or changed rows.
        moveCell([=, this, enter = isEnter(key)] { return placeAfter(direction, enter); });
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int direction = key.key() == Qt::Key_Left ? -1 : 1;
        // Unlike Enter and Tab, the arrows also stop at closed cells. At the edge of the row the
        // key still counts as used.
        if (const int column = findColumn(column_ + direction, direction, false); column >= 0)
            moveCell([=, this] { return Place{rows_.position(), column}; });
        return true;
    }
    case Qt::Key_Up: toRow(row - 1); return true;
    case Qt::Key_Down: toRow(row + 1); return true;
    case Qt::Key_PageUp: toRow(row - view_->rowsPerPage()); return true;
    case Qt::Key_PageDown: toRow(std::min(row + view_->rowsPerPage(), lastRow)); return true;
    // In an open text cell the space is left to the editor, to be typed.
    case Qt::Key_Space: pressCurrentCell(); return !typedIn;
    default: return false;
    }
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    // The view would move its own current cell.
    if (event->type() == QEvent::KeyPress)
        return Control::eventFilter(watched, event) || watched == view_;
    // The menu key sends its event to the widget with the focus, which is the view and not its
    // viewport.
    if (watched != view_->viewport() && !(watched == view_ && event->type() == QEvent::ContextMenu))
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = static_cast<QMouseEvent&>(*event);
        const QModelIndex cell = view_->indexAt(mouse.pos());
        // Asked before the move and again after it, because a check may have refused to let the
        // focus go; the cell clicked is then not pressed.
        const auto arrived = [&] { return holdsFocus() && cell.row() == rows_.position() && cell.column() == column_; };
        // Taken from x alone, since an empty grid has no cell under the mouse, and a click there
        // begins a row in that column.
        const int column = view_->columnAt(mouse.pos().x());
        if (rows_.empty() && canTakeFocus() && column >= 0)
            focusCell(0, *inputs_[column]);
        else if (!cell.isValid() && !holdsFocus())
            focus();
        else if (cell.isValid() && !arrived())
            focusCell(cell.row(), *inputs_[cell.column()]);
        // Qt sends a double click in place of the second press. If the column has no action for
        // it, it counts as one more press, so two quick clicks turn a tick on and off again.
        if (arrived() && mouse.button() == Qt::LeftButton &&
            !(event->type() == QEvent::MouseButtonDblClick && currentColumn()->doubleClick()))
            pressCurrentCell();
        return true;
    }
    case QEvent::ContextMenu:
        if (holdsFocus() && !rows_.empty())
            currentColumn()->perform(currentColumn()->rightClick_);
        return true;
    case QEvent::ToolTip: {
        const auto& help = static_cast<QHelpEvent&>(*event);
        const int column = view_->columnAt(help.pos().x());
        // An empty text makes Qt take away a tip that is still showing.
        QToolTip::showText(help.globalPos(), column < 0 ? QString() : inputs_[column]->widget()->toolTip(), view_);
        return true;
    }
    case QEvent::MouseMove:
    // Kept from the view as the press was, so that it never sees part of a click.
    case QEvent::MouseButtonRelease: return true;
    default: return false;
    }
}

Scriptable Grid::scriptable()
{
    Scriptable object = Control::scriptable();
    // Called only when a program asks for the member; building it here would recurse without end.
    object.members["grid1"] = [this] { return scriptable(); };
    object.properties["columncount"] = {[this] { return std::ssize(inputs_); }};
    // One character for each column; '0' closes it.
    const auto marks = [this] {
        QString text;
        for (const Input* input : inputs_)
            text += input->readOnly_ || !input->binding_.write ? u'0' : u'1';
        return text;
    };
    // "101" closes the second of three columns. Characters missing at the end count as open, so
    // "10" leaves the third open. A column that cannot be written stays closed, and marks still
    // gives '0' for it.
    const auto mark = [this](const Value& text) {
        for (int index = 0; Input * input : inputs_)
            input->readOnly(text.toText().mid(index++, 1) == "0");
    };
    object.properties["pbrowmark"] = {marks, mark};
    return object;
}

} // namespace zf
