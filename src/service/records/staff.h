#pragma once

#include "core/big5.h"
#include "schema/master_tables.h"
#include "services/look_up.h"

namespace zf {

/// `salesname` of the staff member with that code; empty for a blank code or one not on file.
inline QString staffName(const QString& code)
{
    return isBlank(code) ? QString() : lookUp(sales::salesno, code)[sales::salesname];
}

} // namespace zf
