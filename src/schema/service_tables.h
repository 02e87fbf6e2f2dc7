#pragma once

#include "schema/declare.h"

// clang-format off
namespace zf {

/// Message records.
ZF_TABLE(svevent,
    (tradeno, text(10)) (tradedate, date) (tradetime, text(20)) (gsno, text(25)) (ctmno, text(10)) (csno, text(10))
    (goodno, text(20)) (ctmname, text(50)) (attention, text(30)) (tel, text(20)) (fax, text(20)) (address, text(60))
    (email, text(50)) (askmemo, memo) (whyno, text(10)) (kindno, text(10)) (svtype, integer(1)) (wksos, memo)
    (wkhour, decimal(10, 0)) (qsaleprice, decimal(14, 4)) (qdatadate, date) (saleprice, decimal(14, 4))
    (clsdate, date) (clsmark, integer(1)) (salesno, text(10)) (crdno, text(20)) (nowuse, decimal(14, 4))
    (quottext, memo) (agentno, text(10)) (agedate, date) (agetext, memo) (ctmkind, text(10)) (nctmname, text(50))
    (natten, text(30)) (naddr, text(60)) (natel, text(20)) (nafax, text(20)) (nemail, text(50)) (newtext, memo)
    (psalesno, text(10)) (saletext, memo) (saledate, date) (remark, memo) (datatype, text(20)) (tsalesno, text(10))
    (clsdata, text(40)) (goodname, text(40)) (sdatadate, date) (rdate, date) (datatime, text(15)) (impmark, integer())
    (applyno, text(25)) (svokdate, date) (oktime, text(15)) ZF_1_TO_9(ck0, integer()) ZF_0_TO_9(ck1, integer())
    ZF_0_TO_9(ck2, integer()) ZF_0_TO_9(ck3, integer()) (ck40, integer()) (ck41, integer()) (ck42, integer())
    ZF_1_TO_4(note, text(30)) (note5, text(150)) (fixtime, decimal(10, 1)) (supno, text(10)))

/// To-do items.
ZF_TABLE(wkmsg,
    (tradeno, text(20)) (kindno, text(30)) (tradedate, date) (tradetime, text(15)) (wksub, text(120)) (wkmemo, memo)
    (ntflister, memo) (keepmemo, memo) (okmemo, memo) (tsalesno, text(10)) (salesno, text(10)) (chsalesno, text(10))
    (pshipdate, date) (pshiptime, text(15)) (impmark, integer()) (rcdate, date) (rctime, text(15)) (msgtype, text(30))
    (okmark, integer()) (okdate, date) (oktime, text(15)) (wkhour, decimal(10, 2)))

/// One row: the last serial numbers.
ZF_TABLE(crseqno, (sveventno, text(10)) (wkmsgno, text(10)))

ZF_NUMBER_TABLE(sveseqno)
ZF_NUMBER_TABLE(crwkseqno)

} // namespace zf
// clang-format on
