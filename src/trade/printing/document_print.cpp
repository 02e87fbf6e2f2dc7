/*
 * Prints stored documents, one from a window or many in a run. The window reads a document by its
 * number, applies the offered choices of prices and line order, and passes it to the report
 * function from its description. printEach needs no window of its own: it selects the numbers by a
 * condition and prints them in key order.
 */
#include "trade/printing/document_print.h"

#include "services/reports/stop_key.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

class DocumentPrintWindow : public ReportWindow {
public:
    // An empty pick list makes the number read-only; `pickList` is dereferenced, so it must not be
    // null. Boxes that are not offered stay null, and run() tests for that.
    DocumentPrintWindow(const Opening& opening, const DocumentPrint& print)
        : ReportWindow(opening, print.caption), print_(print)
    {
        Input& number = input("fgetkey1", print.numberCaption, {print.kind->key().type, opening.key});
        if (*print.pickList)
            number.lookUp({print.kind->key(), print.pickList});
        else
            number.readOnly();
        number_ = &number;
        noPrices_ = print.offersNoPrices ? &noPricesBox(*this) : nullptr;
        byLineNumber_ = print.offersLineOrder ? &checkBox("check2", "依項次排序") : nullptr;
        setBody(Column{Row{number, Stretch{}}, noPrices_ ? withZeroNote(*noPrices_, print.noPricesNote) : Piece(),
                       byLineNumber_ ? Row{*byLineNumber_, Stretch{}} : Piece()});
    }

private:
    // Unticked, the order box replaces the lines from read() with a fresh query in row id order;
    // without the box they stay as read. A number that finds nothing gives the message, except
    // with a pick list, where the report runs regardless.
    void run(const Output& output) override
    {
        const QString key = number_->text();
        Document document = print_.kind->read(key);
        if (byLineNumber_ && !byLineNumber_->isChecked()) {
            const DocumentKind& kind = *print_.kind;
            document.lines = db().query(selectionOf(kind.is.lines, key) + "ORDER BY" + rowIdOf(kind.lineTable()));
        }
        if (document.header.isStored() || *print_.pickList)
            runReport(print_.report(std::move(document), noPrices_ ? pricesOf(*noPrices_) : Prices::Printed), output);
        else
            msgbox("S 無資料");
    }

    DocumentPrint print_;
    Input* number_;
    Input* noPrices_;
    Input* byLineNumber_;
};

} // namespace

void registerWindow(const DocumentPrint& print)
{
    registerDescribed<DocumentPrintWindow>(print.name, print, sampleDocument(*print.kind));
}

Input& noPricesBox(Window& window)
{
    return window.checkBox("check1", "不印單價");
}

Piece withZeroNote(Input& noPricesBox, const QString& note)
{
    return Row{noPricesBox, Hint{note}, Stretch{}};
}

Prices pricesOf(const Input& noPricesBox)
{
    return noPricesBox.isChecked() ? Prices::Zeroed : Prices::Printed;
}

// The numbers are fetched first, but a document is read only at its turn. The stop key is tested
// before each one, so a report already begun is not cut off here. A deleted document is passed
// over, while a failed report ends the run.
void printEach(const DocumentKind& kind, const Sql& condition, const std::function<Report(Document)>& report,
               const Output& output)
{
    const Records numbers = db().query("SELECT" + Sql(kind.key()) + "FROM" + kind.headerTable() + where(condition) +
                                       "ORDER BY" + kind.key());
    StopKey stop;
    for (const Record& number : numbers) {
        if (stop.pressed())
            return;
        // Another workstation may have deleted it while the earlier ones were printing.
        if (Document document = kind.read(number[kind.key()]);
            document.header.isStored() && !runReport(report(std::move(document)), output))
            return;
    }
}

} // namespace zf
