/*
 * Puts a customer's payment terms into one line of text; the day count is padded to three
 * characters, and a blank instrument becomes 期票.
 */
#pragma once

#include "core/big5.h"
#include "data/record.h"
#include "schema/master_tables.h"

namespace zf {

/// As documents state them: "月結 30天期票,結帳日:25".
inline QString paymentTerms(const Record& customer)
{
    const QString instrument = customer[ctm::paytrem].trimmed();
    return (customer[ctm::paytype] == 1 ? "貨到" : "月結") + big5::padLeft(QString::number(customer[ctm::payday]), 3) +
           "天" + (instrument.isEmpty() ? "期票" : instrument) + ",結帳日:" + QString::number(customer[ctm::debtday]);
}

} // namespace zf
