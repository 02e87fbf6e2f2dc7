/*
 * Declares the tables behind posting: for each kind of document a batch row, the documents it
 * covers and the voucher lines. The macros hold the column lists that the kinds share, and a table
 * can append its own columns after the call. `tranno` ties a batch to its documents and lines, and
 * a line also names its document, so it can be traced back. The remaining tables map customers and
 * suppliers to accounts, hold the entry templates and keep the last numbers.
 */
#pragma once

#include "schema/declare.h"

// clang-format off
namespace zf {

// Each of the six kinds of posting has its batches, their documents (1) and their voucher lines (2).

#define ZF_BATCH(party) \
    (tranno, text(10)) (datadate, date) (bdate, date) (edate, date) (party, text(10)) (salesno, text(10)) \
    (modelno, text(5)) (trantype, integer(1)) (tpricea, decimal(14, 2)) (tpriceb, decimal(14, 2))

// Passes `party` on, so it becomes the `ctmno` or `supno` column of the batch. The totals have two
// decimals while the posted documents have four: 10.1250 has no exact place in `amountt`.
#define ZF_DOCUMENT_BATCH(party) \
    ZF_BATCH(party) (amountt, decimal(14, 2)) (taxt, decimal(14, 2)) (tamountt, decimal(14, 2)) \
    (exrate, decimal(10, 4)) (curtype, text(3))

#define ZF_WRITE_OFF_BATCH(party) \
    ZF_BATCH(party) (cashtot, decimal(14, 2)) (checktot, decimal(14, 2)) (distot, decimal(14, 2)) (monthsec, text(10)) \
    (paytot, decimal(14, 2)) (curtype, text(3)) (exrate, decimal(10, 4))

#define ZF_POSTED_DOCUMENT(party) \
    (tranno, text(10)) (party, text(10)) (tradeno, text(10)) (tranmark, logical) (accno, text(10)) (tradedate, date) \
    (taxmark, integer(1)) (amount, decimal(14, 4)) (tax, decimal(14, 4)) (tamount, decimal(14, 4)) \
    (exrate, decimal(10, 4)) (curtype, text(3))

// `more` is spliced in before `totpay` and must be a run of whole (name, type) pairs without
// commas between them, or empty. Receipts pass eight extra columns; payments pass nothing but keep
// the comma, which holds the argument count at two.
#define ZF_POSTED_WRITE_OFF(party, more) \
    (tranno, text(10)) (party, text(10)) (cashino, text(10)) (tranmark, logical) (accno, text(10)) (datadate, date) \
    (checkpay, decimal(14, 2)) (cashpay, decimal(14, 2)) (dispay, decimal(14, 2)) (prepay, decimal(14, 2)) \
    (backpay, decimal(14, 2)) more (totpay, decimal(14, 2)) (monthsec, text(10)) (curtype, text(3)) \
    (exrate, decimal(10, 4))

// `document` becomes the column that names the source: `tradeno` for slips, purchases and returns,
// `cashino` for receipts and payments. `memo` is a column name here, not the type used in other
// tables.
#define ZF_POSTED_LINE(document, party) \
    (tranno, text(10)) (document, text(10)) (accno, text(10)) (accdate, date) (line_no, integer(5)) (itemno, text(8)) \
    (memo, text(50)) (pricea, decimal(14, 2)) (priceb, decimal(14, 2)) (salesno, text(10)) (deptno, text(2)) \
    (caseno, text(10)) (party, text(10))

// Child tables add 1 and 2 to the batch name, but those for receipts and payments drop a letter:
// `cashiacc` has `cashiac1` and `cashiac2`.
ZF_TABLE(outpacc, ZF_DOCUMENT_BATCH(ctmno))
ZF_TABLE(outpacc1, ZF_POSTED_DOCUMENT(ctmno) (tfreight, decimal(14, 4)) (distamo, decimal(14, 4)))
ZF_TABLE(outpacc2, ZF_POSTED_LINE(tradeno, ctmno) (titleno, text(10)))

ZF_TABLE(outbacc, ZF_DOCUMENT_BATCH(ctmno))
ZF_TABLE(outbacc1, ZF_POSTED_DOCUMENT(ctmno))
ZF_TABLE(outbacc2, ZF_POSTED_LINE(tradeno, ctmno) (titleno, text(10)))

ZF_TABLE(inpacc, ZF_DOCUMENT_BATCH(supno))
ZF_TABLE(inpacc1, ZF_POSTED_DOCUMENT(supno))
ZF_TABLE(inpacc2, ZF_POSTED_LINE(tradeno, supno) (titleno, text(10)))

ZF_TABLE(inpbacc, ZF_DOCUMENT_BATCH(supno))
ZF_TABLE(inpbacc1, ZF_POSTED_DOCUMENT(supno))
ZF_TABLE(inpbacc2, ZF_POSTED_LINE(tradeno, supno) (titleno, text(10)))

ZF_TABLE(cashiacc, ZF_WRITE_OFF_BATCH(ctmno))
ZF_TABLE(cashiac1, ZF_POSTED_WRITE_OFF(ctmno,
    (workcost, decimal(14, 2)) (postpay, decimal(14, 2)) (postcost, decimal(14, 2)) (cashdisc, decimal(14, 2))
    (outpdisc, decimal(14, 2)) (badcost, decimal(14, 2)) (spread, decimal(14, 2)) (rdiscrate, decimal(14, 2))))
ZF_TABLE(cashiac2, ZF_POSTED_LINE(cashino, ctmno) (monthsec, text(10)) (titleno, text(10)))

ZF_TABLE(cashoacc, ZF_WRITE_OFF_BATCH(supno))
ZF_TABLE(cashoac1, ZF_POSTED_WRITE_OFF(supno, ))
ZF_TABLE(cashoac2, ZF_POSTED_LINE(cashino, supno) (monthsec, text(10)) (titleno, text(10)))

/// A customer's accounts.
ZF_TABLE(ctmitem, (ctmno, text(10)) (itemno1, text(8)) (itemno2, text(8)))

/// A supplier's accounts.
ZF_TABLE(supitem, (supno, text(10)) (itemno1, text(8)) (itemno2, text(8)))

/// The amounts that a template line can name.
ZF_TABLE(dbsource, (dbno, integer(2)) (sname, text(20)))

/// Entry templates.
ZF_TABLE(model, (modelno, text(5)) (mname, text(40)))

/// Template lines.
ZF_TABLE(modeli,
    (modelno, text(5)) (line_no, integer(5)) (itemno, text(8)) (dbno1, integer(2)) (dbno2, integer(2))
    (smark, logical) (remark, text(10)))

/// One row: the last template and batch numbers.
ZF_TABLE(tseqno,
    (modelno, text(5)) (outpseqno, text(10)) (outbseqno, text(10)) (inpseqno, text(10)) (inpbseqno, text(10))
    (cashiseqno, text(10)) (cashoseqno, text(10)) (chkiseqno, text(10)) (chkoseqno, text(10)) (preoseqno, text(10))
    (preiseqno, text(10)) (chkgseqno, text(10)))

} // namespace zf
// clang-format on
