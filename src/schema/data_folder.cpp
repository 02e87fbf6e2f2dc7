/*
 * Opens the six database files of a data folder as one connection, builds their tables and puts
 * starting rows into empty ones. The list from schemas() drives opening, building and checking, so
 * a database added there reaches all three. A new folder is opened, then built, then given its
 * first rows: the build also seeds the counters and the ledger, while addFirstRows is a separate
 * call that needs the tables to exist. Seeding asks whether a table has any row, so repeating it
 * neither doubles nor changes data.
 */
#include "schema/data_folder.h"

#include "schema/databases.h"
#include "schema/first_rows.h"
#include "schema/tables.h"

#include <QDir>

#include <algorithm>

namespace zf {
namespace {

// The test is for any row, not for this one: a stock table that holds only warehouse 02 does not
// get 01. The counter tables pass no values, as they need just a row to exist.
void addFirstRow(Database& database, const Table& table, const Database::Assignments& values = {})
{
    if (!database.exists(table))
        database.insert(table, values);
}

/// Rows for a table that has none: the kinds, sources and accounts that the ledger and posting name.
void addRows(Database& database, const Table& table, const std::vector<Database::Assignments>& rows)
{
    // One existing row keeps the whole list out, so a firm's own kinds or accounts are not mixed
    // with these.
    if (database.exists(table))
        return;
    for (const Database::Assignments& row : rows)
        database.insert(table, row);
}

/// The templates that the six posting windows propose: sales, purchases, purchase returns, sales returns, receipts,
/// payments. Each balances on its documents; a line marked with the party takes the party's own account.
void addFirstTemplates(Database& database)
{
    // The debit and credit are numbers of amount sources, the dbsource rows that
    // addLedgerFirstRows adds; 0 means that the line has no amount on that side.
    struct Line {
        const char* account;
        int debit;
        int credit;
        bool party = false;
    };
    struct Template {
        const char* number;
        const char* name;
        std::vector<Line> lines;
    };
    // A sale of 100 with 5 tax has sources 1, 2 and 3 at 100, 5 and 105: template 01 debits 105 to
    // 1131-000 and credits 100 to 4101-000 and 5 to 2144-000. A receipt credits source 3 and
    // splits the debit over sources 4 to 8, so those five must add up to it.
    const std::vector<Template> templates{
        {"01", "銷貨", {{"1131-000", 3, 0, true}, {"4101-000", 0, 1}, {"2144-000", 0, 2}}},
        {"02", "進貨", {{"5121-000", 1, 0}, {"1147-000", 2, 0}, {"2131-000", 0, 3, true}}},
        {"03", "進貨退出", {{"2131-000", 3, 0, true}, {"5123-000", 0, 1}, {"1147-000", 0, 2}}},
        {"04", "銷貨退回", {{"4111-000", 1, 0}, {"2144-000", 2, 0}, {"1131-000", 0, 3, true}}},
        {"05",
         "收款",
         {{"1101-000", 4, 0},
          {"1121-000", 5, 0, true},
          {"4121-000", 6, 0},
          {"1131-000", 7, 0, true},
          {"2151-000", 8, 0},
          {"1131-000", 0, 3, true}}},
        {"06",
         "付款",
         {{"2131-000", 3, 0, true},
          {"1101-000", 0, 4},
          {"2121-000", 0, 5, true},
          {"5124-000", 0, 6},
          {"2131-000", 0, 7, true},
          {"1261-000", 0, 9}}},
    };
    // Only the template heads are tested. The lines are written along with them, so a firm that
    // has any template gets neither.
    if (database.exists(model::table))
        return;
    for (const Template& entry : templates) {
        database.insert(model::table, {{model::modelno, entry.number}, {model::mname, entry.name}});
        for (int number = 1; const Line& line : entry.lines) {
            database.insert(modeli::table, {{modeli::modelno, entry.number},
                                            {modeli::line_no, number++},
                                            {modeli::itemno, line.account},
                                            {modeli::dbno1, line.debit},
                                            {modeli::dbno2, line.credit},
                                            {modeli::smark, line.party}});
        }
    }
}

// Kinds, sources and accounts come before the templates, which name sources and accounts by
// number. Each table is tested by itself, so one that is filled does not hold back the others.
void addLedgerFirstRows(Database& database)
{
    // The statements lay out the income kinds; the balance sheets take kinds beginning 1 to 3.
    const std::vector<std::pair<const char*, const char*>> kinds{
        {"11", "流動資產"},     {"12", "存貨"},         {"13", "長期投資"},   {"14", "固定資產"},
        {"15", "無形資產"},     {"16", "其他資產"},     {"21", "流動負債"},   {"22", "長期負債"},
        {"23", "其他負債"},     {"31", "資本"},         {"32", "保留盈餘"},   {"41", "營業收入"},
        {"51", "營業成本"},     {"56", "營業費用"},     {"57", "推銷費用"},   {"59", "管理及總務費用"},
        {"61", "研究發展費用"}, {"62", "其他營業費用"}, {"71", "營業外收入"}, {"73", "營業外支出"},
        {"81", "所得稅費用"},
    };
    std::vector<Database::Assignments> kindRows;
    for (const auto& [number, name] : kinds)
        kindRows.push_back({{kind::kindno, number}, {kind::kindname, name}});
    addRows(database, kind::table, kindRows);

    const std::vector<std::pair<int, const char*>> sources{
        {1, "單別未稅額"},
        {2, "單別稅金"},
        {3, "單別總額"},
        {4, "現金"},
        {5, "期票"},
        {6, "折讓"},
        {7, "退貨"},
        {8, "預收"},
        {9, "預付"},
        {10, "運費"},
        {21, "總額(不含現金)"},
    };
    std::vector<Database::Assignments> sourceRows;
    for (const auto& [number, name] : sources)
        sourceRows.push_back({{dbsource::dbno, number}, {dbsource::sname, name}});
    addRows(database, dbsource::table, sourceRows);

    // Every account that a first parameter or a first template names: cash, stock, the two profit accounts, the cost of
    // goods sold, and the receivables, payables, taxes and sales accounts that the six postings propose.
    struct Account {
        const char* number;
        const char* name;
        const char* side;
        const char* kind;
    };
    // The kind is written out because it need not match the number: 5210-000 belongs to kind 51,
    // and there is no kind 52. The side can differ within a kind: sales 4101-000 are "-", while
    // returns 4111-000 in the same kind 41 are "+". Each number fills the eight characters of
    // items::itemno.
    const std::vector<Account> accounts{
        {"1101-000", "現金", "+", "11"},     {"1201-000", "存貨", "+", "12"},     {"3218-000", "累積盈虧", "-", "32"},
        {"3219-000", "本期損益", "-", "32"}, {"5101-000", "銷貨成本", "+", "51"}, {"5110-000", "期初存貨", "+", "51"},
        {"5121-000", "進貨", "+", "51"},     {"5210-000", "期末存貨", "-", "51"}, {"1121-000", "應收票據", "+", "11"},
        {"1131-000", "應收帳款", "+", "11"}, {"1147-000", "進項稅額", "+", "11"}, {"1261-000", "預付貨款", "+", "12"},
        {"2121-000", "應付票據", "-", "21"}, {"2131-000", "應付帳款", "-", "21"}, {"2144-000", "銷項稅額", "-", "21"},
        {"2151-000", "預收貨款", "-", "21"}, {"4101-000", "銷貨收入", "-", "41"}, {"4111-000", "銷貨退回", "+", "41"},
        {"4121-000", "銷貨折讓", "+", "41"}, {"5123-000", "進貨退出", "-", "51"}, {"5124-000", "進貨折讓", "-", "51"},
    };
    std::vector<Database::Assignments> accountRows;
    for (const Account& account : accounts)
        accountRows.push_back({{items::itemno, account.number},
                               {items::itemname, account.name},
                               {items::short_, account.side},
                               {items::kindno, account.kind}});
    addRows(database, items::table, accountRows);

    addFirstTemplates(database);
}

} // namespace

QString databaseFile(const QString& folder, const Schema& schema)
{
    return QDir(folder).filePath(schema.nameText() + ".db");
}

std::unique_ptr<Database> openDatabases(const QString& folder, Database::Open open)
{
    std::unique_ptr<Database> database;
    for (const Schema& schema : schemas()) {
        // The first schema becomes the connection itself, and the others are attached to it under
        // their own names. If a later file throws, the unique_ptr destroys the half-opened
        // connection.
        if (database)
            database->attach(databaseFile(folder, schema), schema.nameText(), open);
        else
            database = std::make_unique<Database>(databaseFile(folder, schema), schema.nameText(), open);
    }
    return database;
}

void buildDatabases(Database& database, const StatusLine& status)
{
    database.transaction([&] {
        for (const Schema& schema : schemas())
            buildStructure(database, schema, status);
        // One counter table from each database but the cash book. Tables made with
        // ZF_NUMBER_TABLE, such as cbseqno, get no row here.
        for (const Table* counters : {&stseqno::table, &seqno::table, &tseqno::table, &crseqno::table, &csseqno::table})
            addFirstRow(database, *counters);
        addLedgerFirstRows(database);
    });
}

bool hasCurrentStructure(Database& database)
{
    return std::ranges::all_of(schemas(), [&](const Schema& schema) { return hasStructure(database, schema); });
}

void addFirstRows(Database& database)
{
    database.transaction([&] {
        addFirstRow(database, stock::table, {{stock::stno, firstRows::warehouse}, {stock::stname, "總倉"}});
        // Its kind marks it as a discount article, should the firm give it a price below 0; it is never labelled.
        addFirstRow(database, goods::table,
                    {{goods::goodno, firstRows::discountGoods},
                     {goods::goodname, "全單折扣"},
                     {goods::kindno, "折扣"},
                     {goods::bmark, 1}});
        constexpr int onDelivery = 1;
        constexpr int duplicateInvoice = 2;
        addFirstRow(database, ctm::table,
                    {{ctm::ctmno, firstRows::walkInCustomer},
                     {ctm::ctmname, "門市散客"},
                     {ctm::shortname, "門市散客"},
                     {ctm::paytype, onDelivery},
                     {ctm::taxmark, duplicateInvoice}});
        // The home currency has rate 1, so its amounts convert to themselves.
        addFirstRow(database, currency::table,
                    {{currency::curtype, "NTD"}, {currency::exrate, 1}, {currency::curname, "新台幣"}});
        addFirstRow(database, company::table,
                    {{company::titleno, "01"}, {company::recpform, 1}, {company::chkrpno, 1}});
    });
}

} // namespace zf
