#include "ledger/posting/posting.h"

#include "core/big5.h"
#include "core/clock.h"
#include "data/database.h"
#include "ledger/posting/numbering.h"
#include "ledger/vouchers/voucher.h"
#include "schema/tables.h"
#include "services/look_up.h"
#include "services/settings/settings.h"

#include <map>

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

Decimal rateOf(const Record& document)
{
    return document[row::exrate].orElse(1);
}

/// W8's tax passes on one row: the tax of a two-part document worked back from its total, then the tax of its tax
/// line. Either way the amount is what the total leaves, so that the two add up.
void workOutTax(const Member& member, Record& document)
{
    const int places = amountDecimals();
    const Decimal total = document[row::tamount];
    if (settings().on(param::postIncludedTax) && document[row::taxmark] == 2) {
        const Decimal tax = (total - (total / Decimal(105) * Decimal(100)).rounded(places)).rounded(0);
        document.set(row::tax, tax).set(row::amount, total - tax);
    }
    if (const auto& goods = member.taxGoods; goods && settings().on(goods->on)) {
        const QString code = big5::padRight(settings().text(goods->code), 10);
        Decimal tax;
        bool found = false;
        for (const Record& item : db().select(*goods->lines, goods->document == document[row::tradeno])) {
            if (item[goods->goods] != code.trimmed() && item[goods->goods] != code)
                continue;
            found = true;
            tax += (item[goods->quantity] * item[goods->price]).rounded(places);
        }
        if (found)
            document.set(row::tax, tax);
        document.set(row::amount, total - document[row::tax]);
    }
}

/// A batch row of a stored document, as a load makes it.
void copyDocument(const Member& member, const Record& stored, Record& document)
{
    document.set(row::tradeno, stored[member.documentKey])
        .set(member.party, stored[member.documentParty])
        .set(row::tradedate, stored[member.documentDate])
        .set(row::taxmark, stored.value(row::taxmark))
        .set(row::amount, stored.value(row::amount))
        .set(row::tax, stored.value(row::tax))
        .set(row::tamount, stored.value(row::tamount))
        .set(row::exrate, stored.value(row::exrate))
        .set(row::curtype, stored.value(row::curtype))
        .set(row::accno, QString());
    workOutTax(member, document);
}

/// The amounts of a group: each source's, and the total.
struct Amounts {
    std::map<int, Decimal> bySource;
    Decimal amount;
    Decimal tax;
    Decimal total;
    Decimal freight;
    Decimal discount;

    Decimal of(int source) const
    {
        const auto found = bySource.find(source);
        return found == bySource.end() ? Decimal() : found->second;
    }
};

/// One row's amounts, converted by its rate when the firm posts in its own currency.
Amounts amountsOf(const Member& member, const Record& document)
{
    Amounts amounts;
    const bool convert = settings().on(param::postConvertsCurrency);
    const Decimal rate = convert ? rateOf(document) : Decimal(1);
    const int places = amountDecimals();
    const auto converted = [&](const DecimalField& field) {
        return convert ? (document[field] * rate).rounded(places) : document[field];
    };
    amounts.amount = converted(row::amount);
    amounts.tax = converted(row::tax);
    if (member.freight)
        amounts.freight = converted(*member.freight);
    if (member.discount)
        amounts.discount = converted(*member.discount);
    amounts.total =
        convert ? amounts.amount + amounts.tax + amounts.freight - amounts.discount : document[row::tamount];
    for (const AmountSource& source : member.sources) {
        const bool isTotal = source.field.is(row::tamount);
        amounts.bySource[source.number] = isTotal ? amounts.total : converted(source.field);
    }
    return amounts;
}

/// Grouping 2 and 3 add the rows up; freight and discount are the first row's in grouping 3.
void addTo(Amounts& sum, const Amounts& more, bool firstRowsExtras)
{
    for (const auto& [source, amount] : more.bySource)
        sum.bySource[source] += amount;
    sum.amount += more.amount;
    sum.tax += more.tax;
    sum.total += more.total;
    if (!firstRowsExtras) {
        sum.freight += more.freight;
        sum.discount += more.discount;
    }
}

struct TemplateLine {
    QString account;
    int debit;
    int credit;
    bool party;
};

std::vector<TemplateLine> templateLines(const QString& number)
{
    std::vector<TemplateLine> lines;
    if (isBlank(number))
        return lines;
    for (const Record& stored : db().select(modeli::table, modeli::modelno == number.trimmed(), Sql(modeli::line_no)))
        lines.push_back({stored[modeli::itemno], stored[modeli::dbno1], stored[modeli::dbno2], stored[modeli::smark]});
    return lines;
}

/// G4: the party's own account in place of the template's, by its first four characters.
QString accountFor(const Member& member, const TemplateLine& templateLine, const QString& party)
{
    if (!templateLine.party)
        return templateLine.account;
    const Record accounts = lookUp(member.parties->accountsKey, party);
    const QString own1 = accounts.has(member.parties->account1) ? accounts[member.parties->account1] : QString();
    const QString own2 = accounts.has(member.parties->account2) ? accounts[member.parties->account2] : QString();
    const QString group = templateLine.account.left(4);
    if (!own1.isEmpty() && own1.left(4) == group)
        return own1;
    if (!own2.isEmpty() && own2.left(4) == group)
        return own2;
    return templateLine.account;
}

/// The first eight bytes of the party's name as stored, blank-padded; nothing for a party not on file.
QString namePart(const Member& member, const QString& party)
{
    const Record found = lookUp(member.parties->key, party);
    if (!found.isStored())
        return {};
    return big5::padRight(found[member.parties->name], 8);
}

struct Group {
    QDate date;
    QString document;
    QString party;
    QString memo;
    Amounts amounts;
};

/// G8.
void emit(const Member& member, const std::vector<TemplateLine>& templateLines, const Group& group, Records& lines)
{
    int number = 0;
    for (const TemplateLine& templateLine : templateLines) {
        const Decimal debit = group.amounts.of(templateLine.debit);
        const Decimal credit = group.amounts.of(templateLine.credit);
        if (debit.isZero() && credit.isZero())
            continue;
        lines.append()
            .set(line::accdate, group.date)
            .set(line::line_no, ++number)
            .set(line::itemno, accountFor(member, templateLine, group.party))
            .set(line::memo, group.memo)
            .set(line::pricea, debit)
            .set(line::priceb, credit)
            .set(line::tradeno, group.document)
            .set(member.party, group.party)
            .set(line::titleno, QString("00"));
    }
}

/// Ten places with four decimals, as the memos write a rate.
QString rateText(Decimal rate)
{
    return rate.toString(4).rightJustified(10);
}

QStringList tickedDocuments(const Batch& batch)
{
    QStringList numbers;
    for (const Record& document : batch.documents) {
        if (document[row::tranmark])
            numbers << document[row::tradeno];
    }
    return numbers;
}

/// The key of the voucher that a line belongs to.
QString voucherKey(const Member& member, Grouping grouping, const Record& voucherLine)
{
    switch (grouping) {
    case Grouping::PerDocument: return voucherLine[line::tradeno];
    case Grouping::All: return {};
    case Grouping::PerParty: return voucherLine[member.party];
    }
    return {};
}

Grouping groupingOf(const Batch& batch)
{
    const int chosen = batch.header[head::trantype];
    return chosen == 2 ? Grouping::All : chosen == 3 ? Grouping::PerParty : Grouping::PerDocument;
}

/// The lines of each voucher in ascending key, each voucher's lines in page order.
std::map<QString, std::vector<int>> vouchersOf(const Member& member, const Batch& batch)
{
    std::map<QString, std::vector<int>> vouchers;
    for (int index = 0; index < batch.lines.size(); ++index)
        vouchers[voucherKey(member, groupingOf(batch), batch.lines[index])].push_back(index);
    return vouchers;
}

const Party customers{.key = ctm::ctmno,
                      .name = ctm::ctmname,
                      .accountsKey = ctmitem::ctmno,
                      .account1 = ctmitem::itemno1,
                      .account2 = ctmitem::itemno2,
                      .voucher = acc::ctmno};

} // namespace

const Member& salesMember()
{
    static const Member member{
        .caption = "銷貨資料轉帳管理系統",
        .header = &outpacc::table,
        .documents = &outpacc1::table,
        .lines = &outpacc2::table,
        .counter = tseqno::outpseqno,
        .batchKey = outpacc::tranno,
        .head = "A",
        .stored = &outp::table,
        .documentKey = outp::tradeno,
        .documentDate = outp::tradedate,
        .documentParty = outp::ctmno,
        .documentVoucher = outp::accno,
        .invoice = outp::recpno,
        .taxGoods = TaxGoods{.on = param::outputTaxFromGoods,
                             .code = param::outputTaxGoods,
                             .lines = &opitem::table,
                             .document = opitem::tradeno,
                             .goods = opitem::goodno,
                             .quantity = opitem::tradeqty,
                             .price = opitem::saleprice},
        .party = outpacc1::ctmno,
        .parties = &customers,
        .sources = {{1, outpacc1::amount},
                    {2, outpacc1::tax},
                    {3, outpacc1::tamount},
                    {6, outpacc1::distamo},
                    {10, outpacc1::tfreight}},
        .freight = outpacc1::tfreight,
        .discount = outpacc1::distamo,
        .documentMemo =
            [](const QString& name, const Record& document, const QString& invoice) {
                const QString memo = name + "-" + document[row::tradeno].trimmed();
                return invoice.isEmpty() ? memo : memo + "-" + invoice;
            },
        .convertedMemo = [](const QString& memo, const QString& currency,
                            Decimal rate) { return "  " + memo + currency + " " + rateText(rate).trimmed(); },
        .defaultTemplate = "01",
        .voucherSource = "銷貨轉帳",
        .postedRefusal = "S此銷貨單已轉過傳票",
    };
    return member;
}

const Member& salesReturnMember()
{
    static const Member member{
        .caption = "銷貨退回資料轉帳管理系統",
        .header = &outbacc::table,
        .documents = &outbacc1::table,
        .lines = &outbacc2::table,
        .counter = tseqno::outbseqno,
        .batchKey = outbacc::tranno,
        .head = "B",
        .stored = &outback::table,
        .documentKey = outback::tradeno,
        .documentDate = outback::tradedate,
        .documentParty = outback::ctmno,
        .documentVoucher = outback::accno,
        .taxGoods = TaxGoods{.on = param::outputTaxFromGoods,
                             .code = param::outputTaxGoods,
                             .lines = &obitem::table,
                             .document = obitem::tradeno,
                             .goods = obitem::goodno,
                             .quantity = obitem::tradeqty,
                             .price = obitem::saleprice},
        .party = outbacc1::ctmno,
        .parties = &customers,
        .sources = {{1, outbacc1::amount}, {2, outbacc1::tax}, {3, outbacc1::tamount}},
        // The return number keeps the width it is stored in, and the rate its places.
        .documentMemo = [](const QString& name, const Record& document,
                           const QString&) { return name + "-" + big5::padRight(document[row::tradeno], 10); },
        .convertedMemo = [](const QString& memo, const QString& currency,
                            Decimal rate) { return memo + currency + "  " + rateText(rate); },
        .defaultTemplate = "04",
        .voucherSource = "銷退轉帳",
        .postedRefusal = "S此銷退單已轉過傳票",
    };
    return member;
}

void startBatch(const Member& member, Record& header)
{
    const QDate day = clock::today();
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
    batch.documents.clear();
    for (const Record& stored : db().select(*member.stored, condition, Sql(member.documentDate)))
        copyDocument(member, stored, batch.documents.append());
}

QString typeDocument(const Member& member, const Batch& batch, int index, const QString& number)
{
    Record& document = batch.documents[index];
    const auto refuse = [&](const QString& message) {
        document.set(row::tradeno, QString());
        return message;
    };
    for (int other = 0; other < batch.documents.size(); ++other) {
        if (other != index && batch.documents[other][row::tradeno] == number)
            return refuse("S此單據已在本批資料中,請重新輸入");
    }
    const Record stored = db().find(member.documentKey, number);
    if (!stored.isStored()) {
        document.set(row::tradeno, number);
        return {};
    }
    if (!isBlank(stored[member.documentVoucher]))
        return refuse(member.postedRefusal + stored[member.documentVoucher] + ",請重新輸入");
    copyDocument(member, stored, document);
    return {};
}

void tickAll(const Batch& batch)
{
    if (batch.documents.empty())
        return;
    batch.documents.setAll(row::tranmark, !batch.documents[0][row::tranmark]);
    totalTicked(batch);
}

void totalTicked(const Batch& batch)
{
    Decimal amount, tax, total;
    for (const Record& document : batch.documents) {
        if (!document[row::tranmark])
            continue;
        amount += document[row::amount];
        tax += document[row::tax];
        total += document[row::tamount];
    }
    batch.header.set(head::amountt, amount).set(head::taxt, tax).set(head::tamountt, total);
}

void buildLines(const Member& member, const Batch& batch)
{
    const std::vector<TemplateLine> lines = templateLines(batch.header[head::modelno]);
    const Grouping grouping = groupingOf(batch);
    const QDate transferDate = batch.header[head::datadate];
    std::vector<const Record*> ticked;
    for (const Record& document : batch.documents) {
        if (document[row::tranmark])
            ticked.push_back(&document);
    }
    batch.lines.clear();
    batch.built = {tickedDocuments(batch), static_cast<int>(grouping)};

    const auto memoOf = [&](const QString& party, const QString& document) {
        return namePart(member, party) + "-" + document.trimmed();
    };
    switch (grouping) {
    case Grouping::PerDocument:
        for (const Record* document : ticked) {
            Group group{.date = settings().on(param::postOnDocumentDate) ? (*document)[row::tradedate] : transferDate,
                        .document = (*document)[row::tradeno].trimmed(),
                        .party = (*document)[member.party],
                        .amounts = amountsOf(member, *document)};
            const QString invoice =
                member.invoice ? lookUp(member.documentKey, group.document).value(*member.invoice).toText() : QString();
            group.memo = member.documentMemo(namePart(member, group.party), *document, invoice.trimmed());
            if (settings().on(param::postConvertsCurrency))
                group.memo = member.convertedMemo(group.memo, (*document)[row::curtype], rateOf(*document));
            emit(member, lines, group, batch.lines);
        }
        break;
    case Grouping::All: {
        if (ticked.empty())
            break;
        const Record* earliest = ticked.front();
        Group group{.date = transferDate};
        for (const Record* document : ticked) {
            if ((*document)[row::tradedate] < (*earliest)[row::tradedate])
                earliest = document;
            addTo(group.amounts, amountsOf(member, *document), false);
        }
        group.document = (*earliest)[row::tradeno];
        group.party = (*earliest)[member.party];
        group.memo = memoOf(group.party, group.document);
        emit(member, lines, group, batch.lines);
        break;
    }
    case Grouping::PerParty: {
        std::map<QString, Group> groups;
        for (const Record* document : ticked) {
            const QString party = (*document)[member.party];
            auto [found, isNew] = groups.try_emplace(party);
            Group& group = found->second;
            const Amounts amounts = amountsOf(member, *document);
            if (isNew) {
                group = {.date = transferDate, .document = (*document)[row::tradeno], .party = party};
                group.amounts.freight = amounts.freight;
                group.amounts.discount = amounts.discount;
            }
            addTo(group.amounts, amounts, true);
        }
        for (auto& [party, group] : groups) {
            if (settings().on(param::postConvertsCurrency))
                group.amounts.total =
                    group.amounts.amount + group.amounts.tax + group.amounts.freight - group.amounts.discount;
            for (const AmountSource& source : member.sources) {
                if (source.field.is(row::tamount))
                    group.amounts.bySource[source.number] = group.amounts.total;
                if (member.freight && source.field.is(*member.freight))
                    group.amounts.bySource[source.number] = group.amounts.freight;
                if (member.discount && source.field.is(*member.discount))
                    group.amounts.bySource[source.number] = group.amounts.discount;
            }
            group.memo = memoOf(party, group.document);
            emit(member, lines, group, batch.lines);
        }
        break;
    }
    }
    totalLines(batch);
}

bool buildIsCurrent(const Batch& batch)
{
    return tickedDocuments(batch) == batch.built.documents && batch.built.grouping == batch.header[head::trantype];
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

QString saveBatch(const Member& member, const Batch& batch)
{
    // Before anything is taken: the lines must be those of the documents ticked now, and each voucher balance.
    if (!buildIsCurrent(batch))
        throw Error(staleBuild);
    const std::map<QString, std::vector<int>> vouchers = vouchersOf(member, batch);
    for (const auto& [key, indexes] : vouchers) {
        Decimal debit, credit;
        for (const int index : indexes) {
            debit += batch.lines[index][line::pricea];
            credit += batch.lines[index][line::priceb];
        }
        if (debit != credit)
            throw Error("W借貸金額不平衡");
    }
    if (!vouchers.empty() && typedVoucherNumbers())
        throw Error("W傳票編號設為自行輸入,轉帳無法編號");

    const QString tranno = batchNumber(member.counter, member.head, member.batchKey, Draw::Take);
    batch.header.set(head::tranno, tranno);
    batch.documents.removeIf([](const Record& document) { return !document[row::tranmark]; });
    batch.documents.setAll(row::tranno, tranno);
    totalTicked(batch);

    // Every line of a voucher takes its voucher's date, the date of its first line, which also chose its number.
    Records headers(acc::table);
    Records voucherLines(acitem::table);
    const QDate entered = clock::today();
    for (const auto& [key, indexes] : vouchers) {
        Record& first = batch.lines[indexes.front()];
        const QDate date = first[line::accdate];
        const QString number = voucherNumber(date, Draw::Take);
        Decimal debit, credit;
        for (const int index : indexes) {
            Record& voucherLine = batch.lines[index];
            voucherLine.set(line::accno, number).set(line::accdate, date);
            debit += voucherLine[line::pricea];
            credit += voucherLine[line::priceb];
            if (voucherLine[line::pricea].isZero() && voucherLine[line::priceb].isZero())
                continue;
            voucherLines.append()
                .set(acitem::accno, number)
                .set(acitem::accdate, date)
                .set(acitem::indate, entered)
                .set(acitem::itemno, voucherLine[line::itemno])
                .set(acitem::pricea, voucherLine[line::pricea])
                .set(acitem::priceb, voucherLine[line::priceb])
                .set(acitem::memo, voucherLine[line::memo])
                .set(acitem::line_no, voucherLine[line::line_no])
                .set(acitem::deptno, voucherLine[line::deptno])
                .set(acitem::caseno, voucherLine[line::caseno])
                .set(member.parties->voucher, voucherLine[member.party])
                .set(acitem::tradeno, voucherLine[line::tradeno]);
        }
        headers.append()
            .set(acc::accno, number)
            .set(acc::accdate, date)
            .set(acc::indate, entered)
            .set(acc::tpricea, debit)
            .set(acc::tpriceb, credit)
            .set(acc::memo, first[line::memo])
            .set(acc::tradeno, first[line::tradeno])
            .set(member.parties->voucher, first[member.party])
            .set(acc::acsource, member.voucherSource)
            .set(acc::titleno, first[line::titleno]);
        // The documents of the voucher take its number.
        for (Record& document : batch.documents) {
            const bool inVoucher =
                groupingOf(batch) == Grouping::All ||
                (groupingOf(batch) == Grouping::PerDocument ? document[row::tradeno].trimmed() == key.trimmed()
                                                            : document[member.party] == key);
            if (inVoucher)
                document.set(row::accno, number);
        }
    }
    batch.lines.removeIf([](const Record& voucherLine) {
        return voucherLine[line::pricea].isZero() && voucherLine[line::priceb].isZero();
    });
    batch.lines.setAll(line::tranno, tranno);

    const Table& stamped = *member.stored;
    try {
        db().transactionOn({member.header, member.documents, member.lines, &stamped, &acc::table, &acitem::table}, [&] {
            db().insert(*member.header, batch.header);
            for (const Record& document : batch.documents) {
                db().insert(*member.documents, document);
                if (isBlank(document[row::accno]))
                    continue;
                // Another workstation may have posted it since the load: then nothing of this batch is kept.
                const int changed =
                    db().update(stamped, {{member.documentVoucher, document[row::accno]}},
                                member.documentKey == document[row::tradeno] && member.documentVoucher == QString());
                if (changed == 0)
                    throw Error(member.postedRefusal + " " + document[row::tradeno]);
            }
            for (const Record& voucherLine : batch.lines)
                db().insert(*member.lines, voucherLine);
            for (const Record& header : headers)
                db().insert(acc::table, header);
            for (const Record& voucherLine : voucherLines)
                db().insert(acitem::table, voucherLine);
        });
    } catch (const std::exception&) {
        throw Error(notSaved);
    }
    return tranno;
}

} // namespace zf::ledger::posting
