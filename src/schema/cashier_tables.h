#pragma once

#include "schema/declare.h"

// clang-format off
namespace zf {

/// Shifts.
ZF_TABLE(possch,
    (line_no, decimal(5, 1)) (schno, text(10)) (schname, text(20)) (scbdate, text(5)) (scedate, text(5))
    (rem, text(20)))

/// Clocking in and out.
ZF_TABLE(tsclasslog,
    (mtime, text(10)) (mltime, text(10)) (salesno, text(10)) (datadate, date) (schno, text(10)) (datadate2, date))

/// Voided invoices.
ZF_TABLE(badrecp, (recpno, text(10)) (datadate, date) (rem, memo))

/// Ranges of uniform-invoice numbers.
ZF_TABLE(recpseq,
    (tradeno, text(10)) (datadate, date) (titleno, text(10)) (brecpmoth, text(10)) (erecpmoth, text(10))
    (rphead3, text(2)) (rphead2, text(2)) (init3, text(8)) (init2, text(8)) (final3, text(8)) (final2, text(8))
    (nowcount3, text(8)) (nowcount2, text(8)) (monthno, text(10)) (rpdate3, date) (rpdate2, date)
    (rfixmark, integer()) (clsmark, integer()) (machno, text(10)))

/// Invoice periods.
ZF_TABLE(rphead, (monthno, text(10)) (rpbdate, date) (rpedate, date))

/// The track letters of an invoice period.
ZF_TABLE(rphitem,
    (monthno, text(10)) (rpbdate, date) (rpedate, date) (line_no, decimal(5, 1)) (taxtype, text(1))
    (recphead, text(2)) (rem, text(20)))

} // namespace zf
// clang-format on
