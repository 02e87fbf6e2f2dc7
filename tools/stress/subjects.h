#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <random>

namespace zf::ledger::posting {
struct Member;
}

namespace zf::stress {

using Random = std::mt19937_64;

/// An operation, worked out before anything is written.
struct Plan {
    /// Empty when the save takes the number itself, as a posting batch's does.
    QString number;
    /// Of the document as the operation leaves it; empty for a delete, and for a number that the save takes.
    QString digest;
    /// The save or delete that the windows use. Throws Error, and has then written nothing. Fills in the number and
    /// digest that the save took.
    std::function<void(Plan&)> commit;
};

/// A kind of document that the workers write and the check reads.
class Subject {
public:
    virtual ~Subject() = default;

    virtual QString name() const = 0;
    /// Of a hundred new documents, how many are of this kind.
    virtual int share() const = 0;
    /// Takes a number. Nothing when there is nothing yet to write one about.
    virtual std::optional<Plan> planNew(Random& random) const = 0;
    /// Nothing when the document cannot be changed so, or its kind never is.
    virtual std::optional<Plan> planEdit(const QString& number, Random& random) const = 0;
    virtual std::optional<Plan> planDelete(const QString& number) const = 0;

    /// Of the stored document; empty when there is none.
    virtual QString storedDigest(const QString& number) const = 0;
    /// What is stored in part: a header without lines, lines without a header, totals that disagree with the lines.
    virtual QStringList partialDocuments() const = 0;
    /// Numbers that more than one stored header holds.
    virtual QStringList repeatedNumbers() const = 0;
};

const std::vector<const Subject*>& subjects();
/// The kinds of documents that the workers post in batches.
const std::vector<const ledger::posting::Member*>& postedKinds();
/// What the workers need of the firm besides its sample: a warehouse at the till and a range of invoice numbers with
/// more than `operations` left.
void prepareCounter(int operations);
const Subject* subjectNamed(const QString& name);

} // namespace zf::stress
