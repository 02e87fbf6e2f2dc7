/*
 * Registers two pairs of windows, one pair for customers and one for suppliers: a table editor for
 * each party's own ledger accounts and a printout of them. Both pairs run through the same code,
 * and a settings value supplies the captions, view, fields and layout that differ. The editor
 * opens its printout by the registered window name. The accounts kept here are the ones that
 * accountFor() puts in place of a template line's account when a batch is built.
 */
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

/// What differs between the windows of the customers' and the suppliers' own accounts.
struct AccountsSettings {
    QString name;
    QString caption;
    View view;
    // Held by reference, so every copy of the settings points at the same object, which must
    // outlive the registered windows.
    const PartyAccounts& own;
    QString account1Caption;
    QString account2Caption;
    std::optional<QString> helpTopic;
    // The name the printout is registered under and the one the editor opens, so a single value
    // serves both.
    QString print;
    QString printCaption;
    QString layout;
    bool maximisable = true;
};

/// The stored accounts of a range of parties, with each party's name.
class PartyAccountsPrint : public ReportWindow {
public:
    PartyAccountsPrint(const Opening& opening, const AccountsSettings& accounts)
        : ReportWindow(opening, accounts.printCaption), accounts_(accounts),
          range_(codeRange(accounts.own.codeCaption() + " 從", accounts.own.lookup))
    {
        setBody(Form{{range_}});
    }

private:
    void run(const Output& output) override
    {
        const PartyAccounts& accounts = accounts_.own;
        const Table& table = *findTable(accounts.accountsKey.tableText());
        const Party& party = accounts.party;
        // The left join keeps accounts whose party is no longer on file; they print without a
        // name. The row id settles the order of rows that share a code.
        const Records rows =
            db().query(Sql("SELECT") + table + ".*," + party.name + "FROM" + table + "LEFT JOIN" + party.table + "ON" +
                       (party.code == table[accounts.accountsKey]) + where(range_.covers(table[accounts.accountsKey])) +
                       "ORDER BY" + listOf({Sql(table[accounts.accountsKey]), rowIdOf(table)}));
        runReport({.layout = accounts_.layout,
                   .rows = rows,
                   .variables = {{"xBeginno", range_.from.text()}, {"xEndno", range_.to.text()}}},
                  output);
    }

    // Only a reference is kept, so the settings must live as long as the window does.
    const AccountsSettings& accounts_;
    Range& range_;
};

void registerAccounts(const AccountsSettings& accounts)
{
    // The column callback captures the settings by value, because the caller's argument is a
    // temporary that is gone once registration returns.
    registerWindow(CodeTable{
        .name = accounts.name,
        .caption = accounts.caption,
        .view = accounts.view,
        .columns =
            [accounts](Grid& grid) {
                const PartyAccounts& own = accounts.own;
                grid.column(own.codeCaption(), own.accountsKey).lookUp(own.lookup);
                grid.column(own.nameCaption(),
                            [&own](const Record& row) {
                                // Captures the object that `own` refers to, not the local name, so
                                // it stays valid after the column callback has returned.
                                return lookUp(own.party.code, row[own.accountsKey])[own.party.name];
                            })
                    .width(16);
                // The four digits before the dash decide when posting uses this account: a
                // template line on 1131-000 takes a party's 1131-005, but not its 1141-005. If
                // both accounts match, this one wins over the second.
                grid.column(accounts.account1Caption, own.account1).mask("9999-XXX").lookUp(lookups::account);
                grid.column(accounts.account2Caption, own.account2).mask("9999-XXX").lookUp(lookups::account);
            },
        .required = {accounts.own.accountsKey},
        .print = [print = accounts.print](Window& window) { window.open(print); },
        .helpTopic = accounts.helpTopic,
        .maximisable = accounts.maximisable,
    });
    registerDescribed<PartyAccountsPrint>(accounts.print, accounts);
}

} // namespace

void registerPartyAccounts()
{
    registerAccounts({.name = "ctmitem",
                      .caption = "客戶科目設定",
                      .view = views::ctmitem_v,
                      .own = customerAccounts(),
                      .account1Caption = "應收帳款科目",
                      .account2Caption = "應收票據科目",
                      .helpTopic = "CH30",
                      .print = "pctmitem",
                      .printCaption = "客戶科目列印",
                      .layout = "rpctmitem",
                      .maximisable = false});
    registerAccounts({.name = "supitem",
                      .caption = "廠商科目設定",
                      .view = views::supitem_v,
                      .own = supplierAccounts(),
                      .account1Caption = "應付帳款科目",
                      .account2Caption = "應付票據科目",
                      .helpTopic = QString(),
                      .print = "psupitem",
                      .printCaption = "廠商科目列印",
                      .layout = "rpsupitem"});
}

} // namespace zf::ledger::posting
