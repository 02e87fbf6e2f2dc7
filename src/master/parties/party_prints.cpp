/*
 * Prints the lists of customers and suppliers with one window class, which a PartyList describes
 * for each kind of party. The user gives a range of codes, part of an address and a style;
 * report() turns these into a layout, its rows and the layout's variables. Both run() and runOn()
 * start from report(), so each output shows the same selection. registerPartyPrints() ties each
 * description to a window name.
 */
#include "framework/report_window.h"
#include "master/lookups.h"
#include "master/parties/party.h"
#include "master/windows.h"
#include "services/reports/list/spreadsheet_list.h"

namespace zf {
namespace {

// Describes one print window. The party is held by reference, so it must outlive the description.
struct PartyList {
    const Party& party;
    Lookup lookup;
    QStringList styles;
    /// One for each style.
    QStringList layouts;
    /// With it the window also has the older output chooser, whose file is this list.
    ListDefinition (*spreadsheet)(const Range& codes) = nullptr;
};

ListDefinition customerSpreadsheet(const Range& codes)
{
    return {
        .columns = {{"客戶代號", "ctmno", 12},
                    {"客戶名稱", "ctmname", 12},
                    {"電        話", "tel1", 12},
                    {"傳         真", "fax1", 12},
                    {"統一編號", "idno", 12},
                    {"聯  絡  人", "attention", 12},
                    {"地         址", "addressc", 35},
                    {"*", "if(outside = 2, 'N', '')", 4}},
        .title = "客 戶 基 本 資 料",
        .titleColumn = 5,
        .headLines = {"客戶代號:從" + codes.from.text() + "至" + codes.to.text().trimmed()},
        .lineType = settings().digit(param::listRuling),
    };
}

class PartyPrint : public ReportWindow {
public:
    PartyPrint(const Opening& opening, const PartyList& list)
        : ReportWindow(opening, list.party.word + "基本資料列印"), list_(list)
    {
        // Suppliers have no spreadsheet, so their chooser is an empty piece. That also keeps
        // runOn() from being reached for them, where it would call a null function.
        const Piece chooser = list.spreadsheet ? outputChooser(*this, [this](int device) { runOn(device); }) : Piece();
        setBody(Column{Form{{codes_}, {address_.width(30)}, {style_}}, chooser});
    }

private:
    Report report() const
    {
        const Party& party = list_.party;
        const Sql inPlace = contains(party.table[ctm::addressc], address_.text().trimmed());
        // Options count from 1 and the list from 0: the suppliers' third style gives index 2,
        // "rpsup2". For an index outside the list value() answers an empty name.
        return {.layout = list_.layouts.value(style_.integer() - 1),
                .rows = db().select(party.table, codes_.covers(party.code) && inPlace, party.code),
                .variables = {{"xBeginno", codes_.from.value()}, {"xEndno", codes_.to.value()}}};
    }

    void run(const Output& output) override { runReport(report(), output); }

    void runOn(int device)
    {
        const Report list = report();
        // The spreadsheet takes its rows from this same report, so it holds the records that the
        // printed list would.
        runPlainReport(list, OutputMode{device}, FileOutput::SpreadsheetList,
                       [&] { SpreadsheetList(list_.spreadsheet(codes_), sourceOf(list)).run(); });
    }

    PartyList list_;
    // Reads list_, which has to stay declared above it: members are initialised in the order of
    // their declaration.
    Range& codes_ = codeRange(list_.party.word + "代號 從", list_.lookup);
    Input& address_ = input("getkey1", "地        址", ctm::addressc.type);
    Input& style_ = options("opkey1", "列印方式", list_.styles);
};

} // namespace

void master::registerPartyPrints()
{
    registerDescribed<PartyPrint>(
        "pctm",
        PartyList{customers(), lookups::customer, {"一 般", "地 址"}, {"rpctm", "rpctm1"}, customerSpreadsheet});
    registerDescribed<PartyPrint>(
        "psup", PartyList{suppliers(), lookups::supplier, {"一 般", "地 址", "E-mail"}, {"rpsup", "rpsup1", "rpsup2"}});
}

} // namespace zf
