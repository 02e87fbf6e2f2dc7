#pragma once

#include "support/trading_firm.h"

namespace zf::test {

/// A document window, and how a clerk types a first line in it.
struct KeyedWindow {
    const char* window;
    const DocumentKind& (*kind)();
    /// The party's code field, and a party of the trading firm.
    const char* partyField;
    const char* party;
    /// From the goods code on.
    QStringList firstLine;
    /// The caption of the quantity column.
    const char* quantity;
};

/// Works every key of a document window, on a firm with a few documents of its kind, and asks how SQLite ran what
/// they read.
class DocumentWindowPlans : public TradingFirm, public testing::WithParamInterface<KeyedWindow> {
public:
    static std::string nameOf(const testing::TestParamInfo<KeyedWindow>& info) { return info.param.window; }

protected:
    /// Adds, saves, steps through, edits and deletes a document; gives each statement of it that reads a table that
    /// grows with the years from end to end.
    QStringList scansOfEveryKey();
};

} // namespace zf::test
