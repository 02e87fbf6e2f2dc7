#pragma once

#include "schema/declare.h"

// clang-format off
namespace zf {

/// Quotations.
ZF_TABLE(quot,
    (quotno, text(10)) (quotno2, text(10)) (datadate, date) (ctmno, text(10)) (salesno, text(10)) (vaidity, text(40))
    (payment, text(40)) (amount, decimal(14, 4)) (taxmark, integer(1)) (tax, decimal(14, 0)) (tamount, decimal(14, 4))
    (totcost, decimal(14, 4)) (totprofit, decimal(14, 4)) (prate, decimal(10, 4)) (rem, memo)
    (discrate, decimal(10, 4)) (contacter, text(30)) (inqno, text(15)) (term, text(40)) (deleivery, text(40))
    (validity, text(40)) (freight, decimal(10, 2)) (insurance, decimal(10, 2)) (profit, decimal(10, 2))
    (commission, decimal(10, 2)) (curtype, text(3)) (exrate, decimal(10, 4)) (loadport, text(10))
    (destinatio, text(10)) (agentno, text(10)) (container, integer(10)) (installer, text(10)) (indata, date)
    (dts, text(12)) ZF_1_TO_3(aitem, text(40)) ZF_1_TO_3(amt, decimal(14, 4)) ZF_1_TO_3(pitem, text(40))
    ZF_1_TO_3(pamt, decimal(14, 4)) (chaamt, decimal(14, 4)) (oamount, decimal(14, 4)) (nwunit, text(6))
    (measunit, text(6)) (nwrate, decimal(10, 5)) (measrate, decimal(10, 5)) ZF_1_TO_5(udfkey, text(40))
    (addresss, text(50)) (taxrate, decimal(10, 4)) (tax2, decimal(14, 4)))

/// Quotation lines.
ZF_TABLE(qitem,
    (quotno, text(10)) (datadate, date) (ctmno, text(10)) (goodno, text(20)) (line_no, decimal(5, 1))
    (tradeqty, decimal(13, 3)) (saleprice, decimal(14, 5)) (cost, decimal(14, 5)) (profit, decimal(14, 5))
    (desc2, memo) (saleprice2, decimal(14, 4)) (discrate, decimal(10, 4)) (pquan1, decimal(10, 4))
    (pquan2, decimal(10, 4)) (pqty1, decimal(13, 3)) (pqty2, decimal(13, 3)) (pqty4, decimal(13, 3)) (punit1, text(4))
    (punit2, text(4)) (unit, text(4)) (packing, text(40)) (curtype, text(3)) (exrate, decimal(10, 4))
    (gains, decimal(6, 2)) (ctmgno, text(20)) (nw, decimal(8, 3)) (gw, decimal(8, 3)) (meas, decimal(8, 3))
    (pquan, decimal(7, 0)) ZF_1_TO_15(gcolor, text(20)) ZF_1_TO_15(ctmgno, text(20)) ZF_1_TO_14(gnote, text(40))
    (gnote15, text(80)) (rem, text(60)) (taxrate, decimal(10, 4)) (gtaxmark, text(10)) (taxamt, decimal(14, 4))
    (tgitemno, text(20)) (tcolor, text(10)) (tsize, text(10)))

/// Sales order lines, which no window enters.
ZF_TABLE(sitem,
    (salcno, text(10)) (datadate, date) (ctmno, text(10)) (goodno, text(20)) (shipdate, date)
    (tradeqty, decimal(13, 3)) (saleprice, decimal(14, 4)) (shipqty, decimal(13, 3)) (clsmark, text(1))
    (discrate, decimal(10, 4)) (saleprice2, decimal(14, 4)) (pquan1, decimal(10, 4)) (pquan2, decimal(10, 4))
    (pqty1, decimal(13, 3)) (pqty2, decimal(13, 3)) (pqty4, decimal(13, 3)) (punit1, text(4)) (punit2, text(4))
    (unit, text(4)) (curtype, text(3)) (desc2, memo) (packing, text(40)) (cost, decimal(14, 4))
    (line_no, decimal(5, 1)) (poqty, decimal(13, 3)) (exrate, decimal(10, 4)) (pquan, decimal(7, 0))
    (nw, decimal(8, 3)) (gw, decimal(8, 3)) (meas, decimal(8, 3)) ZF_1_TO_15(gcolor, text(20))
    ZF_1_TO_15(gqty, decimal(13, 3)) ZF_1_TO_15(ctmgno, text(20)) ZF_1_TO_15(gnote, text(40))
    ZF_1_TO_15(ctnno, text(10)))

/// Sales slips.
ZF_TABLE(outp,
    (tradeno, text(10)) (salcno, text(10)) (ctmno, text(10)) (tradedate, date) (recpno, text(10)) (addresss, text(80))
    (taxmark, integer(1)) (amount, decimal(14, 4)) (tax, decimal(14, 4)) (salesno, text(10)) (stno, text(10))
    (moneypay, decimal(14, 4)) (discount, decimal(14, 4)) (tpay, decimal(14, 4)) (tdis, decimal(14, 4))
    (clsmark, text(1)) (tamount, decimal(14, 4)) (unpay, decimal(13, 3)) (remark, text(50)) (monthsec, text(10))
    (sendtype, text(100)) (signo, text(2)) (sender, text(10)) (discrate, decimal(10, 4)) (accno, text(10))
    (invono, text(10)) (curtype, text(3)) (exrate, decimal(10, 4)) (oamount, decimal(14, 4)) (payment, text(30))
    (rpmonth, text(6)) (tradetime, text(5)) (schno, text(10)) (machno, text(10)) (idno, text(10))
    (cashamount, decimal(14, 4)) (cashpay, decimal(14, 4)) (retcash, decimal(14, 4)) (samt, decimal(14, 4))
    (epamt, decimal(14, 4)) (damt, decimal(14, 4)) (edamt, decimal(14, 4)) (crdno, text(20)) (pcardno, text(20))
    (crdpay, decimal(14, 4)) (ckpay, decimal(14, 4)) (billpay, decimal(14, 4)) (pcardpay, decimal(14, 4))
    (debtamt, decimal(14, 4)) (cardtype, integer(1)) (tkindno, text(10)) (prepay, decimal(14, 4)) (paydate, date)
    ZF_1_TO_5(udfkey, text(40)) (deptno, text(2)) (caseno, text(10)) (paymdate, date) (imaxno, integer()) (rem, memo)
    (pcashdate, text(10)) (rctmname, text(50)) (rattention, text(30)) (rtel1, text(20)) (rctmno, text(10))
    (imaxno2, integer()) (stmark, integer()) (upno, text(10)) (ctmgkno, text(10)) (attention, text(30))
    (dtgno, text(20)) (erpuser, text(20)) (totqty, decimal(14, 4)) (fprepay, decimal(14, 4)) (comamt, decimal(14, 4))
    (remail, text(50)) (rmobtel, text(20)) (udfkey6, text(40)) (udfkey7, text(40)) (udfkey8, text(40))
    (titleno, text(10)) (deskno, text(10)) (useno, text(10)) (addpoint, decimal(13, 3)) (usepoint, decimal(13, 3))
    (pointnote, memo) (pchanger, text(10)) (outmark, integer(1)) (addcash, decimal(14, 4)) (tkname, text(10))
    (mamt, decimal(14, 4)) (pamt, decimal(14, 4)) (disamt, decimal(14, 4)) (othamt, decimal(14, 4))
    (sendamt, decimal(14, 4)) (sdamt, decimal(14, 4)) (kindrem, memo) (rctmno1, text(10)) (rctmno2, text(10))
    (tradedate2, date) (muamt, decimal(14, 4)) (othpay1, decimal(14, 4)) (othpay2, decimal(14, 4))
    (otamount, decimal(14, 4)) (otax, decimal(14, 4)) (bmaxno, integer()) (manqty, integer()) (rfax1, text(20))
    (hmark, integer()) (staxamo, decimal(14, 4)) (taxamount, decimal(14, 4)) (taxamount0, decimal(14, 4))
    (totcomm, decimal(14, 4)) (rmode, integer()) ZF_1_TO_5(idname, text(40)) ZF_1_TO_5(rate, decimal(10, 4))
    ZF_1_TO_5(comm, decimal(14, 4)) ZF_1_TO_5(salesname, text(10)) (outbpay, decimal(14, 4))
    (tcashpay, decimal(14, 4)) (bstartdate, date) (benddate, date) (bstime, text(2)) (betime, text(2))
    (passtype, text(100)) (passno, text(100)) (bmoney, decimal(14, 4)) (bpeople, text(10)) (btel, text(15))
    (bremark, memo) (bmark, integer()) (taxrate, decimal(10, 4)) (tax2, decimal(14, 4)) (focurtype, text(3))
    (foexrate, decimal(10, 4)) (foamount, decimal(14, 4)) (costamt, decimal(14, 4)))

/// Sales slip lines.
ZF_TABLE(opitem,
    (tradeno, text(10)) (salcno, text(10)) (ctmno, text(10)) (line_no, decimal(7, 1)) (tradedate, date)
    (goodno, text(20)) (saleprice, decimal(14, 4)) (tradeqty, decimal(13, 3)) (cost, decimal(14, 4))
    (discrate, decimal(10, 4)) (saleprice2, decimal(14, 4)) (pquan1, decimal(11, 5)) (pquan2, decimal(11, 5))
    (pqty1, decimal(13, 3)) (pqty2, decimal(13, 3)) (pqty4, decimal(13, 3)) (punit1, text(4)) (punit2, text(4))
    (unit, text(4)) (rem, text(40)) (osaleprice, decimal(14, 4)) (gcost, decimal(14, 4)) (smark, integer(1))
    (ctmgno, text(20)) (gmark, text(1)) (exrate, decimal(10, 4)) (curtype, text(3)) (shipdate, date)
    (recpno, text(10)) (goodno2, text(20)) (goodno3, text(20)) (rem1, memo) ZF_1_TO_5(gnote, text(40))
    (gnote15, text(40)) (bommark, integer(2)) (pkno, integer()) (lotno, text(30)) (cobmk, integer(1))
    (okind, text(16)) (gamount, decimal(14, 4)) (dtgno, text(20)) (erpuser, text(20)) (prodno, text(20))
    (wtradeqty, decimal(13, 3)) (wunit, text(4)) (wsaleprice, decimal(14, 4)) (subqty, decimal(13, 3))
    (wqtyscale, decimal(10, 4)) (sqtyscale, decimal(10, 4)) (gcaccno, text(10)) (btype, integer())
    (btradeqty, decimal(13, 3)) (rem2, text(100)) (prtmark, integer()) (goodname2, text(100)) (bpkno, integer())
    (sizemark, integer()) (omark, integer()) (pgmark, integer()) (sizerem, text(100)) (orem, text(100))
    (pgrem, text(100)) (saddpri, decimal(14, 4)) (oaddpri, decimal(14, 4)) (paddpri, decimal(14, 4))
    (smemo, text(250)) (omemo, text(250)) (pmemo, text(250)) (tsmno, text(10)) (tskno, integer()) (tsgno, integer())
    (primark, integer()) (kbmark, integer()) (nosmark, integer()) ZF_1_TO_3(note, text(60)) (wkmark, integer())
    (wkprice, decimal(14, 4)) (wkqty, decimal(13, 4)) (calfun, text(60)) (inpdate, date) (hmark, integer())
    (stax, decimal(14, 4)) (tgitemno, text(20)) (tcolor, text(10)) (tsize, text(10)) (taxrate, decimal(10, 4))
    (gtaxmark, text(10)) (taxamt, decimal(14, 4)) (disprice, decimal(14, 4)) (colormk, integer()))

/// Sales returns.
ZF_TABLE(outback,
    (tradeno, text(10)) (otradeno, text(10)) (salcno, text(10)) (ctmno, text(10)) (tradedate, date) (recpno, text(10))
    (addresss, text(50)) (taxmark, integer(1)) (amount, decimal(14, 3)) (tax, decimal(10, 0)) (salesno, text(10))
    (stno, text(10)) (moneypay, decimal(14, 3)) (discount, decimal(14, 3)) (tpay, decimal(14, 3))
    (tdis, decimal(14, 3)) (clsmark, text(1)) (tamount, decimal(14, 3)) (unpay, decimal(13, 3)) (remark, text(50))
    (monthsec, text(10)) (sendtype, text(12)) (paymark, integer(1)) (accno, text(10)) (curtype, text(3))
    (exrate, decimal(10, 4)) (taxrate, decimal(10, 4)) (tax2, decimal(14, 4)))

/// Sales return lines.
ZF_TABLE(obitem,
    (tradeno, text(10)) (salcno, text(10)) (ctmno, text(10)) (line_no, decimal(5, 1)) (tradedate, date)
    (goodno, text(20)) (saleprice, decimal(14, 4)) (tradeqty, decimal(13, 3)) (pquan1, decimal(10, 4))
    (pquan2, decimal(10, 4)) (pqty1, decimal(13, 3)) (pqty2, decimal(13, 3)) (pqty4, decimal(13, 3)) (punit1, text(4))
    (punit2, text(4)) (unit, text(4)) (cost, decimal(14, 4)) (curtype, text(3)) (gmark, text(1))
    (exrate, decimal(10, 4)) (recpno, text(10)) (saleprice2, decimal(14, 4)) (discrate, decimal(10, 4))
    (rem, text(60)) (taxrate, decimal(10, 4)) (gtaxmark, text(10)) (taxamt, decimal(14, 4)) (tgitemno, text(20))
    (tcolor, text(10)) (tsize, text(10)))

/// Requisitions.
ZF_TABLE(prepo,
    (prepono, text(10)) (datadate, date) (supno, text(10)) (taxmark, integer(1)) (amount, decimal(14, 3))
    (tamount, decimal(14, 3)) (tax, decimal(10, 0)) (rem, memo) (salesno, text(10)) (payment, text(60))
    (exrate, decimal(10, 4)) (curtype, text(3)) (term, text(60)) (dts, text(12)) (for1, text(60)) (salcno, text(10))
    (ctmno, text(10)) (cfmdate, date) (commission, decimal(10, 4)) (discrate, decimal(10, 4)) (prepay, decimal(14, 4))
    (remark, memo) (shipdate, date) (dstn, text(60)) (loaddstn, text(60)) ZF_1_TO_5(pline, text(60))
    (shipmark, text(250)) (installer, text(20)) (indate, date) (checker, text(20)) (shipment, text(60))
    (clsmark, integer(1)) (workcost, decimal(14, 4)) (titleno, text(10)) (taxrate, decimal(10, 4))
    (tax2, decimal(14, 4)))

/// Requisition lines.
ZF_TABLE(poitem,
    (prepono, text(10)) (datadate, date) (supno, text(10)) (goodno, text(20)) (shipdate, date)
    (tradeqty, decimal(13, 3)) (saleprice, decimal(14, 4)) (shipqty, decimal(13, 3)) (clsmark, text(1))
    (pquan1, decimal(10, 4)) (pquan2, decimal(10, 4)) (pqty1, decimal(13, 3)) (pqty2, decimal(13, 3))
    (pqty4, decimal(13, 3)) (punit1, text(4)) (punit2, text(4)) (unit, text(4)) (curtype, text(3)) (desc2, memo)
    (packing, text(40)) (salcno, text(10)) (prodno, text(20)) (mark, text(101)) (lastin, date)
    (exrate, decimal(10, 4)) (rem, text(40)) (tgitemno, text(20)) (tcolor, text(10)) (tsize, text(10))
    (taxrate, decimal(10, 4)) (gtaxmark, text(10)) (taxamt, decimal(14, 4)))

/// Purchases.
ZF_TABLE(inp,
    (tradeno, text(10)) (pono, text(10)) (supno, text(10)) (tradedate, date) (recpno, text(10)) (addresss, text(50))
    (taxmark, integer(1)) (amount, decimal(14, 4)) (tax, decimal(10, 0)) (salesno, text(10)) (stno, text(10))
    (moneypay, decimal(14, 4)) (discount, decimal(14, 4)) (tpay, decimal(14, 4)) (tdis, decimal(14, 4))
    (clsmark, text(1)) (tamount, decimal(14, 4)) (unpay, decimal(14, 4)) (remark, text(50)) (monthsec, text(10))
    (sendtype, text(12)) (exrate, decimal(10, 4)) (curtype, text(3)) (accno, text(10)) (carcost, decimal(12, 2))
    (toolcost, decimal(12, 2)) (elsecost, decimal(12, 2)) (payamo, decimal(14, 4)) (payment, text(60))
    (invono, text(10)) (discrate, decimal(10, 4)) (postage, decimal(10, 2)) (commission, decimal(14, 4))
    (profit, decimal(14, 4)) (sgateno, text(10)) (billno, text(15)) (ctmno, text(10)) (taxrate, decimal(10, 4))
    (tax2, decimal(14, 4)))

/// Purchase lines.
ZF_TABLE(ipitem,
    (tradeno, text(10)) (supno, text(10)) (line_no, decimal(5, 1)) (tradedate, date) (goodno, text(20))
    (shipdate, date) (saleprice, decimal(14, 4)) (tradeqty, decimal(13, 3)) (shipqty, decimal(13, 3)) (pono, text(10))
    (pquan1, decimal(10, 4)) (pquan2, decimal(10, 4)) (pqty1, decimal(13, 3)) (pqty2, decimal(13, 3))
    (pqty4, decimal(13, 3)) (punit1, text(4)) (punit2, text(4)) (unit, text(4)) (sgateno, text(10)) (gmark, text(1))
    (curtype, text(3)) (exrate, decimal(10, 4)) (recpno, text(10)) (rem, text(20)) (taxrate, decimal(10, 4))
    (gtaxmark, text(10)) (taxamt, decimal(14, 4)) (tgitemno, text(20)) (tcolor, text(10)) (tsize, text(10)))

/// Purchase returns.
ZF_TABLE(inpback,
    (tradeno, text(10)) (otradeno, text(10)) (pono, text(10)) (supno, text(10)) (tradedate, date) (recpno, text(10))
    (addresss, text(50)) (taxmark, integer(1)) (amount, decimal(14, 4)) (tax, decimal(10, 0)) (salesno, text(10))
    (stno, text(10)) (moneypay, decimal(14, 4)) (discount, decimal(14, 4)) (tpay, decimal(14, 4))
    (tdis, decimal(14, 4)) (clsmark, text(1)) (tamount, decimal(14, 4)) (unpay, decimal(14, 4)) (remark, text(50))
    (monthsec, text(10)) (sendtype, text(12)) (exrate, decimal(10, 4)) (curtype, text(3)) (paymark, integer(1))
    (accno, text(10)) (taxrate, decimal(10, 4)) (tax2, decimal(14, 4)))

/// Purchase return lines.
ZF_TABLE(ibitem,
    (tradeno, text(10)) (supno, text(10)) (line_no, decimal(5, 1)) (tradedate, date) (goodno, text(20))
    (saleprice, decimal(14, 4)) (tradeqty, decimal(13, 3)) (pono, text(10)) (pquan1, decimal(10, 4))
    (pquan2, decimal(10, 4)) (pqty1, decimal(13, 3)) (pqty2, decimal(13, 3)) (pqty4, decimal(13, 3)) (punit1, text(4))
    (punit2, text(4)) (unit, text(4)) (curtype, text(3)) (gmark, text(1)) (exrate, decimal(10, 4)) (recpno, text(10))
    (rem, text(20)) (taxrate, decimal(10, 4)) (gtaxmark, text(10)) (taxamt, decimal(14, 4)) (tgitemno, text(20))
    (tcolor, text(10)) (tsize, text(10)))

/// Stock counts.
ZF_TABLE(sgoods,
    (tradeno, text(15)) (stno, text(10)) (datadate, date) (salesno, text(10)) (remark, memo) (imaxno, integer()))

/// Stock count lines.
ZF_TABLE(sgitem,
    (goodno, text(20)) (stno, text(10)) (baseqty, decimal(13, 4)) (factqty, decimal(13, 4)) (tradeqty, decimal(13, 4))
    (unreqty, decimal(13, 4)) (cost, decimal(14, 4)) (lotno, text(30)) (pkno, integer()) (tradeno, text(15)))

#define ZF_WRITE_OFF(party) \
    (cashino, text(10)) (datadate, date) (party, text(10)) (monthsec, text(10)) (cashpay, decimal(14, 4)) \
    (checkpay, decimal(14, 4)) (dispay, decimal(14, 4)) (totpay, decimal(14, 4)) (curtype, text(3)) \
    (prepay, decimal(14, 4)) (backpay, decimal(14, 4)) (remark, memo) (accno, text(10)) (exrate, decimal(10, 4)) \
    (checkno, text(10)) (amount, decimal(14, 4)) (cashdate, date) (paybank, text(40)) (paydate, date) \
    (outplace, logical) (cashday, integer(3)) (pcashdate, date)

#define ZF_OFFSET_RETURN \
    (cashino, text(10)) (tradeno, text(10)) (cashmark, logical)

/// Receipts.
ZF_TABLE(cashin,
    ZF_WRITE_OFF(ctmno) (deptno, text(10)) (caseno, text(10)) (salesno, text(10)) (titleno, text(10))
    (ttpay, decimal(14, 4)) (tottdis, decimal(14, 4)) (tottpay, decimal(14, 4)))

/// The sales slips that a receipt settles. `tpay` includes the allowance `tdis`.
ZF_TABLE(cashtra, (cashino, text(10)) (tradeno, text(10)) (tpay, decimal(14, 4)) (tdis, decimal(14, 4)))

/// The sales returns that a receipt offsets.
ZF_TABLE(cashtrb, ZF_OFFSET_RETURN)

/// Payments.
ZF_TABLE(cashout, ZF_WRITE_OFF(supno))

/// The purchases that a payment settles.
ZF_TABLE(cashotra, (cashino, text(10)) (tradeno, text(10)) (tdis, decimal(14, 4)) (tpay, decimal(14, 4)))

/// The purchase returns that a payment offsets.
ZF_TABLE(cashotrb, ZF_OFFSET_RETURN)

/// One row: the last serial number of each kind of document.
ZF_TABLE(stseqno,
    (outseqno, text(10)) (ocashseqno, text(10)) (inpseqno, text(10)) (icashseqno, text(10)) (ordseqno, text(10))
    (poseqno, text(10)) (quoseqno, text(10)) (transeqno, text(10)) (stranseqno, text(10)) (borroseqno, text(10))
    (outbseqno, text(10)) (inpbseqno, text(10)) (retseqno, text(10)) (chaseqno, text(10)) (chkstockno, text(10))
    (bmgseqno, text(10)) (reqseqno, text(10)) (smopseqno, text(10)) (ctmpseqno, text(10)) (inseqno, text(10))
    (ppseqno, text(10)) (tcashseqno, text(10)) (bmcseqno, text(10)) (instockno, text(10)))

ZF_NUMBER_TABLE(oseqno)
ZF_NUMBER_TABLE(obseqno)
ZF_NUMBER_TABLE(chiseqno)
ZF_NUMBER_TABLE(iseqno)
ZF_NUMBER_TABLE(ibseqno)

} // namespace zf
// clang-format on
