/*
 * Declares the tables of the general ledger and of the cash book as compile-time constants. Four
 * macros hold the column lists that several tables share, and ZF_TABLE turns each full list into a
 * namespace with one constant per column. A change to a shared list reaches the open tables and
 * those of closed periods together, which keeps their common columns alike; columns that one table
 * alone has are written beside the macro.
 */
#pragma once

#include "schema/declare.h"

// clang-format off
namespace zf {

// The voucher number is left out because each table writes it in front, and cashacc puts caitemno
// between it and these columns.
#define ZF_VOUCHER \
    (accdate, date) (indate, date) (dc, text(1)) (itemno, text(8)) (tpricea, decimal(14, 2)) (tpriceb, decimal(14, 2)) \
    (memo, text(50)) (memo1, text(24)) (deptno, text(2)) (checkman, text(15)) (caseno, text(10)) (acsource, text(10)) \
    (tradeno, text(10)) (ctmno, text(10)) (remain, decimal(10, 0)) (pno, integer(5)) (supno, text(10)) \
    (acctype, integer(1)) (transmark, logical) (titleno, text(10))

#define ZF_VOUCHER_LINE(lineNumber) \
    (accno, text(10)) (accdate, date) (indate, date) (dc, text(1)) (itemno, text(8)) (pricea, decimal(14, 2)) \
    (priceb, decimal(14, 2)) (memo, text(50)) (memo1, text(30)) (deptno, text(2)) (checkman, text(15)) \
    (caseno, text(10)) (source, text(8)) (tradeno, text(10)) (ctmno, text(10)) (remain, decimal(10, 0)) \
    (pno, integer(5)) (line_no, lineNumber) (paccno, text(10)) (chkmark, text(1)) (checkno, text(10)) (datadate, date) \
    (cashdate, date) (amount, decimal(14, 2)) (paybank, text(20)) (supno, text(10)) (acno, text(10)) \
    (outplace, logical) (wdatadate, date) (chksname, text(40)) (rem, text(40)) (fchkdate, date) (dbtno, text(6)) \
    (dbtamo, decimal(14, 2)) (rdbtno, text(6)) (rdbtamo, decimal(14, 2)) (shipamo, decimal(14, 2))

// The column of short_ is stored as "short", since storedName drops one underscore at the end.
// hitems puts itemyear in front, so an account can be kept once for each closed year.
#define ZF_ACCOUNT \
    (itemno, text(8)) (itemname, text(40)) (eitemname, text(40)) (short_, text(2)) (remaina, decimal(14, 2)) \
    (remainb, decimal(14, 2)) (kindno, text(2)) (lockmark, text(1)) (itemname2, text(20)) (pricep, decimal(14, 2))

#define ZF_STOCK_VALUE \
    (datadate, date) (stvalue, decimal(14, 2))

/// Vouchers.
ZF_TABLE(acc, (accno, text(10)) ZF_VOUCHER)

/// Voucher lines.
ZF_TABLE(acitem,
    ZF_VOUCHER_LINE(decimal(5, 1)) (curtype, text(3)) (exrate, decimal(10, 4)) (opricea, decimal(14, 4))
    (opriceb, decimal(14, 3)) (bkaccno, text(25)) (cashday, integer(3)) (pcashdate, date))

/// Cash vouchers.
ZF_TABLE(cashacc, (accno, text(10)) (caitemno, text(8)) ZF_VOUCHER)

/// Cash voucher lines.
ZF_TABLE(cacitem, ZF_VOUCHER_LINE(decimal(5, 1)))

/// The chart of accounts.
ZF_TABLE(items, ZF_ACCOUNT)

/// Account kinds.
ZF_TABLE(kind, (kindno, text(2)) (kindname, text(14)) (ekindname, text(14)))

/// Stock values.
ZF_TABLE(totst, ZF_STOCK_VALUE)

// The same, of closed periods.
ZF_TABLE(hacc, (accno, text(10)) ZF_VOUCHER)
ZF_TABLE(hacitem, ZF_VOUCHER_LINE(integer(5)))
ZF_TABLE(hitems, (itemyear, text(4)) ZF_ACCOUNT)
ZF_TABLE(htotst, ZF_STOCK_VALUE)

/// Voucher numbers by period; the first row also counts stock counts and invoice ranges.
ZF_TABLE(seqno,
    (seqno, text(10)) (seqdbt, text(6)) (seqrdbt, text(6)) (chkstockno, text(10)) (recpseqno, text(10)))

/// Company titles and invoice settings.
ZF_TABLE(company,
    (titleno, text(10)) (datadate, date) (titlename, text(60)) (titlepath, text(20)) (prntype, integer(2))
    (addresss, text(60)) (tel1, text(20)) (fax1, text(20)) (indo, text(8)) (president, text(20)) (taxno, text(10))
    (idno, text(14)) (areano, text(10)) (clsdate, date) (clsdate1, date) (busitypeno, text(1)) (tpayno, text(1))
    (chkrpno, integer(2)) (recpform, integer(2)) (ap401no, text(8)) (cpytype, text(1)) (cpyidno, text(10))
    (cpyname, text(12)) (cpyareano, text(4)) (cpytel, text(11)) (cpyext, text(5)) (cpynote, text(50)))

// The cash book, a database of its own: entries, their lines, and its items.
ZF_TABLE(cash, (tradeno, text(10)) (datadate, date))
ZF_TABLE(cashi,
    (tradeno, text(10)) (datadate, date) (itemno, text(10)) (tpricea, decimal(14, 2)) (tpriceb, decimal(14, 2))
    (rem, text(50)))
ZF_TABLE(costi, (itemno, text(10)) (itemname, text(30)))

} // namespace zf
// clang-format on
