#pragma once

#include "core/big5.h"
#include "ledger/posting/posting.h"

#include <map>
#include <vector>

namespace zf::ledger::posting {

// What the build and the save share of a batch: the vouchers that its rows and lines belong to, and whose date a line
// takes.

Grouping groupingOf(const Batch& batch);

/// Groupings 2 and 3 keep the transfer date whatever the parameter says.
Dating datingOf(Grouping grouping, bool onDocumentDate);

/// The account month of a row, a line or a header, trimmed; nothing for a member without months.
QString monthOf(const Member& member, const Record& record);

/// The key of the voucher that a batch row or a line belongs to: its document, nothing, or its party and month.
QString voucherKey(const Member& member, Grouping grouping, const Record& record);

/// By the key of a voucher: its vouchers are built and numbered in ascending key, as the firm orders its codes.
template <typename T>
using ByVoucher = std::map<QString, T, big5::Less>;

/// The lines of each voucher in ascending key, each voucher's lines in page order.
ByVoucher<std::vector<int>> vouchersOf(const Member& member, const Batch& batch);

bool hasAmount(const Record& voucherLine);

} // namespace zf::ledger::posting
