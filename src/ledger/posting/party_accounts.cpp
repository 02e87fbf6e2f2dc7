#include "framework/controls/grid.h"
#include "framework/report_window.h"
#include "framework/table_editor.h"
#include "ledger/lookups.h"
#include "ledger/posting/windows.h"
#include "master/lookups.h"
#include "schema/views.h"
#include "services/look_up.h"

namespace zf::ledger::posting {
namespace {

/// What differs between the customers' and the suppliers' own accounts.
struct PartyAccounts {
    QString name;
    QString caption;
    View view;
    Lookup party;
    TextField key;
    TextField partyName;
    TextField account1;
    TextField account2;
    QStringList captions;
    std::optional<QString> helpTopic;
    const Table* table;
    const Table* parties;
    QString print;
    QString printCaption;
    QString layout;
};

/// The stored accounts of a range of parties, with each party's name.
class PartyAccountsPrint : public ReportWindow {
public:
    PartyAccountsPrint(const Opening& opening, const PartyAccounts& accounts)
        : ReportWindow(opening, accounts.printCaption), accounts_(accounts),
          range_(codeRange(accounts.captions[0] + " 從", accounts.party))
    {
        setBody(Form{{range_}});
    }

private:
    void run(const Output& output) override
    {
        const Table& table = *accounts_.table;
        const Records rows = db().query(
            Sql("SELECT") + table + ".*," + accounts_.partyName + "FROM" + table + "LEFT JOIN" + *accounts_.parties +
            "ON" + (accounts_.party.key == table[accounts_.key]) + where(range_.covers(table[accounts_.key])) +
            "ORDER BY" + listOf({Sql(table[accounts_.key]), rowIdOf(table)}));
        runReport({.layout = accounts_.layout,
                   .rows = rows,
                   .variables = {{"xBeginno", range_.from.text()}, {"xEndno", range_.to.text()}}},
                  output);
    }

    const PartyAccounts& accounts_;
    Range& range_;
};

void registerAccounts(const PartyAccounts& accounts)
{
    registerWindow(CodeTable{
        .name = accounts.name,
        .caption = accounts.caption,
        .view = accounts.view,
        .columns =
            [accounts](Grid& grid) {
                grid.column(accounts.captions[0], accounts.key).lookUp(accounts.party);
                grid.column(accounts.captions[1],
                            [accounts](const Record& row) {
                                return lookUp(accounts.party.key, row[accounts.key])[accounts.partyName];
                            })
                    .width(16);
                grid.column(accounts.captions[2], accounts.account1).mask("9999-XXX").lookUp(lookups::account);
                grid.column(accounts.captions[3], accounts.account2).mask("9999-XXX").lookUp(lookups::account);
            },
        .required = {accounts.key},
        .print = [print = accounts.print](Window& window) { window.open(print); },
        .helpTopic = accounts.helpTopic,
    });
    registerDescribed<PartyAccountsPrint>(accounts.print, accounts);
}

} // namespace

void registerPartyAccounts()
{
    registerAccounts({.name = "ctmitem",
                      .caption = "客戶科目設定",
                      .view = views::ctmitem_v,
                      .party = lookups::customer,
                      .key = ctmitem::ctmno,
                      .partyName = ctm::ctmname,
                      .account1 = ctmitem::itemno1,
                      .account2 = ctmitem::itemno2,
                      .captions = {"客戶代號", "客戶名稱", "應收帳款科目", "應收票據科目"},
                      .helpTopic = "CH30",
                      .table = &ctmitem::table,
                      .parties = &ctm::table,
                      .print = "pctmitem",
                      .printCaption = "客戶科目列印",
                      .layout = "rpctmitem"});
    registerAccounts({.name = "supitem",
                      .caption = "廠商科目設定",
                      .view = views::supitem_v,
                      .party = lookups::supplier,
                      .key = supitem::supno,
                      .partyName = sup::supname,
                      .account1 = supitem::itemno1,
                      .account2 = supitem::itemno2,
                      .captions = {"廠商代號", "廠商名稱", "應付帳款科目", "應付票據科目"},
                      .helpTopic = QString(),
                      .table = &supitem::table,
                      .parties = &sup::table,
                      .print = "psupitem",
                      .printCaption = "廠商科目列印",
                      .layout = "rpsupitem"});
}

} // namespace zf::ledger::posting
