/*
 * Plans saves, edits and deletes of one kind of document, and checks what is stored of it.
 * Planning completes, numbers and digests a document at once, while the returned Plan holds a
 * function that writes to the database only when it is called. storedDigest() applies the same
 * digestOf() to the stored document, so that the two can be compared.
 */
#include "kind_subject.h"

#include "data/database.h"
#include "parts.h"

namespace zf::stress {

std::optional<Plan> KindSubject::planDelete(const QString& number) const
{
    // Looked up while planning; the erase later works on this copy of the header.
    const Record header = db().find(kind_.key(), number);
    return Plan{
        number, {}, [this, header](Plan&) { db().transactionOn(kind_.written(), [&] { kind_.erase(header); }); }};
}

QString KindSubject::storedDigest(const QString& number) const
{
    const Document document = kind_.read(number);
    // A missing document gives the same empty digest that planDelete() puts in its plan.
    return document.header.isStored() ? digestOf(document) : QString();
}

QStringList KindSubject::partialDocuments() const
{
    std::map<QString, std::vector<Record>> linesOf = groupedBy(db().select(kind_.lineTable()), kind_.is.lines.key);
    QStringList faults;
    for (const Record& header : db().select(kind_.headerTable())) {
        const QString number = header[kind_.key()].trimmed();
        const auto found = linesOf.find(number);
        if (found == linesOf.end()) {
            faults.append(differs(number, "a header without lines"));
            continue;
        }
        if (const QString fault = faultOf(header, Records(kind_.lineTable(), found->second)); !fault.isEmpty())
            faults.append(differs(number, fault));
        // Matched lines leave the map, so what remains after the loop has no header.
        linesOf.erase(found);
    }
    for (const auto& [number, orphans] : linesOf)
        faults.append(differs(number, QString("%1 lines without a header").arg(orphans.size())));
    return faults;
}

QStringList KindSubject::repeatedNumbers() const
{
    return repeated(db().select(kind_.headerTable()), kind_.key());
}

std::optional<Document> KindSubject::readToEdit(const QString& number) const
{
    Document document = kind_.read(number);
    if (!document.header.isStored() || document.lines.empty())
        return std::nullopt;
    return document;
}

Plan KindSubject::saved(Document document) const
{
    kind_.complete(document.header, document.lines);
    // Taken before the digest and the save, so that both see the numbered header.
    const QString number = Numbering(kind_.is.numbering).next(document.header[kind_.is.date], Draw::Take);
    if (number.isEmpty())
        throw Error(name() + " numbers are typed by hand");
    document.header.set(kind_.key(), number);
    return Plan{number, digestOf(document), [this, document](Plan&) { kind_.save(document); }};
}

Plan KindSubject::edited(const Record& read, Document document) const
{
    kind_.complete(document.header, document.lines);
    // The header as read goes along with the changed one, since write() takes both.
    return Plan{document.header[kind_.key()], digestOf(document), [this, read, document](Plan&) {
                    db().transactionOn(kind_.written(), [&] { kind_.write(read, document.header, document.lines); });
                }};
}

} // namespace zf::stress
