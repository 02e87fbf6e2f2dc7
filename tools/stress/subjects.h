#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <random>

namespace zf::stress {

using Random = std::mt19937_64;

/// An operation, worked out before anything is written.
struct Plan {
    QString number;
    /// Of the document as the operation leaves it; empty for a delete.
    QString digest;
    /// The save or delete that the windows use. Throws Error, and has then written nothing.
    std::function<void()> commit;
};

/// A kind of document that the workers write and the check reads.
class Subject {
public:
    virtual ~Subject() = default;

    virtual QString name() const = 0;
    /// Takes a number. Nothing when there is nothing yet to write one about.
    virtual std::optional<Plan> planNew(Random& random) const = 0;
    virtual std::optional<Plan> planEdit(const QString& number, Random& random) const = 0;
    virtual Plan planDelete(const QString& number) const = 0;

    /// Of the stored document; empty when there is none.
    virtual QString storedDigest(const QString& number) const = 0;
    /// What is stored in part: a header without lines, lines without a header, totals that disagree with the lines.
    virtual QStringList partialDocuments() const = 0;
    /// Numbers that more than one stored header holds.
    virtual QStringList repeatedNumbers() const = 0;
};

const std::vector<const Subject*>& subjects();
const Subject* subjectNamed(const QString& name);

} // namespace zf::stress
