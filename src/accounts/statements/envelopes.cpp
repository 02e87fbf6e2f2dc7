/*
 * Prints envelopes for the customers that have slips in one account month. EnvelopeWindow queries
 * those customers, fills a recipient list and opens RecipientEditor on it under the name
 * `penvelopc`. The editor works on its own rows and hands them back as its outcome, and only then
 * is the report run. Both windows rely on the same record shape, so a column added for one has to
 * suit the other.
 */
#include "accounts/windows.h"
#include "framework/report_window.h"
#include "master/lookups.h"
#include "schema/views.h"
#include "services/numbering.h"

namespace zf {
namespace {

constexpr TextField attention{"attention", type::text(20)};
// `attention` is added here and filled by the code; the other columns are read from the customer
// table.
const Shape recipientShape{ctm::ctmno, ctm::ctmname, attention, ctm::addressc, ctm::areano};

/// `penvelopc`: the recipients, to correct, add to or strike out before they are printed.
class RecipientEditor : public Window {
public:
    explicit RecipientEditor(const Opening& opening) : Window(opening, {.caption = "信封列印處理"})
    {
        for (const Record& row : opening.argumentAs<Records>())
            rows_.append(row);
        // Appending comes first, then the cursor goes back to the first recipient.
        rows_.moveTo(0);
        grid_.column("客戶代號", ctm::ctmno);
        grid_.column("客戶名稱", ctm::ctmname);
        grid_.column("收件者", attention).width(12);
        grid_.column("地     址", ctm::addressc).width(34);
        setBody(Column{Stretch{grid_}, okAndQuit([this] { finish(Outcome::of(Records(rows_))); })});
    }

private:
    // Must stay declared before `grid_`, whose initialiser uses it: members are initialised in the
    // order of declaration.
    Cursor rows_{recipientShape};
    Grid& grid_ = grid("xbrowse1", rows_).rows(12);
};

/// Envelopes to the accounting department of every customer with slips in the month.
class EnvelopeWindow : public ReportWindow {
public:
    explicit EnvelopeWindow(const Opening& opening) : ReportWindow(opening, {.caption = "帳款信封列印", .modal = false})
    {
        setBody(Form{{month_}, {customers_}});
    }

private:
    void run(const Output& output) override
    {
        const QString month = month_.text();
        if (month.trimmed().isEmpty())
            return;
        // The code is taken from the slips and the join is a left one, so a customer missing from
        // `ctm` still gets a row, with no name or address for the user to fill in.
        const Records found =
            db().query("SELECT DISTINCT" + Sql(outp::ctmno) + "," + listOf({ctm::ctmname, ctm::addressc, ctm::areano}) +
                       "FROM outp LEFT JOIN ctm ON" + (ctm::ctmno == outp::ctmno) +
                       where(outp::monthsec == month && customers_.covers(outp::ctmno)) + "ORDER BY" + outp::ctmno);
        if (found.empty())
            return;
        Records recipients(recipientShape);
        for (const Record& customer : found)
            recipients.append().assign(customer).set(attention, "會計部");

        // Nothing comes back when the editor ends without handing over its records; then nothing
        // is printed.
        const auto edited = open("penvelopc", {.argument = recipients}).as<Records>();
        if (!edited)
            return;
        Records chosen = *edited;
        // Blanking the customer code therefore strikes a recipient out, and a row added by hand is
        // printed only if it has a code.
        chosen.removeIf([](const Record& row) { return row[ctm::ctmno].trimmed().isEmpty(); });
        runReport({.layout = "rpenvelop", .rows = chosen}, output);
    }

    Input& month_ = input("getkey1", "帳款月份", {outp::monthsec.type, accountMonth(31, workingDate())}).width(6);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
};

} // namespace

void accounts::registerEnvelopeWindows()
{
    registerWindow<EnvelopeWindow>("penvelop");
    registerWindow<RecipientEditor>("penvelopc", {.sample = [] {
                                        Records recipients(recipientShape);
                                        recipients.append().assign(db().first(ctm::table)).set(attention, "會計部");
                                        return Opening{.argument = recipients};
                                    }});
}

} // namespace zf
