#pragma once

#include "framework/record_number.h"
#include "framework/record_window.h"
#include "trade/rules/document_kind.h"
#include "trade/window/header_fields.h"
#include "trade/window/line_columns.h"
#include "trade/window/line_tools.h"

namespace zf {

/// The window of a trade document: a header and its lines, numbered, saved and deleted by the rules of a DocumentKind.
///
/// A subclass takes its controls from `fields`, `columns` and `tools`, adds hooks for the rules that are its own, and
/// lays them out. Every save and delete goes through the kind, in one transaction on what the kind writes.
class DocumentWindow : public RecordWindow {
public:
    const DocumentKind& kind;
    Cursor& lines = addLines(kind.is.lines);
    Grid& lineGrid = grid("xbrowse1", lines).rows(8);

    Record& header() { return master.current(); }
    QString partyCode() const { return master[kind.is.party.code]; }
    // Empty rows when they are not on file.
    Record party() const { return lookUp(kind.is.party.code, partyCode()); }
    Record lineGoods() const { return lookUp(goods::goodno, lines[line::goodno]); }

    /// The subtotal follows the lines, also whenever a cell's dialog changes one; tax and total wait for
    /// recomputeTax() or the save.
    virtual void sumLines();
    virtual void recomputeTax();
    /// When it is blank.
    void fillAccountMonth(int closingDay);

protected:
    using EmptyDate = RecordNumber::EmptyDate;
    struct Texts {
        QString caption;
        // For msgbox().
        QString blankNumber;
        QString missingDate;
        EmptyDate emptyDate = EmptyDate::Refused;
        /// The parameters of the numbering are read again at each new document and each save, not only on opening.
        bool numberingReadAtEachNew = false;
        /// When a delete cannot be written.
        QString notDeleted = "S存檔不成功,請重存!";
    };

    DocumentWindow(const Opening& opening, const DocumentKind& kind, Texts texts, Traits traits = modeless);

    static inline const Traits modeless{.mode = Mode::Browse, .modal = false};

    /// `fgetkey1`. Closed while the numbering supplies it.
    Input& numberField(const QString& caption, const char* pickList);
    /// `getkey1`. Leaving it previews a number that follows the date.
    Input& dateField(const QString& caption);

    using Change = DocumentKind::Change;
    /// Whether the kind lets the document shown be changed so; when not, says why.
    bool mayChange(Change change);
    /// Asked when the entry is complete, before its number is taken.
    virtual bool mayBeSaved() { return true; }
    /// New, edit, save, delete and undo report their steps here, for windows that log them.
    virtual void log(Command, const QString& /*mark*/) {}
    void writeLog(Command command, const QString& mark, const QString& note = {}) const;

    void prepareNewRecord() override;
    bool prepareSave() override;
    void editRecord() override;
    void saveRecord() override;
    void deleteRecord() override;
    void undoRecord() override;
    void recordShown() override { lines.moveTo(0); }

    /// Save and delete ask and answer with the record toolbar's own questions and messages.
    bool keepsToolbarSteps = false;

    HeaderFields fields{*this};
    LineColumns columns{*this};
    LineTools tools{*this};

private:
    void saySaveFailed() const;

    Texts texts_;
    RecordNumber number_;

protected:
    /// As the parameters were when the window opened, or at the new document or save, as `Texts` says.
    const Numbering& numbering = number_.numbering();
};

} // namespace zf
