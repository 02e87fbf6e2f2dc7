#pragma once

#include "schema/declare.h"

// clang-format off
namespace zf {

/// Customers.
ZF_TABLE(ctm,
    (ctmno, text(10)) (ctmname, text(50)) (shortname, text(10)) (tel1, text(20)) (tel2, text(20)) (fax1, text(20))
    (fax2, text(20)) (mobtel, text(20)) (email, text(50)) (addresss, text(60)) (addresss2, text(60))
    (addresss3, text(60)) (addressc, text(60)) (addressr, text(60)) (attention, text(30))
    ZF_2_TO_10(attention, text(30)) (president, text(30)) (payment, text(40)) (paytype, integer(1))
    (payday, integer(3)) (idno, text(8)) (debtday, integer(2)) (credit, decimal(10, 0)) (usecredit, decimal(10, 0))
    (debt, decimal(14, 3)) (rem, memo) (initdebt, decimal(14, 3)) (discrate, decimal(10, 4)) (areano, text(10))
    (salesno, text(10)) (outside, integer(1)) (placeno, text(10)) (datadate, date) (kindno, text(10))
    (ctmkindno, integer(1)) (ectmname, text(50)) (abbrname, text(10)) ZF_1_TO_3(contact, text(20))
    ZF_1_TO_3(sendtel, text(20)) ZF_1_TO_4(addr, text(30)) (basevalue, decimal(10, 0)) (startdate, date)
    (curtype, text(3)) (tbkname, memo) (taccount, text(20)) (cur_p, text(3)) (prepay, decimal(14, 4)) (dts, text(12))
    (website, text(50)) (gradeno, text(10)) (markno, text(10)) (comeinno, text(10)) (okrate, decimal(14, 4))
    (countryno, text(10)) (seqno, text(4)) ZF_2_TO_10(atel, text(20)) ZF_2_TO_10(aemail, text(50))
    ZF_1_TO_5(udcname, text(20)) (tellist, memo) (paytrem, text(20)) (stopmk, integer()) (taxmark, integer()))

/// Sales representatives.
ZF_TABLE(sales, (salesno, text(10)) (salesname, text(10)))

/// The postal address tree: cities, districts, roads.
ZF_TABLE(addr,
    (serno, text(6)) (fatherno, text(6)) (name, text(16)) (areano, text(5)) (type, text(4)) (scoop, text(100)))

/// Goods. `quantity` is the stock over all warehouses.
ZF_TABLE(goods,
    (goodno, text(20)) (goodname, text(40)) (spec, text(40)) (quantity, decimal(13, 3)) (safeqty, decimal(13, 3))
    (stocks, text(15)) (listprice, decimal(14, 4)) (cur_c, text(3)) (cost, decimal(14, 4)) (cur_s, text(3))
    (unit, text(4)) (unitf, text(4)) (supno, text(10)) (kindno, text(10)) (initqty, decimal(13, 3))
    (pquan, decimal(10, 4)) (pquan1, decimal(10, 4)) (punit1, text(4)) (pquan2, decimal(10, 4)) (punit2, text(4))
    (desc1, memo) (desc2, memo) (lastout, date) (lastin, date) (rem, memo) (nw, decimal(8, 3)) (gw, decimal(8, 3))
    (gwunit, text(4)) (gweight, decimal(8, 3)) (meas, decimal(8, 3)) (photopath, text(50)) (discrate, decimal(10, 4))
    ZF_1_TO_5(listprice, decimal(14, 4)) (sgoodno, text(30)) (gbarcode, text(25)) (poday, integer(10))
    (poqty, decimal(13, 3)) (lowqty, decimal(13, 3)) (upqty, decimal(13, 3)) (lastpri, decimal(14, 4))
    (lastcost, decimal(14, 4)) (artcost, decimal(14, 4)) (mancost, decimal(14, 4)) (manucost, decimal(14, 4))
    (oemcost, decimal(14, 4)) (levelman, decimal(14, 4)) (levelmau, decimal(14, 4)) (leveloem, decimal(14, 4))
    (model, text(10)) (size1, text(10)) (mark1, text(10)) (cur_li, text(3)) (cur_lc, text(3))
    (totcost, decimal(14, 4)) (totlevel, decimal(14, 4)) (grate, decimal(10, 4)) (packing, text(40)) (dts, text(12))
    (datadate, date) (measunit, decimal(10, 4)) (scost, decimal(14, 4)) (pkqty, decimal(13, 4)) (stopmark, integer(1))
    (desc11, memo) (desc12, memo) (packing2, text(40)) ZF_1_TO_5(udcname, text(20)) (bmark, integer())
    (sgroupno, text(10)) (gitemno, text(20)) (line_no, decimal(5, 1)) (color, text(10)) (size, text(10))
    (colorno, text(10)))

/// Goods kinds.
ZF_TABLE(gkind, (kindno, text(10)) (line_no, text(2)))

/// Suppliers.
ZF_TABLE(sup,
    (supno, text(10)) (supname, text(50)) (shortname, text(10)) (tel1, text(20)) (tel2, text(20)) (fax1, text(20))
    (fax2, text(20)) (mobtel, text(20)) (email, text(50)) (addresss, text(50)) (addressc, text(50))
    (addressr, text(50)) (attention, text(20)) ZF_2_TO_4(attention, text(20)) (president, text(20))
    (payment, text(40)) (idno, text(8)) (credit, decimal(10, 0)) (debt, decimal(14, 3)) (rem, memo)
    (initdebt, decimal(14, 3)) (areano, text(10)) (salesno, text(10)) (paytype, integer(1)) (payday, integer(3))
    (debtday, integer(2)) (sterm, text(60)) (shipment, text(60)) (lcbank, text(200)) (ttbank, text(200))
    (mainprd, text(250)) (countryno, text(10)) (for1, text(200)) (esupname, text(50)) (abbrname, text(10))
    ZF_1_TO_4(addr, text(30)) (curtype, text(3)) (datadate, date) (dts, text(12)) (rem1, text(50)) (rem2, text(50))
    (prepay, decimal(14, 4)) ZF_1_TO_5(udcname, text(20)) (tellist, memo))

/// Stock per warehouse.
ZF_TABLE(dgoods, (stno, text(10)) (goodno, text(20)) (quantity, decimal(13, 3)))

/// Warehouses.
ZF_TABLE(stock, (stno, text(10)) (stname, text(20)))

/// Currencies.
ZF_TABLE(currency, (curtype, text(3)) (exrate, decimal(10, 4)) (datadate, date) (curname, text(10)))

/// Footer texts of sales slips.
ZF_TABLE(sig, (signo, text(2)) ZF_1_TO_8(line_, text(101)))

/// Phrases to pick into text fields.
ZF_TABLE(phrase, (phraseno, text(5)) (phrasename, text(40)))

/// Units.
ZF_TABLE(gunit, (line_no, decimal(5, 1)) (unit, text(4)))

/// `pquan2` of the sales unit `punit1` are `pquan1` of the stock unit.
ZF_TABLE(unitchg,
    (line_no, decimal(5, 1)) (punit1, text(4)) (unit, text(4)) (pquan1, decimal(10, 4)) (pquan2, decimal(10, 4)))

/// Users. `logid` holds the hash of the password.
ZF_TABLE(usermark,
    (logno, text(20)) (logname, text(20)) (logid, text(128)) (deptno, text(10)) ZF_2_TO_5(logname, text(20))
    (rem, text(120)) (address, text(40)) (tel, text(15)) (flono, text(2)) (costmark, integer(1))
    ZF_1_TO_3(umark, integer(1)) (telidno, text(10)) (salesno, text(10)))

/// A user's rights, a row for each function. `logid` stays blank.
ZF_TABLE(useritem,
    (logno, text(20)) (logid, text(20)) (funno, text(5)) (funname, text(30)) ZF_0_TO_9(ok, logical)
    (usright, text(10)) (menucol, integer(2)) (menurow, integer(2)) (rem, text(25)))

/// Size groups.
ZF_TABLE(sizegroup,
    (sgroupno, text(10)) ZF_1_TO_20(size, text(6)) (sizelist, text(140)) ZF_1_TO_14(rsize, text(6))
    ZF_1_TO_14(msize, text(6)))

/// Colours.
ZF_TABLE(scolor, (colorno, text(10)) (cspec, text(40)) (pkno, integer(10)))

/// The colours, ten to a row, for the colour picker.
ZF_TABLE(capcr10,
    (pkno, integer()) (capno1, text(20)) (capname1, text(60)) (capno2, text(20)) (capname2, text(60))
    (capno3, text(20)) (capname3, text(60)) (capno4, text(20)) (capname4, text(60)) (capno5, text(20))
    (capname5, text(60)) (capno6, text(20)) (capname6, text(60)) (capno7, text(20)) (capname7, text(60))
    (capno8, text(20)) (capname8, text(60)) (capno9, text(20)) (capname9, text(60)) (capno10, text(20))
    (capname10, text(60)) (capno11, text(10)) (capname11, text(60)) (capno12, text(10)) (capname12, text(60)))

/// Goods groups: the styles whose goods are colours by sizes.
ZF_TABLE(gitem,
    (gitemno, text(20)) (gname, text(60)) (datadate, date) (supno, text(10)) (unit, text(4)) (kindno, text(30))
    (size1, text(40)) (model, text(40)) (desc2, memo) ZF_1_TO_5(udcname, text(40)) (sgroupno, text(10))
    (discrate, decimal(10, 4)) (photopath, text(40)))

} // namespace zf
// clang-format on
