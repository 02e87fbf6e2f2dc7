#pragma once

#include "schema/declare.h"

// clang-format off
namespace zf {

/// Placements of goods at a customer's counter.
ZF_TABLE(cabinet,
    (cabino, text(10)) (datadate, date) (ctmno, text(10)) (stno, text(10)) (salesno, text(10)) (curtype, text(3))
    (exrate, decimal(10, 4)) (addresss, text(80)) (sendtype, text(100)) (rem, text(60)) (rem2, memo)
    (addmark, integer(1)) (totqty, decimal(13, 3)) (tamount, decimal(14, 4)) (imaxno, integer()) (imaxno2, integer())
    (dsno, text(10)) (sender, text(10)) (deptno, text(10)) (caseno, text(10)) (tkindno, text(10)) (rctmname, text(50))
    (rtel1, text(20)) (rattention, text(30)) (erpuser, text(20)))

/// Placement lines.
ZF_TABLE(cabitem,
    (cabino, text(10)) (ctmno, text(10)) (datadate, date) (line_no, decimal(7, 1)) (pkno, integer())
    (goodno, text(20)) (tradeqty, decimal(13, 3)) (saleprice, decimal(14, 4)) (discrate, decimal(10, 4))
    (saleprice2, decimal(14, 4)) (rem, text(40)) (upno, text(10)) (upkno, integer()) (tgitemno, text(20))
    (tcolor, text(10)) (tsize, text(10)) (lotno, text(30)) (dpkno, integer()) (cobmk, integer(1)) (tradeno, text(10))
    (tradedate, date))

/// Accessories handed out ("-") or taken back ("+") with a placement.
ZF_TABLE(cabitembl,
    (cabino, text(10)) (ctmno, text(10)) (datadate, date) (line_no, decimal(7, 1)) (pkno, integer())
    (goodno, text(20)) (tradeqty, decimal(13, 3)) (stno, text(10)) (ttype, text(1)) (lotno, text(30))
    (cost, decimal(14, 4)) (limitdate, date) (makedate, date))

/// Consignment returns.
ZF_TABLE(upob,
    (upno, text(10)) (tradedate, date) (ctmno, text(10)) (cabino, text(10)) (stno, text(10)) (salesno, text(10))
    (curtype, text(3)) (exrate, decimal(10, 4)) (rem, text(60)) (totqty, decimal(13, 3)) (tamount, decimal(14, 4))
    (obtype, text(10)))

/// Consignment return lines.
ZF_TABLE(upitem,
    (upno, text(10)) (line_no, decimal(7, 1)) (goodno, text(20)) (tradeqty, decimal(13, 3))
    (saleprice, decimal(14, 4)) (discrate, decimal(10, 4)) (saleprice2, decimal(14, 4)) (rem1, text(40))
    (ctmno, text(10)) (tradedate, date) (stno, text(10)) (tgitemno, text(20)) (tcolor, text(10)) (tsize, text(10))
    (lotno, text(30)) (dsno, text(10)) (dpkno, integer()) (tradeno, text(10)))

/// Consignment sales.
ZF_TABLE(upoi,
    (upno, text(10)) (tradedate, date) (ctmno, text(10)) (cabino, text(10)) (tradeno, text(10)) (monthsec, text(10))
    (salesno, text(10)) (stno, text(10)) (addresss, text(80)) (recpno, text(10)) (curtype, text(3))
    (exrate, decimal(10, 4)) (remark, text(50)) (paydate, date) (paymdate, date) (taxmark, integer(1))
    (taxrate, decimal(10, 4)) (amount, decimal(14, 4)) (tax, decimal(14, 4)) (tamount, decimal(14, 4))
    (tax2, decimal(14, 4)) (imaxno, integer()) (rem, text(60)) (deptno, text(2)) (tkindno, text(10)))

/// Consignment sale lines.
ZF_TABLE(upoitem,
    (upno, text(10)) (line_no, decimal(7, 1)) (pkno, integer()) (goodno, text(20)) (tradeqty, decimal(13, 3))
    (saleprice, decimal(14, 4)) (discrate, decimal(10, 4)) (saleprice2, decimal(14, 4)) (cost, decimal(14, 4))
    (taxamt, decimal(14, 4)) (taxrate, decimal(10, 4)) (ctmno, text(10)) (tradedate, date) (tradeno, text(10))
    (stno, text(10)) (shipqty, decimal(13, 3)) (note, text(60)) (tgitemno, text(20)) (tcolor, text(10))
    (tsize, text(10)))

/// What a customer holds on consignment, with the last prices.
ZF_TABLE(cgoods,
    (ctmno, text(10)) (goodno, text(20)) (tradeqty, decimal(13, 3)) (discrate, decimal(10, 4)) (price, decimal(14, 4))
    (saleprice2, decimal(14, 4)))

/// Distributions between counters.
ZF_TABLE(cs_dsorder, (dsno, text(10)) (datadate, date))

/// Distribution lines.
ZF_TABLE(cs_dsitem,
    (dsno, text(10)) (dpkno, integer()) (goodno, text(20)) (octmno, text(10)) (ictmno, text(10))
    (dtqty, decimal(13, 3)) (upbqty, decimal(13, 3)) (datadate, date) (rem, text(40)))

/// One row: the last serial numbers.
ZF_TABLE(csseqno, (cabseqno, text(10)) (upobseqno, text(10)) (upoiseqno, text(10)))

ZF_NUMBER_TABLE(cbseqno)
ZF_NUMBER_TABLE(upseqno)
ZF_NUMBER_TABLE(upoiseqno)

} // namespace zf
// clang-format on
