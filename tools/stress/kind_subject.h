#pragma once

#include "subjects.h"
#include "trade/rules/document_kind.h"

namespace zf::stress {

/// A kind of document that its DocumentKind writes, as the document windows write it.
class KindSubject : public Subject {
public:
    KindSubject(QString name, const DocumentKind& kind, int share) : kind_(kind), name_(std::move(name)), share_(share)
    {
    }

    QString name() const override { return name_; }
    int share() const override { return share_; }
    std::optional<Plan> planDelete(const QString& number) const override;
    QString storedDigest(const QString& number) const override;
    /// A header without lines, lines without a header, and what faultOf() finds in a header with its lines.
    QStringList partialDocuments() const override;
    QStringList repeatedNumbers() const override;

protected:
    /// The stored document, to edit; nothing when it is not there or has no lines.
    std::optional<Document> readToEdit(const QString& number) const;
    /// A new document, completed and numbered by its date. Takes the number.
    Plan saved(Document document) const;
    /// An edit of the stored document whose header was read so, completed.
    Plan edited(const Record& read, Document document) const;

    virtual QString digestOf(const Document& document) const = 0;
    /// What the header and its stored lines disagree on; empty when nothing.
    virtual QString faultOf(const Record& header, const Records& lines) const = 0;

    const DocumentKind& kind_;

private:
    QString name_;
    int share_;
};

} // namespace zf::stress
