/*
 * Builds the queries, column lists and search criteria by which trade documents are found, with a
 * DocumentKind or a Headers saying which tables and fields to use. The SELECT statements grow from
 * one helper that joins the header table to its party table; they differ in the kind of join and
 * in what is appended. documentBrowse() lays a sortable grid over the widest of them, while
 * DocumentCriteria links the number, party and period controls of a query window through hooks.
 * The registrations at the end give windows a sample opening taken from the database.
 */
#include "trade/window/document_finders.h"

#include "framework/finders/listing.h"
#include "master/lookups.h"
#include "services/settings/settings.h"
#include "trade/rules/tax.h"

namespace zf {
namespace {

// `moreColumns` has to bring its own leading comma, because it is put straight after the party's
// name. The join condition ends the statement, so a caller can append further joins to the result.
Sql selection(const DocumentKind& kind, const Sql& moreColumns, const Sql& join)
{
    const Table& headers = kind.headerTable();
    const Party& party = kind.is.party;
    return Sql("SELECT") + headers + ".*," + party.name + moreColumns + "FROM" + headers + join + party.table + "ON" +
           (party.code == headers[party.code]);
}

} // namespace

Sql withPartyNames(const DocumentKind& kind)
{
    return selection(kind, {}, "LEFT JOIN");
}

Sql ofKnownParties(const DocumentKind& kind)
{
    return selection(kind, {}, "JOIN");
}

Sql withNamesAndVouchers(const DocumentKind& kind)
{
    const Table& headers = kind.headerTable();
    // The leading comma continues the column list of selection(). Both joins are LEFT, so a
    // document without a representative or voucher on file keeps its row. The second condition on
    // accno stands in the ON clause and not in a WHERE for the same reason: it can withhold the
    // voucher's columns but cannot drop the document.
    return selection(kind, "," + listOf({sales::salesname, acc::accdate, acc::indate, acc::memo}), "LEFT JOIN") +
           "LEFT JOIN sales ON" + (sales::salesno == headers[head::salesno]) + "LEFT JOIN acc ON" +
           (acc::accno == headers[head::accno] && acc::accno != "");
}

Sql inDateOrder(const DocumentKind& kind)
{
    // The row id comes last to break ties, so headers that share date and number still come in a
    // definite order.
    return listOf({kind.is.date, kind.key(), rowIdOf(kind.headerTable())});
}

ListColumns documentColumns(const DocumentKind& kind, const QString& document, const ListColumn& amount)
{
    const Party& party = kind.is.party;
    // The party's code is read from the header and the name from the joined party table, so a list
    // over withPartyNames() still shows the code of a party that is not on file. The selection
    // under these columns must have joined that table.
    return {{document + "單號", kind.key()},
            {document + "日期", kind.is.date},
            {party.word + "代號", kind.headerTable()[party.code]},
            {party.word + "名稱", party.name},
            amount,
            {"發票號碼", kind.headerTable()[head::recpno]}};
}

Browse documentBrowse(const DocumentKind& kind, const DocumentBrowse& browse)
{
    const Table& table = kind.headerTable();
    const Party& party = kind.is.party;
    const QString& document = browse.document;
    // The tax kind is worked out from the row by invoiceKindName; the other columns name a field.
    // The representative's name here and the voucher's fields below exist only because the
    // selection is withNamesAndVouchers().
    ListColumns columns{{document + "單號", kind.key()},
                        {document + "日期", kind.is.date},
                        {party.word + "代號", table[party.code]},
                        {party.word + "名稱", party.name},
                        {"帳款月份", table[head::monthsec]},
                        {"發票號碼", table[head::recpno]},
                        {"出貨庫別", table[head::stno]},
                        {"加值稅", &invoiceKindName, {}, 6},
                        {"幣別", table[head::curtype]},
                        {"匯率", table[head::exrate]},
                        {"金額小計", table[head::amount], amountMask},
                        {"營業稅", table[head::tax], amountMask},
                        {browse.total, table[head::tamount], amountMask},
                        {"業務代號", table[head::salesno]},
                        {"業務人員", sales::salesname}};
    // The third value makes a date sort by its shown text. The document's own date gets it
    // unconditionally, the voucher's dates only as `voucherDatesAsShown` says.
    std::vector<Browse::Sort> sorts{{document + "單號", kind.key()},          {document + "日期", kind.is.date, true},
                                    {party.word + "代號", table[party.code]}, {party.word + "名稱", party.name},
                                    {"帳款月份", table[head::monthsec]},      {"發票號碼", table[head::recpno]}};
    if (browse.extra) {
        columns.push_back({browse.extra->caption, browse.extra->field});
        // Taken whole, so that the caller's own choice of how the field sorts is kept; the column
        // above needs just the caption and field.
        sorts.push_back(*browse.extra);
    }
    // One list feeds both columns and sorts, so whatever the voucher shows can also be sorted by.
    const std::vector<std::pair<QString, Field>> voucher{{"傳票編號", table[head::accno]},
                                                         {"傳票日期", acc::accdate},
                                                         {"登入日期", acc::indate},
                                                         {"主要摘要", acc::memo}};
    for (const auto& [heading, field] : voucher) {
        columns.push_back({heading, field});
        // The test of the field's kind keeps the flag false for fields that are not dates,
        // whatever the browse asks for.
        sorts.push_back({heading, field, browse.voucherDatesAsShown && field.type.kind == Value::Kind::Date});
    }
    return {.name = browse.name,
            .caption = browse.caption,
            .selection = withNamesAndVouchers(kind),
            .columns = columns,
            .sorts = sorts,
            .result = kind.key()};
}

DocumentCriteria::DocumentCriteria(QueryWindow& query, const DocumentKind& kind, const char* pickList,
                                   const QString& partyQuery, const Captions& captions)
    : DocumentCriteria(query, {kind.headerTable(), kind.key(), kind.is.party, kind.is.date}, pickList, partyQuery,
                       captions)
{
}

// The Headers may be a temporary, as it is when the other constructor delegates here. The hooks
// therefore refer to the Party behind it and copy the key and date fields, and that Party has to
// live as long as they do.
DocumentCriteria::DocumentCriteria(QueryWindow& query, const Headers& kind, const char* pickList,
                                   const QString& partyQuery, const Captions& captions)
    : number(query.answer(query.input("fgetkey1", captions.number, kind.key.type))),
      party(query.input("fgetkey2", kind.party.word + "代號", kind.party.code.type)),
      partySearch(query.button("scmdbtn2", ".....", {})),
      partyName(query.input("getkey3", kind.party.word + "名稱", kind.party.name.type).readOnly().width(30)),
      period(query.period(captions.period, kind.date, captions.periodEnd))
{
    // The hooks outlive this struct, so they take the controls and not `this`.
    const Party& parties = kind.party;
    // A code that is not on file leaves the name last shown in place.
    const auto showName = [&parties, &code = party, &name = partyName] {
        if (const Record found = lookUp(parties.code, code.value()); found.isStored())
            name.setValue(found[parties.name]);
    };
    // Customers are told from suppliers by address, so the Party given must be the very object
    // that customers() returns; a copy would get the supplier lookup.
    query.equalTo(party, kind.table[parties.code])
        .lookUp(&parties == &customers() ? lookups::customer : lookups::supplier)
        .onChanged(showName)
        .onLeft(showName);
    partySearch.onClick([&query, &parties, &code = party, partyQuery] {
        // A supplier search that is quit blanks the code; a customer search changes it only by a choice.
        const Outcome found = query.open(partyQuery);
        // A cancelled outcome is not the same as a quit one: it leaves the code as it was for
        // suppliers too.
        if (found || (&parties != &customers() && !found.isCancelled()))
            code.setValue(found.key);
        code.focus();
    });

    const auto allowOthers = [&code = party, &dates = period](bool allowed) {
        code.setEnabled(allowed);
        dates.setEnabled(allowed);
    };
    number.lookUp({kind.key, pickList})
        .onUnknownCode([] {
            sayCodeIsUnknown();
            return true;
        })
        .onEntered([allowOthers] { allowOthers(true); })
        .onLeft([allowOthers, key = kind.key, date = kind.date, &parties, &typed = number, &code = party,
                 &name = partyName, &dates = period] {
            // Entering the number opens the party and period, and leaving it decides: blank keeps
            // them open for a search by those criteria, while a number closes them and fills them
            // from its document.
            allowOthers(typed.isEmpty());
            if (typed.isEmpty())
                return;
            const Record header = db().find(key, typed.value());
            code.setValue(header[parties.code]);
            // Taken without asking whether the party is on file, unlike in showName, so the name
            // of an earlier document cannot remain beside the new code.
            name.setValue(lookUp(parties.code, code.value())[parties.name]);
            // The document's date is given for both ends, so the period shown is that one day.
            dates.startingWith(header[date], header[date]);
        });
}

Registration sampleDocuments(const DocumentKind& kind)
{
    // The kind is captured by reference and the listing is built when the sample is asked for, so
    // the kind must outlive the registration.
    return {.sample = [&kind] { return Opening{.argument = Listing(withPartyNames(kind), inDateOrder(kind))}; }};
}

Registration sampleDocument(const DocumentKind& kind)
{
    return {.sample = [&kind] { return Opening{.key = db().smallest(kind.key()).toText()}; }};
}

void registerPriceHistoryList(const PriceHistoryList& list)
{
    const PriceHistory& history = list.history;
    const Table& lines = list.lines;
    // Captures the PriceHistory and the line table themselves and not `list`, which may be gone by
    // the time the sample is asked for.
    const auto sample = [&history, &lines] {
        const Record line = db().first(lines);
        // Party and goods come from the same line, so the sample asks for a pair that does occur
        // together.
        return Opening{.argument =
                           Listing(history.selection(line[history.party], line[line::goodno]), history.newestFirst())};
    };
    const auto& captions = list.captions;
    registerWindow(ResultList{.name = list.name,
                              .caption = list.caption,
                              .columns = {{captions.date, history.date},
                                          {captions.number, list.number},
                                          {captions.party, history.party},
                                          {captions.partyName, history.partyName},
                                          {captions.price, line::saleprice, priceMask}},
                              .result = list.number},
                   {.sample = sample});
}

} // namespace zf
