#include "framework/controls/grid.h"
#include "framework/report_window.h"
#include "framework/table_editor.h"
#include "ledger/lookups.h"
#include "ledger/posting/posting.h"
#include "ledger/posting/windows.h"
#include "schema/databases.h"
#include "schema/views.h"
#include "services/look_up.h"

namespace zf::ledger::posting {
namespace {

/// What differs between the customers' and the suppliers' own accounts.
struct PartyAccounts {
    QString name;
    QString caption;
    View view;
    const Party& party;
    QString account1Caption;
    QString account2Caption;
    std::optional<QString> helpTopic;
    QString print;
    QString printCaption;
    QString layout;

    Lookup partyLookup() const { return {party.key, party.pickList}; }
};

/// The stored accounts of a range of parties, with each party's name.
class PartyAccountsPrint : public ReportWindow {
public:
    PartyAccountsPrint(const Opening& opening, const PartyAccounts& accounts)
        : ReportWindow(opening, accounts.printCaption), accounts_(accounts),
          range_(codeRange(accounts.party.caption + " 從", accounts.partyLookup()))
    {
        setBody(Form{{range_}});
    }

private:
    void run(const Output& output) override
    {
        const Party& party = accounts_.party;
        const Table& table = *findTable(party.accountsKey.tableText());
        const Records rows =
            db().query(Sql("SELECT") + table + ".*," + party.name + "FROM" + table + "LEFT JOIN" +
                       *findTable(party.key.tableText()) + "ON" + (party.key == table[party.accountsKey]) +
                       where(range_.covers(table[party.accountsKey])) + "ORDER BY" +
                       listOf({Sql(table[party.accountsKey]), rowIdOf(table)}));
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
                const Party& party = accounts.party;
                grid.column(party.caption, party.accountsKey).lookUp(accounts.partyLookup());
                grid.column(
                        party.nameCaption,
                        [&party](const Record& row) { return lookUp(party.key, row[party.accountsKey])[party.name]; })
                    .width(16);
                grid.column(accounts.account1Caption, party.account1).mask("9999-XXX").lookUp(lookups::account);
                grid.column(accounts.account2Caption, party.account2).mask("9999-XXX").lookUp(lookups::account);
            },
        .required = {accounts.party.accountsKey},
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
                      .party = customers(),
                      .account1Caption = "應收帳款科目",
                      .account2Caption = "應收票據科目",
                      .helpTopic = "CH30",
                      .print = "pctmitem",
                      .printCaption = "客戶科目列印",
                      .layout = "rpctmitem"});
    registerAccounts({.name = "supitem",
                      .caption = "廠商科目設定",
                      .view = views::supitem_v,
                      .party = suppliers(),
                      .account1Caption = "應付帳款科目",
                      .account2Caption = "應付票據科目",
                      .helpTopic = QString(),
                      .print = "psupitem",
                      .printCaption = "廠商科目列印",
                      .layout = "rpsupitem"});
}

} // namespace zf::ledger::posting
