#include "ledger/posting/posting.h"

#include "core/big5.h"
#include "data/database.h"
#include "ledger/posting/batch_vouchers.h"
#include "ledger/posting/numbering.h"
#include "schema/tables.h"
#include "services/look_up.h"
#include "services/session.h"
#include "services/settings/settings.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <map>
#include <optional>

namespace zf::ledger::posting {
namespace {

namespace row = outpacc1;
namespace line = outpacc2;
namespace head = outpacc;

/// `_xsysmark:252`
int amountDecimals()
{
    return settings().digit(param::amountDecimals);
}

/// The parameters that a load, a build and a check follow, read once for the batch: a month's batch holds thousands
/// of documents.
struct Rules {
    int places;
    /// The amounts are posted in the firm's own currency.
    bool convert;
    bool onDocumentDate;
    /// A two-part document's tax is worked back out of its total.
    bool includedTax;
    /// The goods whose lines hold a document's tax, when the firm keeps it so.
    std::optional<QString> taxGoods;

    static Rules of(const Member& member)
    {
        return {.places = amountDecimals(),
                .convert = settings().on(param::postConvertsCurrency),
                .onDocumentDate = settings().on(param::postOnDocumentDate),
                .includedTax = member.includedTax && settings().on(*member.includedTax),
                .taxGoods = member.taxGoods && settings().on(member.taxGoods->on)
                                ? std::optional(settings().text(member.taxGoods->code).trimmed())
                                : std::nullopt};
    }
};

Decimal rateOf(const Record& document)
{
    return document[row::exrate].orElse(1);
}

/// The tax of a loaded row, where the firm does not keep it as stored: worked back from a two-part document's total,
/// then taken from its tax line. Either way the amount is what the total leaves, so that the two add up.
void workOutTax(const Member& member, const Rules& rules, Record& document)
{
    const int places = rules.places;
    const Decimal total = document[member.total];
    if (rules.includedTax && document[row::taxmark] == 2) {
        const Decimal tax = (total - (total / Decimal(105) * Decimal(100)).rounded(places)).rounded(0);
        document.set(row::tax, tax).set(row::amount, total - tax);
    }
    if (const auto& goods = member.taxGoods; goods && rules.taxGoods) {
        const QString& code = *rules.taxGoods;
        Decimal tax;
        bool found = false;
        for (const Record& item : db().select(*goods->lines, goods->document == document[member.number])) {
            if (item[goods->goods].trimmed() != code)
                continue;
            found = true;
            tax += (item[goods->quantity] * item[goods->price]).rounded(places);
        }
        if (found)
            document.set(row::tax, tax);
        document.set(row::amount, total - document[row::tax]);
    }
}

/// A batch row of a stored document, as a load makes it: each value coerced to the row's column.
void copyDocument(const Member& member, const Rules& rules, const Record& stored, Record& document)
{
    document.set(member.number, stored[member.documentKey])
        .set(member.party, stored[member.documentParty])
        .set(member.date, stored[member.documentDate])
        .set(row::accno, QString());
    for (const Field& field : member.copied)
        document.set(field, stored.value(field));
    workOutTax(member, rules, document);
}

/// What a load reads of a stored document: its number, party and date and what its row copies.
Sql loadedColumns(const Member& member)
{
    const Table& table = *member.stored;
    std::vector<Sql> columns{Sql(table[member.documentKey]), Sql(table[member.documentParty]),
                             Sql(table[member.documentDate])};
    for (const Field& field : member.copied)
        columns.emplace_back(table[field]);
    return listOf(columns);
}

/// A document that another workstation has posted, changed or deleted since the batch loaded it would be posted twice,
/// at figures that the ledger and the document no longer share, or for nothing at all. The stored documents are read
/// in one statement: a month's batch holds thousands.
void refuseChangedSinceLoaded(const Member& member, const Records& documents)
{
    QJsonArray numbers;
    for (const Record& document : documents)
        numbers.append(document[member.number]);
    // What a load reads, and the voucher number.
    std::map<QString, Record> stored;
    db().forEach("SELECT" + loadedColumns(member) + "," + Sql((*member.stored)[member.documentVoucher]) + "FROM" +
                     Sql(*member.stored) + "WHERE" + Sql(member.documentKey) + "IN (SELECT value FROM json_each(?))" +
                     Sql("", QString::fromUtf8(QJsonDocument(numbers).toJson(QJsonDocument::Compact))),
                 [&](const Record& row) { stored.try_emplace(row[member.documentKey], row); });
    const Rules rules = Rules::of(member);
    std::vector<Field> compared{member.party, member.date};
    compared.insert(compared.end(), member.copied.begin(), member.copied.end());
    for (const Record& document : documents) {
        const QString number = document[member.number];
        const QString named = member.documentName + " " + number.trimmed();
        const auto found = stored.find(number);
        if (found == stored.end())
            throw ConflictError(named + " 已被其他工作站刪除,請重新讀入");
        if (const QString voucher = found->second[member.documentVoucher]; !isBlank(voucher))
            throw ConflictError(named + " 已在其他工作站轉過傳票 " + voucher.trimmed() + ",請重新讀入");
        Record loadedNow(*member.documents);
        copyDocument(member, rules, found->second, loadedNow);
        for (const Field& field : compared) {
            if (loadedNow.value(field) != document.value(field))
                throw ConflictError(named + " 已被其他工作站修改,請重新讀入");
        }
    }
}

/// The amounts of a document or a group: the parts of its total, each converted when the firm posts in its own
/// currency, and the total.
struct Amounts {
    std::vector<Decimal> parts;
    Decimal total;
};

Amounts amountsOf(const Member& member, const Rules& rules, const Record& document)
{
    const Decimal rate = rules.convert ? rateOf(document) : Decimal(1);
    Amounts amounts{.total = document[member.total]};
    for (const TotalPart& part : member.parts)
        amounts.parts.push_back(rules.convert ? (document[part.field] * rate).rounded(rules.places)
                                              : document[part.field]);
    return amounts;
}

/// Groupings 2 and 3 add the documents up; in grouping 3 some parts are the first document's alone.
void addTo(const Member& member, Amounts& sum, const Amounts& more, bool isFirst, bool firstKeepsParts)
{
    if (sum.parts.empty())
        sum.parts.resize(member.parts.size());
    for (std::size_t index = 0; index < member.parts.size(); ++index) {
        if (!firstKeepsParts || !member.parts[index].fromFirstDocument || isFirst)
            sum.parts[index] += more.parts[index];
    }
    sum.total += more.total;
}

/// A converted total is what its converted parts add up to, not the stored total converted.
void finishTotal(const Member& member, const Rules& rules, Amounts& amounts)
{
    if (!rules.convert)
        return;
    amounts.total = Decimal();
    for (std::size_t index = 0; index < member.parts.size(); ++index)
        amounts.total += amounts.parts[index] * Decimal(member.parts[index].sign);
}

Decimal amountOf(const Member& member, const Amounts& amounts, const DecimalField& field)
{
    if (field.is(member.total))
        return amounts.total;
    for (std::size_t index = 0; index < member.parts.size(); ++index) {
        if (field.is(member.parts[index].field))
            return amounts.parts[index];
    }
    return {};
}

/// The amount that a template line names by its source; a source the member does not list gives 0.
Decimal sourceAmount(const Member& member, const Amounts& amounts, int number)
{
    for (const AmountSource& source : member.sources) {
        if (source.number != number)
            continue;
        Decimal amount = amountOf(member, amounts, source.field);
        if (source.less)
            amount -= amountOf(member, amounts, *source.less);
        return amount;
    }
    return {};
}

struct TemplateLine {
    QString account;
    int debit;
    int credit;
    bool party;
    QString remark;
};

std::vector<TemplateLine> templateLines(const QString& number)
{
    std::vector<TemplateLine> lines;
    if (isBlank(number))
        return lines;
    for (const Record& stored : db().select(modeli::table, modeli::modelno == number.trimmed(), Sql(modeli::line_no)))
        lines.push_back({stored[modeli::itemno], stored[modeli::dbno1], stored[modeli::dbno2], stored[modeli::smark],
                         stored[modeli::remark]});
    return lines;
}

/// The party's own account in place of the template's, by its first four characters; the first account wins a tie.
QString accountFor(const Member& member, const TemplateLine& templateLine, const std::optional<Record>& accounts)
{
    if (!templateLine.party || !accounts)
        return templateLine.account;
    const QString own1 = (*accounts)[member.parties->account1];
    const QString own2 = (*accounts)[member.parties->account2];
    const QString group = templateLine.account.left(4);
    if (!own1.isEmpty() && own1.left(4) == group)
        return own1;
    if (!own2.isEmpty() && own2.left(4) == group)
        return own2;
    return templateLine.account;
}

/// The first eight bytes of the party's name as stored, blank-padded; nothing for a party not on file.
QString namePart(const Member& member, const std::optional<Record>& party)
{
    if (!party)
        return {};
    return big5::padRight((*party)[member.parties->party.name], 8);
}

/// The first stored row of the key's table for each of the values, with those fields, in one query rather than one a
/// document. `also` narrows the rows to what an index finds quickly.
std::map<QString, Record> rowsFor(const Field& key, const std::vector<Field>& fields, const QStringList& values,
                                  const Sql& also = Sql("1"))
{
    const Table table{key.table};
    // A month's documents name each party many times, and the list is made and read again for every one.
    QStringList distinct = values;
    distinct.removeDuplicates();
    const QString listed = QJsonDocument(QJsonArray::fromStringList(distinct)).toJson(QJsonDocument::Compact);
    std::vector<Sql> columns{Sql(key)};
    for (const Field& field : fields)
        columns.emplace_back(field);
    std::map<QString, Record> rows;
    for (const Record& row :
         db().query("SELECT" + listOf(columns) + "FROM" + Sql(table) + "WHERE" + also + "AND" + Sql(key) +
                    Sql("IN (SELECT value FROM json_each(?)) ORDER BY", listed) + rowIdOf(table)))
        rows.try_emplace(row.value(key).toText(), row);
    return rows;
}

std::optional<Record> foundIn(const std::map<QString, Record>& rows, const QString& key)
{
    const auto found = rows.find(key);
    return found == rows.end() ? std::nullopt : std::optional(found->second);
}

/// The memo's month: trimmed, and filled to four characters so that a two-digit-year month keeps its place.
QString memoMonth(const QString& month)
{
    return big5::width(month) >= 4 ? month : big5::padRight(month, 4);
}

struct Group {
    QDate date;
    QString party;
    /// The party's name and its own accounts; nothing for a party not on file or without accounts.
    std::optional<Record> partyRow;
    std::optional<Record> accounts;
    /// The account month as the documents hold it; the memo's is filled out to four characters.
    QString month;
    /// The document that names the group, its invoice and its conversion; each line adds the rest.
    MemoParts memo;
    Amounts amounts;
};

/// One voucher line for each template line with an amount, numbered from 1 within the group; a line without one
/// takes no number.
void emit(const Member& member, Grouping grouping, const std::vector<TemplateLine>& templateLines, const Group& group,
          Records& lines)
{
    const QString name = namePart(member, group.partyRow);
    int number = 0;
    for (const TemplateLine& templateLine : templateLines) {
        const Decimal debit = sourceAmount(member, group.amounts, templateLine.debit);
        const Decimal credit = sourceAmount(member, group.amounts, templateLine.credit);
        if (debit.isZero() && credit.isZero())
            continue;
        MemoParts parts = group.memo;
        parts.grouping = grouping;
        parts.remark = templateLine.remark;
        parts.name = name;
        parts.month = member.month ? memoMonth(group.month) : QString();
        const QString memo = member.memo(parts);
        Record& added = lines.append()
                            .set(line::accdate, group.date)
                            .set(line::line_no, ++number)
                            .set(line::itemno, accountFor(member, templateLine, group.accounts))
                            .set(line::memo, memo)
                            .set(line::pricea, debit)
                            .set(line::priceb, credit)
                            .set(member.number, group.memo.number)
                            .set(member.party, group.party)
                            .set(line::titleno, QString("00"));
        if (member.month)
            added.set(*member.month, group.month);
    }
}

QStringList tickedDocuments(const Member& member, const Batch& batch)
{
    QStringList numbers;
    for (const Record& document : batch.documents) {
        if (document[row::tranmark] && !isBlank(document[member.number]))
            numbers << document[member.number];
    }
    return numbers;
}

} // namespace

void startBatch(const Member& member, Record& header)
{
    const QDate day = workingDate();
    header.set(head::tranno, batchNumber(member.counter, member.head, member.batchKey, Draw::Peek))
        .set(head::trantype, 1)
        .set(head::datadate, day)
        .set(head::bdate, day)
        .set(head::edate, day)
        .set(head::modelno, member.defaultTemplate);
}

void loadDocuments(const Member& member, const Batch& batch)
{
    Sql condition = between(member.documentDate, batch.header[head::bdate], batch.header[head::edate]) &&
                    member.documentVoucher == QString();
    if (const QString party = batch.header[member.party]; !isBlank(party))
        condition = condition && member.documentParty == party;
    // A month selects the documents of exactly that month: a year alone selects none.
    if (const QString month = monthOf(member, batch.header); member.documentMonth && !month.isEmpty())
        condition = condition && *member.documentMonth == month;
    batch.documents.clear();
    // Only what a row takes: a month of slips carries many more columns than that.
    const Table& table = *member.stored;
    const Sql order = Sql(table[member.documentDate]) + "," + rowIdOf(table);
    const Rules rules = Rules::of(member);
    for (const Record& stored :
         db().query("SELECT" + loadedColumns(member) + "FROM" + Sql(table) + where(condition) + "ORDER BY" + order))
        copyDocument(member, rules, stored, batch.documents.append());
}

QString typeDocument(const Member& member, const Batch& batch, int index, const QString& number)
{
    Record& document = batch.documents[index];
    // The row then holds no document: what it held before would otherwise be posted under no number.
    const auto refuse = [&](const QString& message) {
        document.assign(Record(*member.documents));
        return message;
    };
    for (int other = 0; other < batch.documents.size(); ++other) {
        if (other != index && batch.documents[other][member.number] == number)
            return refuse("S此單據已在本批資料中,請重新輸入");
    }
    const Record stored = db().find(member.documentKey, number);
    if (!stored.isStored()) {
        document.set(member.number, number);
        return {};
    }
    if (!isBlank(stored[member.documentVoucher]))
        return refuse("S此" + member.documentName + "已轉過傳票" + stored[member.documentVoucher] + ",請重新輸入");
    copyDocument(member, Rules::of(member), stored, document);
    return {};
}

void tickAll(const Member& member, const Batch& batch)
{
    if (batch.documents.empty())
        return;
    batch.documents.setAll(row::tranmark, !batch.documents[0][row::tranmark]);
    totalTicked(member, batch);
}

void totalTicked(const Member& member, const Batch& batch)
{
    for (const auto& [amount, total] : member.tickedTotals) {
        Decimal sum;
        for (const Record& document : batch.documents) {
            if (document[row::tranmark])
                sum += document[amount];
        }
        batch.header.set(total, sum);
    }
}

void buildLines(const Member& member, const Batch& batch)
{
    const std::vector<TemplateLine> lines = templateLines(batch.header[head::modelno]);
    const Grouping grouping = groupingOf(batch);
    const Rules rules = Rules::of(member);
    std::vector<const Record*> ticked;
    for (const Record& document : batch.documents) {
        if (document[row::tranmark] && !isBlank(document[member.number]))
            ticked.push_back(&document);
    }
    batch.lines.clear();
    batch.built = {tickedDocuments(member, batch), static_cast<int>(grouping),
                   datingOf(grouping, rules.onDocumentDate)};
    const QDate transferDate = batch.header[head::datadate];
    const auto dateOf = [&](const Record& document) {
        return batch.built.dating == Dating::DocumentDate ? QDate(document[member.date]) : transferDate;
    };

    // The parties, their accounts and the documents' invoices, read once for the whole batch.
    QStringList parties;
    for (const Record* document : ticked)
        parties << (*document)[member.party];
    const PartyAccounts& party = *member.parties;
    const std::map<QString, Record> partyRows = rowsFor(party.party.code, {party.party.name}, parties);
    const std::map<QString, Record> ownAccounts = rowsFor(party.accountsKey, {party.account1, party.account2}, parties);
    std::map<QString, Record> stored;
    if (member.invoice && grouping == Grouping::PerDocument && !ticked.empty()) {
        // Within the span of the documents' dates, which their date index finds.
        const auto [earliest, latest] =
            std::ranges::minmax(ticked, {}, [&](const Record* document) { return (*document)[member.date]; });
        stored = rowsFor(member.documentKey, {*member.invoice}, batch.built.documents,
                         between(member.documentDate, (*earliest)[member.date], (*latest)[member.date]));
    }
    const auto emitted = [&](Group& group) {
        group.partyRow = foundIn(partyRows, group.party);
        group.accounts = foundIn(ownAccounts, group.party);
        emit(member, grouping, lines, group, batch.lines);
    };

    switch (grouping) {
    case Grouping::PerDocument:
        for (const Record* document : ticked) {
            Group group{.date = dateOf(*document),
                        .party = (*document)[member.party],
                        .month = monthOf(member, *document),
                        .memo = {.number = (*document)[member.number]},
                        .amounts = amountsOf(member, rules, *document)};
            finishTotal(member, rules, group.amounts);
            if (const std::optional<Record> found = foundIn(stored, group.memo.number))
                group.memo.invoice = (*found)[*member.invoice].trimmed();
            if (rules.convert)
                group.memo.converted = std::pair{(*document)[row::curtype], rateOf(*document)};
            emitted(group);
        }
        break;
    case Grouping::All: {
        if (ticked.empty())
            break;
        const Record* earliest = ticked.front();
        Group group;
        for (const Record* document : ticked) {
            if ((*document)[member.date] < (*earliest)[member.date])
                earliest = document;
            addTo(member, group.amounts, amountsOf(member, rules, *document), false, false);
        }
        finishTotal(member, rules, group.amounts);
        group.date = dateOf(*earliest);
        group.memo.number = (*earliest)[member.number];
        group.party = (*earliest)[member.party];
        emitted(group);
        break;
    }
    case Grouping::PerParty: {
        ByVoucher<Group> groups;
        for (const Record* document : ticked) {
            auto [found, isNew] = groups.try_emplace(voucherKey(member, grouping, *document));
            Group& group = found->second;
            if (isNew)
                group = {.date = dateOf(*document),
                         .party = (*document)[member.party],
                         .month = monthOf(member, *document),
                         .memo = {.number = (*document)[member.number]}};
            addTo(member, group.amounts, amountsOf(member, rules, *document), isNew, true);
        }
        for (auto& [key, group] : groups) {
            finishTotal(member, rules, group.amounts);
            emitted(group);
        }
        break;
    }
    }
    totalLines(batch);
}

bool buildIsCurrent(const Member& member, const Batch& batch)
{
    const QStringList ticked = tickedDocuments(member, batch);
    // No build is a build from no rows, in whatever grouping is chosen.
    if (batch.built.grouping == 0)
        return ticked.isEmpty();
    return ticked == batch.built.documents && batch.built.grouping == batch.header[head::trantype];
}

void totalLines(const Batch& batch)
{
    const int places = amountDecimals();
    Decimal debit, credit;
    for (const Record& voucherLine : batch.lines) {
        debit += voucherLine[line::pricea].rounded(places);
        credit += voucherLine[line::priceb].rounded(places);
    }
    batch.header.set(head::tpricea, debit).set(head::tpriceb, credit);
}

std::vector<const Table*> writtenBy(const Member& member)
{
    return {member.header, member.documents, member.lines, member.stored, &acc::table, &acitem::table};
}

void storeBatch(const Member& member, const Batch& batch, const NumberedBatch& numbered)
{
    refuseChangedSinceLoaded(member, batch.documents);
    db().insert(*member.header, batch.header);
    for (const Record& document : batch.documents) {
        db().insert(*member.documents, document);
        if (!isBlank(document[row::accno]))
            db().update(*member.stored, {{member.documentVoucher, document[row::accno]}},
                        member.documentKey == document[member.number] && member.documentVoucher == QString());
    }
    for (const Record& voucherLine : batch.lines)
        db().insert(*member.lines, voucherLine);
    for (const Record& header : numbered.vouchers)
        db().insert(acc::table, header);
    for (const Record& voucherLine : numbered.voucherLines)
        db().insert(acitem::table, voucherLine);
}

QString saveBatch(const Member& member, const Batch& batch)
{
    const NumberedBatch numbered = numberBatch(member, batch);
    try {
        db().transactionOn(writtenBy(member), [&] { storeBatch(member, batch, numbered); });
    } catch (const Error& error) {
        throw NotSaved(error.message());
    }
    return numbered.tranno;
}

} // namespace zf::ledger::posting
