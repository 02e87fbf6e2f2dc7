#pragma once

#include "core/big5.h"
#include "data/record.h"
#include "schema/master_tables.h"

namespace zf {

/// As purchases state them: "月結 30 天內期票".
inline QString supplierTerms(const Record& supplier)
{
    return (supplier[sup::paytype] == 1 ? "貨到" : "月結") + big5::padLeft(QString::number(supplier[sup::payday]), 3) +
           " 天內期票";
}

} // namespace zf
