/*
 * Takes a trade document from its first values to its stored rows and their effects elsewhere. A
 * save completes the lines and totals, draws a number if there is none, and then writes in one
 * transaction. There a stored version is first taken back, effects and lines, before the new one
 * goes in; a delete uses the same taking back. The description in `is` and the virtual hooks make
 * the kinds differ, and the hooks rely on the order in which complete() and write() call them.
 */
#include "trade/rules/document_kind.h"

#include "core/big5.h"
#include "services/look_up.h"
#include "services/settings/settings.h"

namespace zf {

Document DocumentKind::blank(QDate date) const
{
    Document document{Record(headerTable()), Records(lineTable())};
    // The date goes in first, so that a kind's own startHeader() can read it.
    startHeader(document.header.set(is.date, date));
    return document;
}

Document DocumentKind::read(const QString& number) const
{
    Document document;
    // One snapshot covers both reads, so a save at another workstation cannot pair an old header
    // with new lines.
    db().snapshot([&] { document = {db().find(key(), number), storedLines(number)}; });
    return document;
}

void DocumentKind::startHeader(Record& header) const
{
    const char kind = settings().flag(param::defaultTaxKind);
    // The setting is a character: '0', '1' and '2' become 1, 2 and 3, and anything else becomes 0.
    header.set(head::taxmark, kind >= '0' && kind <= '2' ? kind - '0' + 1 : 0)
        .set(head::curtype, homeCurrency())
        .set(head::exrate, 1);
    if (is.tax.atSave != TaxRate::Standard)
        header.set(head::taxrate, defaultTaxPercent());
}

Decimal DocumentKind::subtotal(const Records& lines) const
{
    Decimal sum;
    for (const Record& line : lines)
        sum += amountOf(line);
    return sum;
}

void DocumentKind::excludeTax(Record& header, Records& lines) const
{
    const bool fixed = is.tax.atSave == TaxRate::Standard;
    const Decimal percent = taxPercent(header, fixed ? TaxRate::Standard : TaxRate::OwnIfCustomOrStandard);
    // The gross must be summed before the loop below overwrites the prices.
    const Decimal gross = subtotal(lines);
    for (Record& line : lines)
        line.set(is.price, withoutTax(line[is.price], percent).rounded(priceDecimals()));
    // Summed again from the rounded prices, and the tax is what is left of the gross, not a
    // percentage. A gross of 105 with a net of 100 gives a tax of 5, and `tamount` stays 105
    // whatever the rounding did.
    const Decimal net = subtotal(lines);
    header.set(head::amount, net)
        .set(head::tax, (gross - net).rounded(is.tax.places()))
        .set(head::tamount, gross)
        .set(head::taxmark, static_cast<int>(TaxKind::Added));
}

void DocumentKind::completeLine(Record& line) const
{
    const Record goods = lookUp(goods::goodno, line[line::goodno]);
    line.set(line::tgitemno, goods[goods::gitemno])
        .set(line::tcolor, goods[goods::color])
        .set(line::tsize, goods[goods::size]);
}

void DocumentKind::complete(Record& header, Records& lines) const
{
    // Dropped lines must be gone before the hooks and sums below, or they would still count there.
    lines.removeIf([this](const Record& line) {
        return isBlank(line[line::goodno]) || (is.dropsLinesWithoutQuantity && line[is.quantity].isZero()) ||
               (is.dropsUnnumberedLines && line[line::line_no].isZero());
    });
    completeLines(header, lines);
    for (Record& line : lines)
        completeLine(line);

    const auto renumber = [&] {
        if (is.renumbersLines) {
            lines.sortBy({line::line_no});
            lines.renumber(line::line_no);
        }
    };
    if (!is.taxed) {
        header.set(head::tamount, subtotal(lines));
        completeHeader(header, lines);
        return renumber();
    }
    header.set(head::amount, subtotal(lines));
    // The hook runs between the subtotal and the tax, so what it changes in the header is there
    // when the tax is computed.
    completeHeader(header, lines);
    computeTax(header, taxPercent(header, is.tax.atSave), is.tax.places());

    // Spreading the tax depends on which line stands first, so such kinds need their final order
    // before it.
    if (is.sortsBeforeTax)
        renumber();
    if (is.tax.ofLines)
        spreadTax(header, lines, taxPercent(header, *is.tax.ofLines),
                  {[this](const Record& line) { return amountOf(line); }, is.quantity, is.price, is.tax.decimals()});
    renumber();
}

void DocumentKind::stampLines(const Record& header, Records& lines) const
{
    std::vector<Field> fields{key(), is.date, is.party.code};
    fields.insert(fields.end(), is.stamped.begin(), is.stamped.end());
    for (Record& line : lines)
        line.assign(header, fields);
}

Record DocumentKind::storedHeader(const Record& header) const
{
    // Found by row id, not by number, so a header whose number was edited still leads to its
    // stored row.
    return db().first(headerTable(), rowIdOf(headerTable()) + Sql("= ?", header.id()));
}

Records DocumentKind::storedLines(const QString& number) const
{
    return db().query(selectionOf(is.lines, number) + "ORDER BY" + orderOf(is.lines));
}

void DocumentKind::refuseUnless(const Record& stored, Change change) const
{
    if (const auto refused = refusal(stored, change))
        throw Error(*refused);
}

void DocumentKind::takeBack(const Record& stored, const Records& lines) const
{
    // The lines must be the stored ones, not the edited: a line of 5 changed to 8 counts as -5
    // here and +8 later, a net 3. They are deleted by the stored number, under which they were
    // written.
    applyAll(is.effects, {stored, lines}, -1);
    db().remove(lineTable(), is.lines.key == stored[key()]);
}

Record DocumentKind::merged(Record stored, const Record& read, const Record& edited) const
{
    // These must agree with the lines that are about to be written, even where they were not touched.
    const Shape figures{is.date,       is.party.code, head::stno, head::curtype, head::exrate,  head::taxmark,
                        head::taxrate, head::amount,  head::tax,  head::tax2,    head::tamount, outp::costamt};
    // If a remark was read as "A" and another workstation has since stored "B", an untouched "A"
    // leaves "B" in place, while a typed "C" replaces it.
    for (const Field& field : headerTable().fields) {
        if (figures.has(field) || edited.value(field) != read.value(field))
            stored.set(field, edited.value(field));
    }
    return stored;
}

void DocumentKind::write(const Record& read, const Record& edited, Records lines) const
{
    // What the effects and the lines are given is the header as it is stored: the clerk's changes over what other
    // workstations changed meanwhile.
    refuseLines(lines);
    Record header = edited;
    if (edited.isStored()) {
        const Record stored = storedHeader(edited);
        if (!stored.isStored())
            throw ConflictError("此單據已被其他工作站刪除");
        // The stored version decides, as it may have changed since the window asked.
        refuseUnless(stored, Change::Edit);
        const Records before = storedLines(stored[key()]);
        // The new lines can take over from the old only here, before takeBack() deletes those.
        carryOver(before, lines);
        takeBack(stored, before);
        header = merged(stored, read, edited);
        db().update(headerTable(), stored, header);
    } else if (db().exists(key(), edited[key()])) {
        throw Error("此編號已存在檔內");
    } else {
        db().insert(headerTable(), edited);
    }

    // Stamped only now, so that the lines carry the values of the merged header.
    stampLines(header, lines);
    for (const Record& line : lines)
        db().insert(lineTable(), line);
    applyAll(is.effects, {header, lines}, 1);
}

void DocumentKind::erase(const Record& header) const
{
    // Whoever deleted it meanwhile has taken it back too.
    if (const Record stored = storedHeader(header); stored.isStored()) {
        refuseUnless(stored, Change::Delete);
        // The header is removed last, after the effects, the lines and any further rows of the
        // kind.
        takeBack(stored, storedLines(stored[key()]));
        eraseMore(stored);
        db().remove(headerTable(), stored);
    }
}

QString DocumentKind::save(Document document) const
{
    auto& [header, lines] = document;
    complete(header, lines);
    // This happens before the transaction below opens, so a failed write does not return the
    // number.
    if (header[key()].isEmpty())
        header.set(key(), Numbering(is.numbering).next(header[is.date], Draw::Take));
    if (header[key()].isEmpty())
        throw Error("單號不可為空白");

    // The header is read afresh here, so every field in which the given one differs from it counts
    // as edited and is written.
    db().transactionOn(written(), [&] { write(storedHeader(header), header, lines); });
    return header[key()];
}

} // namespace zf
