#include "framework/report_window.h"
#include "master/lookups.h"
#include "master/parties/party.h"
#include "master/windows.h"

namespace zf {
namespace {

struct PartyList {
    const Party& party;
    Lookup lookup;
    QStringList styles;
    /// One for each style.
    QStringList layouts;
};

class PartyPrint : public ReportWindow {
public:
    PartyPrint(const Opening& opening, const PartyList& list)
        : ReportWindow(opening, list.party.word + "基本資料列印"), list_(list)
    {
        setBody(Form{{codes_}, {address_.width(30)}, {style_}});
    }

private:
    Report report() const
    {
        const Party& party = list_.party;
        const Sql inPlace = contains(party.table[ctm::addressc], address_.text().trimmed());
        return {.layout = list_.layouts.value(style_.integer() - 1),
                .rows = db().select(party.table, codes_.covers(party.code) && inPlace, party.code),
                .variables = {{"xBeginno", codes_.from.value()}, {"xEndno", codes_.to.value()}}};
    }

    void run(const Output& output) override { runReport(report(), output); }

    PartyList list_;
    Range& codes_ = codeRange(list_.party.word + "代號 從", list_.lookup);
    Input& address_ = input("getkey1", "地        址", ctm::addressc.type);
    Input& style_ = options("opkey1", "列印方式", list_.styles);
};

} // namespace

void master::registerPartyPrints()
{
    registerDescribed<PartyPrint>("pctm",
                                  PartyList{customers(), lookups::customer, {"一 般", "地 址"}, {"rpctm", "rpctm1"}});
    registerDescribed<PartyPrint>(
        "psup", PartyList{suppliers(), lookups::supplier, {"一 般", "地 址", "E-mail"}, {"rpsup", "rpsup1", "rpsup2"}});
}

} // namespace zf
