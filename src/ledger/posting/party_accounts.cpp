#include "framework/controls/grid.h"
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
        .helpTopic = accounts.helpTopic,
    });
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
                      .helpTopic = "CH30"});
    registerAccounts({.name = "supitem",
                      .caption = "廠商科目設定",
                      .view = views::supitem_v,
                      .party = lookups::supplier,
                      .key = supitem::supno,
                      .partyName = sup::supname,
                      .account1 = supitem::itemno1,
                      .account2 = supitem::itemno2,
                      .captions = {"廠商代號", "廠商名稱", "應付帳款科目", "應付票據科目"},
                      .helpTopic = QString()});
}

} // namespace zf::ledger::posting
