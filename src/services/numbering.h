#pragma once

#include "data/table.h"
#include "services/settings/parameters.h"

#include <optional>

namespace zf {

enum class Draw {
    Peek, ///< Shows the next number; another workstation may still take it.
    Take, ///< In a transaction of its own: the number stays used even when the save fails.
};

// Both throw an Error for the user when the serials have run out.

/// The head letter and five digits, counted in a field of a one-row table. Numbers in use as `key` are passed over.
QString serialNumber(const TextField& counter, const QString& head, const TextField& key, Draw draw);
/// Head, period and serial. The counter's table holds the last number of each period, without the head. A take
/// passes over numbers that `used` already holds, when it is given; a peek looks only at the counter.
QString periodNumber(const TextField& counter, const QString& head, const QString& period, int serialDigits, Draw draw,
                     const TextField* used = nullptr);
/// So many numbers of one period, as so many takes one after another would give them, in one transaction that reads
/// and writes the counter once.
QStringList periodNumbers(const TextField& counter, const QString& head, const QString& period, int serialDigits,
                          int count, const TextField* used = nullptr);

/// How one kind of document is numbered, as the parameters said when this was made.
class Numbering {
public:
    enum class Scheme {
        Serial,     ///< S00001
        Typed,      ///< By the user.
        Daily,      ///< 0113011501
        Monthly,    ///< S13010001
        DailyShort, ///< 1130115001
    };

    struct Kind {
        Switch scheme;
        Parameter head;
        TextField key;
        TextField serialCounter;
        /// Left out by kinds that know no date schemes.
        TextField periodCounter;
        /// The last scheme that the kind knows.
        Scheme lastScheme = Scheme::Typed;
        /// What a parameter beyond that means.
        Scheme otherwise = Scheme::Typed;
        /// In place of the head letter of monthly numbers.
        const char* monthlyHead = nullptr;
    };

    explicit Numbering(const Kind& kind);

    Scheme scheme() const { return scheme_; }
    bool isTyped() const { return scheme_ == Scheme::Typed; }
    bool followsDate() const { return scheme_ >= Scheme::Daily; }
    /// The parameters themselves, for the log.
    char schemeFlag() const { return flag_; }
    const QString& head() const { return head_; }

    /// Empty when numbers are typed.
    QString next(QDate date, Draw draw) const;
    /// A number that follows the date cannot be drawn without one.
    bool lacksDate(QDate date) const { return followsDate() && !date.isValid(); }
    /// What a record not yet saved shows: the next number, or blank while the user types it or its date is missing.
    QString preview(QDate date) const { return lacksDate(date) ? QString() : next(date, Draw::Peek); }
    /// The number that a new record is saved with: the one typed, or one taken for good.
    QString numberToSave(const QString& typed, QDate date) const { return isTyped() ? typed : next(date, Draw::Take); }

    /// A take that catches up with the documents already stored, in case the counter has fallen behind them.
    struct CatchUp {
        /// As the counter gave it, and its serial.
        QString taken;
        QString takenSerial;
        /// The highest serial among the stored documents of the same form, in as many digits.
        std::optional<QString> highestStored;
        /// The number to use, and its serial: past the highest stored, which the counter then holds too.
        QString number;
        QString serial;

        bool moved() const { return serial != takenSerial; }
    };
    /// Takes a number as next() does and, when stored documents have its form and a serial not below it, moves the
    /// number and the counter past the highest of them. The take and the correction hold the counters together, so
    /// that no workstation takes a number between them. Nothing when numbers are typed.
    std::optional<CatchUp> takeCaughtUp(QDate date) const;
    /// The part of a date-based number that comes from the date.
    static QString periodOf(Scheme scheme, QDate date);

private:
    Kind kind_;
    char flag_;
    Scheme scheme_;
    QString head_;
};

/// `monthsec`: the statement month of a document, for a party with that closing day.
QString accountMonth(int closingDay, QDate date);

} // namespace zf
