/*
 * Carries a record window through browsing, entering, saving and deleting one record in `master`
 * with its line cursors. Whatever moves the master must be followed by readLines(), which reads
 * the lines for the new key and then calls recordShown(). Saves and deletes write through
 * tryTransaction(), which keeps the error's message in failure_ for tellFailureReason().
 * saveRecord() goes through prepareSave(), store() and commitAll(), and then leaves the entry by
 * endEntry() or, on failure, by discardEntry().
 */
#include "framework/record_window.h"

#include "core/big5.h"
#include "schema/databases.h"
#include "services/operation_log.h"

namespace zf {
namespace {

/// One character for the record and each of ten line cursors.
constexpr int failureCodeLength = 11;

void sayOfMove(const QString& text)
{
    soundRefusal();
    showMessage({Message::Icon::Warning, text});
}

void sayNoRecords()
{
    msgbox(bilingual("S檔內無任何資料", "WFile without any data"));
}

void sayNothingToEdit()
{
    msgbox("S 無資料可修改，請點選新增功能");
}

} // namespace

RecordWindow::RecordWindow(const Opening& opening, const Traits& traits, const View& view)
    : CommandWindow(opening, traits), master(view, Cursor::Buffering::Row)
{
    addCommand(Command::New, [this] { newRecord(); });
    // Query, like Print below, only holds its place in the bar: it is hidden and does nothing
    // until offer() gives it an action.
    addCommand(Command::Query, {}).visible(false);
    addCommand(Command::Edit, [this] { editRecord(); });
    addCommand(Command::Delete, [this] { deleteRecord(); });
    toolbar.addGap();
    addCommand(Command::Save, [this] { saveRecord(); });
    addCommand(Command::Undo, [this] { undoRecord(); });
    toolbar.addGap();
    addCommand(Command::Print, {}).visible(false);
    addCommand(Command::Adjust, [this] { openAdjustWindow(); });
    addCommand(Command::Quit, [this] { quit(); });
    addNavigator();
    master.first();
}

void RecordWindow::addNavigator()
{
    // `allowed` is captured by reference, so that the button follows the member as it changes.
    // Pass a member of the window, never a temporary.
    const auto addMove = [this](const Bar::Command& command, Move where, const bool& allowed) {
        navigator.add(command, [=, this] { move(where); }).enabledWhen([&allowed] { return allowed; });
    };
    addMove({"topbtn", "first", 'I', "首筆", " Top", "最前一筆", "Top data"}, Move::First, canGoBack_);
    addMove({"backbtn", "previous", 'J', "上筆", "Back", "上筆", "Back data"}, Move::Previous, canGoBack_);
    addMove({"nextbtn", "next", 'K', "下筆", "Next", "下筆", "Next data"}, Move::Next, canGoForward_);
    addMove({"endbtn", "last", 'L', "尾筆", " End", "最後一筆", " End data"}, Move::Last, canGoForward_);
    Button& browse =
        navigator.add({"browbtn", "browse", 'M', "瀏灠", "Brow", "瀏灠", "Brower data"}, {}).visible(false);
    if (settings().on(param::hideBrowseButton))
        browse.withdraw();
    navigator.enabledWhen([this] { return !isEditing(); });
    addBar(navigator);
}

Cursor& RecordWindow::addLines(const View& view)
{
    Cursor& lines = lines_.emplace_back(view, master);
    // The master already stands on a record, if there is one, so its lines can be read at once.
    lines.requery();
    return lines;
}

void RecordWindow::started()
{
    recordShown();
}

void RecordWindow::offer(Button& button, Action action)
{
    button.onClick(std::move(action)).visible(true);
}

Action RecordWindow::finding(const QString& finder, NoChoice noChoice)
{
    return [=, this] {
        const Outcome found = open(finder);
        // Without a choice, showRecord() gets whatever key the outcome has, and goes to the first
        // record if that key is not found.
        if (found || noChoice == NoChoice::First ||
            (noChoice == NoChoice::FirstUnlessCancelled && !found.isCancelled()))
            showRecord(found.key);
    };
}

void RecordWindow::queryWith(const QString& finder, NoChoice noChoice)
{
    onQuery(finding(finder, noChoice));
}

void RecordWindow::browseWith(const QString& finder, NoChoice noChoice)
{
    onBrowse(finding(finder, noChoice));
}

void RecordWindow::printWith(const QString& printWindow)
{
    onPrint([=, this] { open(printWindow, {.key = key()}); });
}

void RecordWindow::readLines()
{
    for (Cursor& lines : lines_)
        lines.requery();
    recordShown();
}

void RecordWindow::showRecord(const QString& key)
{
    if (!master.seek(key) && !master.first())
        master.requery();
    // Both ways are open without looking whether there are neighbours; move() finds out at the
    // first step that fails.
    allowMoves(true, true);
    readLines();
}

void RecordWindow::allowMoves(bool back, bool forward)
{
    canGoBack_ = back;
    canGoForward_ = forward;
}

// A step that succeeds ends early. One that fails, as Previous does on the first record, goes on
// like First or Last: the cursor is set to that end, the buttons leading further are turned off,
// and the user is told. First and Last do the same without the message.
void RecordWindow::move(Move move)
{
    const bool back = move == Move::First || move == Move::Previous;
    const bool oneStep = move == Move::Previous || move == Move::Next;
    if (oneStep && !master.empty() && (back ? master.previous() : master.next())) {
        allowMoves(true, true);
        return readLines();
    }
    if (!(back ? master.first() : master.last()))
        return oneStep ? sayOfMove(bilingual("檔內無任何資料", "File without any data")) : sayNoRecords();

    allowMoves(!back, back);
    readLines();
    // Before the message, so that the record and the buttons are up to date while it is read.
    refresh();
    if (oneStep)
        sayOfMove(back ? bilingual("已最上一筆", "The first data")
                       : bilingual("已最後一筆", "Has been for the last data"));
}

// True while a field of a new record holds what prepareNewRecord() put there, and also when the
// user has typed the same value again. An empty field never counts.
bool RecordWindow::showsFirstValue(const Input& field) const
{
    const Field& bound = field.field();
    return mode() == Mode::New && firstValues_.has(bound) && !field.isEmpty() &&
           field.value() == firstValues_.value(bound);
}

void RecordWindow::focusKey()
{
    focusPath().moveToFirstFrom(findControl(keyControl));
}

QString RecordWindow::loggedNumber() const
{
    // Also null when there is no such control or it is not an Input; the number logged is then
    // empty.
    const auto* field = dynamic_cast<const Input*>(findControl(keyControl));
    return field ? field->text() : QString();
}

void RecordWindow::newRecord()
{
    setMode(Mode::New);
    master.startRow();
    for (Cursor& lines : lines_)
        lines.requery();
    prepareNewRecord();
    // Taken after prepareNewRecord(), whose values are the ones that showsFirstValue() compares
    // with.
    firstValues_ = master.current();
    // The fields turn editable only now, and a widget that is not takes no focus.
    refresh();
    focusKey();
}

// Reads the record again as it is stored now. If it is gone, the window moves to the last record,
// and the user is told only if a record was shown before.
bool RecordWindow::rereadRecord()
{
    const bool wasShown = !master.empty();
    master.requery();
    if (!master.empty()) {
        readLines();
        return true;
    }
    discardEntry();
    if (wasShown)
        msgbox(bilingual("S此筆資料已被其他工作站刪除", "SThis record was deleted on another workstation"));
    return false;
}

void RecordWindow::editRecord()
{
    const Table* required = findTable(requiredTable_);
    if (master.empty() || (required && !db().exists(*required)))
        return sayNothingToEdit();
    // Before the mode changes, so that editing starts from the values stored now and not from
    // those read when the record was first shown.
    if (!rereadRecord())
        return;
    setMode(Mode::Edit);
    focusKey();
}

bool RecordWindow::tryTransaction(const Action& work, const Written& written)
{
    // Otherwise the reason of an earlier failure could be told for this one.
    failure_.clear();
    try {
        written.empty() ? db().transaction(work) : db().transactionOn(written, work);
        // Only an Error becomes false; any other exception passes through to the caller.
        return true;
    } catch (const Error& error) {
        failure_ = error.message();
        return false;
    }
}

RecordWindow::Saved RecordWindow::store(const Action& write, const Written& written)
{
    bool taken = false;
    const bool stored = tryTransaction(
        [&] {
            // Asked inside the transaction, so that the check and the write belong together. Only
            // a record not yet stored is checked, as a stored one would find its own key.
            taken = !master.current().isStored() && db().exists(master.view().key, key());
            if (!taken)
                write();
        },
        written);
    if (taken) {
        sayKeyIsTaken();
        focusKey(); // The save left the field it was pressed in.
    }
    // `taken` is asked first: in that case the transaction has succeeded, but without writing
    // anything.
    return taken ? Saved::KeyTaken : stored ? Saved::Yes : Saved::Failed;
}

void RecordWindow::refuseIfChangedElsewhere() const
{
    const Record& read = master.original();
    const Table& table = *master.view().table;
    Record stored = db().first(table, rowIdOf(table) + Sql("= ?", read.id()));
    // Compares the row read at the start with the one stored now under the same row id. A new
    // record has no earlier state and is let through.
    if (read.isStored() && stored.assign(read, movedByDocuments).values() != read.values())
        throw ConflictError(
            bilingual("此筆資料已被其他工作站修改或刪除", "Another workstation has changed this record"));
}

void RecordWindow::concludeSave(Saved saved, bool wasNew)
{
    // The entry stays open with all that was typed, so that only the number needs changing.
    if (saved == Saved::KeyTaken)
        return;
    if (saved == Saved::Failed) {
        // A new record is dropped and the last one shown; an edited one is read again as stored,
        // without the changes.
        wasNew ? discardEntry() : endEntry();
        msgbox("S存檔不成功,請重存!");
        return tellFailureReason();
    }
    showSaved();
    if (wasNew && confirm("Y存檔完成,是否繼續"))
        newRecord();
}

void RecordWindow::showSaved()
{
    setMode(Mode::Browse);
    showRecord(key());
    refresh();
}

// The code has one character for each cursor, `1` for written and `0` for failed. When commitAll()
// succeeded but writeMore() failed it is still all ones, and the first is set to `0`, giving
// 01111111111.
void RecordWindow::sayNotSaved(QString code)
{
    if (code.isEmpty())
        code.fill(u'1', failureCodeLength);
    if (!code.contains(u'0'))
        code[0] = u'0';
    discardEntry();
    msgbox(bilingual("S存檔不成功!請檢查及重新輸入!(", "SSave unsuccessful,please check and re-input!!(") + code +
           u')');
    tellFailureReason();
}

void RecordWindow::offerToContinue(bool wasNew)
{
    // Yes goes on in the same way as before: with another new record, or with the same record open
    // for editing again.
    if (!settings().on(param::skipContinueQuestion) &&
        confirm(bilingual("Y存檔完畢!是否繼續", "YSave success! To continue")))
        wasNew ? newRecord() : editRecord();
}

void RecordWindow::commitAll(QString& code)
{
    // Each is tried whatever the earlier ones gave, so that the code names all that fail.
    std::exception_ptr firstFailure;
    // Position 0 is the record and 1 onwards are the line cursors in the order they were added: if
    // only the second of these fails, the code is 11011111111.
    const auto commit = [&](int position, const Action& write) {
        try {
            write();
        } catch (const Error&) {
            code[position] = u'0';
            if (!firstFailure)
                firstFailure = std::current_exception();
            if (!db().inTransaction()) // SQLite has rolled back by itself; going on would store the rest alone.
                throw;
        }
    };
    commit(0, [this] {
        if (lines_.empty())
            refuseIfChangedElsewhere();
        // Without lines, a change made elsewhere refuses the save; with lines, this entry
        // overwrites it.
        master.commit(lines_.empty() ? Conflicts::Refuse : Conflicts::Overwrite);
    });
    for (int position = 1; Cursor & lines : lines_)
        commit(position++, [&] { replacesLines ? lines.replaceStored() : lines.commit(); });
    // Thrown again so that the transaction fails as a whole; otherwise the parts that did succeed
    // would be stored without the rest.
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void RecordWindow::saveRecord()
{
    if (!prepareSave())
        return;
    QString code(failureCodeLength, u'1');
    const Saved saved = store([&] {
        commitAll(code);
        writeMore();
    });
    if (saved == Saved::KeyTaken)
        return;
    if (saved == Saved::Failed)
        return sayNotSaved(code);

    // Asked before endEntry(), which sets the mode to Browse.
    const bool wasNew = mode() == Mode::New;
    endEntry();
    offerToContinue(wasNew);
}

void RecordWindow::tellFailureReason() const
{
    if (!failure_.isEmpty())
        msgbox("C" + failure_);
}

void RecordWindow::endEntry()
{
    setMode(Mode::Browse);
    // Replaces what the cursor holds by what is stored, so anything not saved is gone from here
    // on.
    master.requery();
    allowMoves(true, true);
    readLines();
    refresh();
}

void RecordWindow::discardEntry()
{
    master.revert();
    // First, since a disk too full to roll back refuses reads too: the entry must be left even then.
    setMode(Mode::Browse);
    master.last();
    endEntry();
}

void RecordWindow::moveOnAfterDelete(bool erased)
{
    // The cursor still holds the row that is gone, and moves on from its key.
    if (erased && master.next()) {
        allowMoves(true, true);
    } else {
        // The deleted record was the last one, or the delete failed. After deleting the third of
        // three, the second is shown, with only the way back open; after a failure the buttons
        // stay as they were.
        if (!master.last())
            master.requery();
        if (erased)
            allowMoves(true, false);
    }
    readLines();
}

// Runs `remove` and deletes the record itself in one transaction, so that a failure in either
// leaves both in place. The window has moved on by the time the result is returned.
bool RecordWindow::erase(const Action& remove)
{
    const bool erased = tryTransaction([&] {
        remove();
        db().remove(*master.view().table, master.current());
    });
    moveOnAfterDelete(erased);
    return erased;
}

bool RecordWindow::askToDelete()
{
    if (master.empty()) {
        sayNoRecords();
        return false;
    }
    setMode(Mode::Deleting);
    const Message question{Message::Icon::Question,
                           bilingual("是否確定刪除?", "Are you sure you deleted?"),
                           {},
                           {Answer::Yes, Answer::No},
                           Answer::No};
    // Where the window does not ask, the delete goes ahead without the message being shown.
    return !asksBeforeDelete || showMessage(question) == Answer::Yes;
}

void RecordWindow::sayNotDeleted() const
{
    msgbox(bilingual("S存檔不成功!請重存!", "SSave unsuccessful re-deposit!"));
    tellFailureReason();
}

void RecordWindow::deleteRecord()
{
    if (!askToDelete())
        return;
    // Needs both: the window must permit it and the setting must be on. The lines then stay stored
    // without their record.
    const bool headerOnly = mayKeepLinesOnDelete && settings().on(param::deleteHeaderOnly);
    // deleteMore() goes first, while the lines and the record are still there to be read; erase()
    // removes the record last.
    const bool erased = erase([&] {
        deleteMore();
        for (const Cursor& lines : lines_) {
            // As stored now, with any that another workstation has added. A blank key has no lines.
            if (const View& view = lines.view(); !headerOnly && !isBlank(key()))
                db().remove(*view.table, view.key == key());
        }
    });
    if (!erased)
        sayNotDeleted();
}

void RecordWindow::undoRecord()
{
    // Asked before the mode changes. A new entry is given up for the last record, while an edited
    // one is read again where it stands.
    const bool wasNew = mode() == Mode::New;
    setMode(Mode::Undoing);
    if (wasNew)
        discardEntry();
    else
        endEntry();
    logOperation({caption(), loggedNumber(), "abortbtn"});
}

void RecordWindow::quit()
{
    logExit(loggedNumber(), "closebtn");
    finish();
}

Scriptable RecordWindow::scriptable()
{
    Scriptable object = Window::scriptable();
    object.expose("peoffile", requiredTable_);
    return object;
}

} // namespace zf
