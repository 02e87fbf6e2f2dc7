/*
 * Runs one worker: it replays its journal to learn which documents it owns and how many operations
 * it has begun, then carries on with the next one. Each operation is planned, noted as begun,
 * committed, and noted as done or failed. Edits and deletes pick from the owned documents, so that
 * list has to follow each successful commit.
 */
#include "worker.h"

#include "core/error.h"
#include "journal.h"
#include "subjects.h"

#include <iostream>

namespace zf::stress {
namespace {

struct Owned {
    const Subject* subject;
    QString number;
};

/// The documents that this worker has written and knows the state of: a document that a kill left in doubt is left
/// alone, so that the check knows what each may be.
std::vector<Owned> ownedAfter(const std::vector<Entry>& entries)
{
    std::vector<Owned> owned;
    const auto forget = [&owned](const Entry& entry) {
        std::erase_if(owned, [&](const Owned& document) {
            return document.subject->name() == entry.subject && document.number == entry.number;
        });
    };
    std::optional<Entry> open;
    for (const Entry& entry : entries) {
        if (entry.type == Entry::Type::Begin) {
            // A Begin right after another means that the earlier operation never noted its end, so
            // its document is in doubt.
            if (open)
                forget(*open);
            open = entry;
        } else if (open) {
            // The number comes from the closing entry, since some saves take it themselves. After
            // a failed edit or delete the document stays owned.
            if (entry.type == Entry::Type::Done && open->action == Action::New)
                owned.push_back({subjectNamed(open->subject), entry.number});
            else if (entry.type == Entry::Type::Done && open->action == Action::Delete)
                forget(*open);
            open.reset();
        }
    }
    if (open)
        forget(*open);
    return owned;
}

/// A kind by the shares of new documents.
const Subject* someKind(Random& random)
{
    const std::vector<const Subject*>& all = subjects();
    int total = 0;
    for (const Subject* subject : all)
        total += subject->share();
    // With shares of 20, 7 and 12 first, a draw of 22 falls to 2, then to -5, and picks the second
    // kind. The shares need not add up to 100.
    int dice = std::uniform_int_distribution(0, total - 1)(random);
    for (const Subject* subject : all) {
        if ((dice -= subject->share()) < 0)
            return subject;
    }
    return all.front();
}

int begunIn(const std::vector<Entry>& entries)
{
    return static_cast<int>(std::ranges::count(entries, Entry::Type::Begin, &Entry::type));
}

} // namespace

void work(const WorkerTask& task)
{
    const QString path = journalPath(task.runFolder, task.worker);
    const std::vector<Entry> entries = readJournal(path);
    std::vector<Owned> owned = ownedAfter(entries);
    Journal journal(path);
    const int begun = begunIn(entries);
    // The begun count gives a resumed worker a different seed, so it does not repeat its first
    // draws.
    Random random(task.seed * 1'000'003 + task.worker * 10'007 + begun);
    const auto between = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };

    for (int operation = begun + 1; operation <= task.operations; ++operation) {
        Action action = Action::New;
        std::optional<Plan> plan;
        const Subject* subject = nullptr;
        size_t chosen = 0;
        // 60 to 84 edits and 85 to 99 deletes; below 60, or with nothing owned, a new document is
        // written.
        if (const int dice = between(0, 99); dice >= 60 && !owned.empty()) {
            chosen = between(0, static_cast<int>(owned.size()) - 1);
            subject = owned[chosen].subject;
            action = dice < 85 ? Action::Edit : Action::Delete;
            plan = action == Action::Edit ? subject->planEdit(owned[chosen].number, random)
                                          : subject->planDelete(owned[chosen].number);
        }
        // Also reached when an edit finds nothing to change. Kinds are redrawn until one yields a
        // plan.
        while (!plan) {
            action = Action::New;
            subject = someKind(random);
            plan = subject->planNew(random);
        }

        // Noted before the commit, so that a kill in between leaves a Begin without an end.
        journal.begin(operation, action, subject->name(), plan->number, plan->digest);
        std::cout << '.' << std::flush;
        try {
            plan->commit(*plan);
        } catch (const Error& error) {
            journal.failed(operation, error.message());
            continue;
        }
        journal.done(operation, subject->name(), plan->number, plan->digest);
        if (action == Action::New)
            owned.push_back({subject, plan->number});
        else if (action == Action::Delete)
            owned.erase(owned.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
}

} // namespace zf::stress
