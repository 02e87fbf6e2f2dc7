#pragma once

#include "framework/command_window.h"

#include <deque>

namespace zf {

/// A window that keeps one record at a time, perhaps with lines: the record toolbar and the navigator over a view.
///
/// A master file needs only its controls and the hooks that it has use for. The commands are virtual for the documents.
class RecordWindow : public CommandWindow {
public:
    /// The record shown.
    Cursor master;

    QString key() const { return master.current().value(master.view().key).toText(); }
    /// Goes to that record, or to the first when there is none.
    void showRecord(const QString& key);

protected:
    RecordWindow(const Opening& opening, const Traits& traits, const View& view);

    /// Lines that follow the record, and are saved and deleted with it.
    Cursor& addLines(const View& view);

    // A button without an action is not shown.
    void onQuery(Action action) { offer(toolbar["seabtn"], std::move(action)); }
    void onPrint(Action action) { offer(toolbar["prnbtn"], std::move(action)); }
    void onBrowse(Action action) { offer(navigator["browbtn"], std::move(action)); }
    /// In place of openAdjustWindow(), which it may call.
    void onAdjust(Action action) { toolbar["showbtn"].onClick(std::move(action)); }
    /// What a finder that chose nothing does to the record shown.
    enum class NoChoice {
        Stay,
        FirstUnlessCancelled,
        First,
    };
    void queryWith(const QString& finder, NoChoice noChoice);
    /// What queryWith() and browseWith() do, for a window that does more around it.
    Action finding(const QString& finder, NoChoice noChoice);
    void browseWith(const QString& finder, NoChoice noChoice);
    /// Opens it with the record's key.
    void printWith(const QString& printWindow);

    virtual void newRecord();
    virtual void editRecord();
    virtual void saveRecord();
    virtual void deleteRecord();
    virtual void undoRecord();
    virtual void quit();

    /// Fills in what a new record starts with, before its first field is entered.
    virtual void prepareNewRecord() {}
    /// Checks and completes the entry; false stops the save.
    virtual bool prepareSave() { return true; }
    /// Inside the transaction of the save, and of the delete.
    virtual void writeMore() {}
    virtual void deleteMore() {}
    /// After every move, save, delete and undo.
    virtual void recordShown() {}

    // The steps of the commands, for windows that put them together differently.

    /// Tables that a write touches alone, so that its transaction locks only their file (Database::transactionOn).
    /// Empty: all files.
    using Written = std::vector<const Table*>;
    /// False when it was rolled back.
    bool tryTransaction(const Action& work, const Written& written = {});
    enum class Saved { Yes, KeyTaken, Failed };
    /// Runs `write` as one transaction. A new record whose key is on file by now is refused, with the message, and its
    /// entry kept.
    Saved store(const Action& write, const Written& written = {});
    /// The rest of a save that called store() itself: a failure drops a new entry or ends an edit, and says so; a
    /// success shows the record and, after a new one, offers the next.
    void concludeSave(Saved saved, bool wasNew);
    /// Browses the record just stored, found by its key.
    void showSaved();
    // The record toolbar's own answers, for a window that writes the record by other means.
    /// After a failed store(): drops the entry and says so, with a code of the cursors that failed (1 for each that
    /// did not); blank when the failure belongs to none of them, which counts as the record's.
    void sayNotSaved(QString failureCode = {});
    /// After a successful one: unless the firm skips the question, goes on with a new record or edits this one again.
    void offerToContinue(bool wasNew);
    /// False when there is no record, or the user does not want it deleted.
    bool askToDelete();
    void sayNotDeleted() const;
    /// Runs `remove` and deletes the record in one transaction, and moves on.
    bool erase(const Action& remove);
    /// To the record that followed, or after a failure to the last.
    void moveOnAfterDelete(bool erased);
    /// In a notice, to follow the message about a failed transaction.
    void tellFailureReason() const;
    /// Drops the entry, shows the last record and browses.
    void discardEntry();
    void endEntry();
    /// False, with a message, when there is no record or another workstation has deleted it.
    bool rereadRecord();
    void readLines();
    void focusKey();

    void started() override;
    Scriptable scriptable() override;
    bool showsFirstValue(const Input& field) const override;

    Bar& navigator = add<Bar>("fpointer1");
    /// The control that a new record starts in, and whose text the log takes as the document number.
    QString keyControl = "fgetkey1";
    bool asksBeforeDelete = true;
    /// The lines shown take the place of all stored ones, in their order, instead of being saved one by one.
    bool replacesLines = false;
    /// Whether the firm's parameter for deleting only the header applies here.
    bool mayKeepLinesOnDelete = false;
    /// Balances that documents move. A record without lines is not saved over another workstation's change, unless
    /// that is only in these.
    std::vector<Field> movedByDocuments;

private:
    enum class Move { First, Previous, Next, Last };

    /// What the new record started with, once prepared.
    Record firstValues_;

    void offer(Button& button, Action action);
    void addNavigator();
    void move(Move move);
    void allowMoves(bool back, bool forward);
    void commitAll(QString& failureCode);
    void refuseIfChangedElsewhere() const;
    QString loggedNumber() const;

    std::deque<Cursor> lines_;
    bool canGoBack_ = true;
    bool canGoForward_ = true;
    QString failure_;
    QString requiredTable_ = "@";
};

} // namespace zf
