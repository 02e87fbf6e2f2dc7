#pragma once

#include "core/error.h"

#include <QDate>

namespace zf {

/// What a closing does with the trade documents dated up to its date.
enum class Closing {
    /// Removes them, quotations and requisitions too, and puts opening documents in their place: the stock of each
    /// warehouse, and what each customer and supplier still owes or is owed.
    CarryForward,
    /// Removes the sales slips and sales returns, carrying nothing.
    SalesOnly,
    /// Removes the purchases and purchase returns, carrying nothing.
    PurchasesOnly,
};

/// How it ended, for the window: another program on the data folder closes it.
enum class Closed { Done, NotDone, InUse };

/// Asks, checks that no other program uses the data folder and keeps it so to the end, makes the dated backup, and
/// closes the books up to `until`. Tells the user how it went.
Closed closeBooks(Closing closing, QDate until);

/// The closing's writing alone, in one transaction, without question, lock or backup. The opening documents take their
/// numbers inside it, so that a failure gives them back.
void closeUpTo(Closing closing, QDate until);

/// Thrown by closeUpTo(), which has then changed nothing.
class ClosingError : public Error {
public:
    ClosingError(const QString& message, int tablesWritten) : Error(message), tablesWritten(tablesWritten) {}
    /// Of the tables in the order of writing, how many got their changes before the failure.
    int tablesWritten;
};

} // namespace zf
