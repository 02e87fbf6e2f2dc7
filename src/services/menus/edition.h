#pragma once

#include <QString>

namespace zf {

enum class Edition {
    Combined,   ///< 001: sales, stock and accounting
    Sales,      ///< 010: no ledger
    Accounting, ///< 100: has a list of rights, but neither menu nor launcher
    Unknown,
};

/// The three switches that name the edition, such as "001".
QString editionCode();
Edition edition();

/// "進銷存會計系統"
QString editionName(Edition edition);

} // namespace zf
