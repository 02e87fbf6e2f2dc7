#pragma once

#include "framework/record_window.h"
#include "services/numbering.h"

namespace zf {

/// The number of a record window's records, as its Numbering gives them: the number field is open only for a typed
/// number on a new record, a new record shows the next number (once its date is left, when the number follows the
/// date), and the save takes it for good. The window calls start() when it begins a new record, and maySave() and
/// take() as it saves.
class RecordNumber {
public:
    /// What a date left empty does, when the number is to follow the date.
    enum class EmptyDate {
        Refused,
        /// The message's Cancel goes on without a date, and so without a number.
        MayBePassed,
    };
    /// When the parameters of the numbering are read.
    enum class Reading {
        AtOpening,
        /// Again at each new record and each save.
        AtEachNew,
        /// Whenever the number is looked at: they may change while the window stays open.
        Always,
    };
    /// Which new records take the working date at once.
    enum class NewDate {
        /// Those whose number follows it; the others when the date is entered.
        WhenTheNumberFollowsIt,
        /// All but those whose number is typed, since that comes first.
        UnlessTyped,
    };
    /// What the save refuses.
    enum class SaveRefuses {
        /// Any blank number: a date passed empty leaves it blank.
        BlankNumber,
        /// On a new record, a blank typed number, and a missing date that the number follows, asked as on leaving it.
        BlankTypedNumberOrMissingDate,
    };

    struct Rules {
        const Numbering::Kind& kind;
        Field key;
        /// The date that the date schemes number by.
        DateField date;
        // For msgbox().
        QString blankNumber;
        QString missingDate;
        EmptyDate emptyDate = EmptyDate::Refused;
        Reading reading = Reading::AtOpening;
        NewDate newDate = NewDate::WhenTheNumberFollowsIt;
        SaveRefuses saveRefuses = SaveRefuses::BlankNumber;
    };

    RecordNumber(RecordWindow& window, Rules rules);

    const Numbering& numbering() const;

    /// `fgetkey1`
    Input& field(const QString& caption, const char* pickList);
    /// Entering it fills in the working date; leaving it shows the number that follows it.
    Input& dateField(const QString& name, const QString& caption);

    /// On a new record, before its first field is entered.
    void start();
    /// Whether the entry has what its number needs; when not, the user has been told.
    bool maySave();
    /// On a new record, the number that it is saved with, in a transaction of its own.
    void take();

private:
    bool preview();
    void readAgain() const { numbering_ = Numbering(rules_.kind); }

    RecordWindow& window_;
    Rules rules_;
    mutable Numbering numbering_;
};

} // namespace zf
