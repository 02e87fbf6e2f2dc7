/*
 * Carries a trade document through new, edit, save, delete and undo, taking the rules from its
 * DocumentKind and the number from a RecordNumber. A save has a fixed order: the number is
 * checked, the kind completes the entry, the subclass may object, the number is taken, the lines
 * are stamped, and then all is written in one store() call. `keepsToolbarSteps` chooses between
 * the toolbar's questions and messages and the window's own.
 */
#include "trade/window/document_window.h"

#include "core/big5.h"
#include "services/operation_log.h"

namespace zf {
namespace {

// Works on a copy, so the shared `modeless` default is not changed by one window's caption.
Window::Traits captioned(Window::Traits traits, const QString& caption)
{
    traits.caption = caption;
    return traits;
}

} // namespace

// The caption is read for the base class before `texts` is moved into texts_. The numbering then
// reads texts_, so that member has to stay declared ahead of number_.
DocumentWindow::DocumentWindow(const Opening& opening, const DocumentKind& kind, Texts texts, Traits traits)
    : RecordWindow(opening, captioned(std::move(traits), texts.caption), kind.is.header), kind(kind),
      texts_(std::move(texts)),
      number_(*this, {.kind = kind.is.numbering,
                      .key = kind.key(),
                      .date = kind.is.date,
                      .blankNumber = texts_.blankNumber,
                      .missingDate = texts_.missingDate,
                      .emptyDate = texts_.emptyDate,
                      .reading = texts_.numberingReadAtEachNew ? RecordNumber::Reading::AtEachNew
                                                               : RecordNumber::Reading::AtOpening})
{
    replacesLines = true;
    lineGrid.onRowEdited([this] { sumLines(); });
    // A line that the grid's buttons delete or copy counts at once, as one edited in a cell does.
    lineGrid.onRowsChanged([this] { sumLines(); });
}

void DocumentWindow::sumLines()
{
    master.set(head::amount, kind.subtotal(lines));
}

void DocumentWindow::recomputeTax()
{
    computeTax(header(), taxPercent(header(), kind.is.tax.whileEditing), kind.is.tax.places());
}

void DocumentWindow::fillAccountMonth(int closingDay)
{
    const QDate date = master[kind.is.date];
    // Only the first four places decide whether the month counts as blank. Without a valid
    // document date the working date supplies the month.
    if (isBlank(big5::left(master[head::monthsec], 4)))
        master.set(head::monthsec, accountMonth(closingDay, date.isValid() ? date : workingDate()));
}

Input& DocumentWindow::numberField(const QString& caption, const char* pickList)
{
    return number_.field(caption, pickList);
}

Input& DocumentWindow::dateField(const QString& caption)
{
    return number_.dateField("getkey1", caption);
}

void DocumentWindow::writeLog(Command command, const QString& mark, const QString& note) const
{
    logOperation({caption(), key(), buttonName(command), mark, note});
}

void DocumentWindow::prepareNewRecord()
{
    kind.startHeader(header());
    number_.start();
    log(Command::New, {});
}

bool DocumentWindow::mayChange(Change change)
{
    const auto refused = kind.refusal(master.current(), change);
    if (refused)
        msgbox("S " + *refused);
    return !refused;
}

void DocumentWindow::editRecord()
{
    // Logged before the kind is asked, so a refused edit leaves its entry too.
    log(Command::Edit, {});
    if (mayChange(Change::Edit))
        RecordWindow::editRecord();
}

bool DocumentWindow::prepareSave()
{
    // A START with no COMMIT or REVERT after it is a save that one of the checks below stopped.
    log(Command::Save, "START");
    if (!number_.maySave())
        return false;
    focusPath().abandon(); // The line that it is in may be about to go.
    kind.complete(header(), lines);
    if (!mayBeSaved())
        return false;
    // Taken after the last check that can stop the save, so a refused entry uses up no number, and
    // before the lines are stamped from the header.
    number_.take();
    kind.stampLines(header(), lines);
    return true;
}

void DocumentWindow::saySaveFailed() const
{
    msgbox("S存檔不成功,請重存!");
    tellFailureReason();
}

void DocumentWindow::saveRecord()
{
    if (!prepareSave())
        return;

    // Read ahead of store(), since the mode may have changed once the record is saved.
    const bool wasNew = mode() == Mode::New;
    const Saved saved = store([this] { kind.write(master.original(), header(), lines); }, kind.written());
    log(Command::Save, saved == Saved::Yes ? "COMMIT" : "REVERT");
    if (!keepsToolbarSteps)
        return concludeSave(saved, wasNew);
    if (saved == Saved::KeyTaken)
        return;
    if (saved == Saved::Failed)
        return sayNotSaved();
    showSaved();
    offerToContinue(wasNew);
}

void DocumentWindow::deleteRecord()
{
    if (master.empty())
        return RecordWindow::deleteRecord();

    log(Command::Delete, "START");
    if (!mayChange(Change::Delete))
        return;
    // Declining is logged as ABORT, whereas a refusal by the kind leaves just the START.
    if (!(keepsToolbarSteps ? askToDelete() : confirm("Y確定刪除本筆資料")))
        return log(Command::Delete, "ABORT");

    // The log names the document that was deleted, not the one shown afterwards.
    const bool erased = tryTransaction([this] { kind.erase(header()); }, kind.written());
    log(Command::Delete, erased ? "COMMIT" : "REVERT");
    moveOnAfterDelete(erased);
    if (erased)
        return;
    if (keepsToolbarSteps)
        return sayNotDeleted();
    msgbox(texts_.notDeleted);
    tellFailureReason();
}

void DocumentWindow::undoRecord()
{
    log(Command::Undo, {});
    RecordWindow::undoRecord();
}

} // namespace zf
