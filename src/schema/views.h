/*
 * Names the ways to read and edit the tables, as compile-time constants. A view other than a
 * buffer pairs a table with the columns that it is sought, linked or sorted by. A document and its
 * lines are two views: the detail view is linked by the document's key, such as `tradeno`, and
 * usually takes a further column to order the lines. Columns are C++ names that the compiler
 * checks, but the `where` filters are SQL text, so renaming a column used there means editing the
 * string by hand.
 */
#pragma once

#include "schema/tables.h"

/// The names end in _v (edited), _uv (a whole master), _sv (sought from a key on), _cv (a copy) or _tv (a buffer).
namespace zf::views {

// Sales and stock
inline constexpr View addr_sv = View::seek("addr_sv", addr::table, addr::serno);
inline constexpr View ctm_sv = View::seek("ctm_sv", ctm::table, ctm::ctmno);
inline constexpr View sales_sv = View::seek("sales_sv", sales::table, sales::salesno);
inline constexpr View goods_sv = View::seek("goods_sv", goods::table, goods::goodno);
inline constexpr View sup_sv = View::seek("sup_sv", sup::table, sup::supno);
inline constexpr View stock_v = View::updatable("stock_v", stock::table, stock::stno);
inline constexpr View cur_v = View::updatable("cur_v", currency::table, currency::curtype);
inline constexpr View sig_sv = View::seek("sig_sv", sig::table, sig::signo);
inline constexpr View quot_v = View::updatable("quot_v", quot::table, quot::quotno);
// `line_no` has one decimal place, so a line numbered 2.5 sorts between 2 and 3 without
// renumbering the rest.
inline constexpr View qitem_v = View::detail("qitem_v", qitem::table, qitem::quotno, qitem::line_no);
// `quot` holds only the customer's number, so the name comes from `ctm` through `ctmno`. A view
// joined like this needs that column in its own table.
inline constexpr View quot_sv = View::seek("quot_sv", quot::table, quot::quotno).joining(ctm::ctmname, ctm::ctmno);
inline constexpr View outp_v = View::updatable("outp_v", outp::table, outp::tradeno);
inline constexpr View opitem_v = View::detail("opitem_v", opitem::table, opitem::tradeno, opitem::line_no);
inline constexpr View phrase_v = View::updatable("phrase_v", phrase::table, phrase::phrasename);
inline constexpr View phrase_sv = View::copy("phrase_sv", phrase::table, phrase::phrasename);
// `line_no` is text here, not a number as in `gunit`, so '10' sorts before '9', while '09' sorts
// before '10'. `kind_cv` uses the same order.
inline constexpr View gkind_v = View::updatable("gkind_v", gkind::table, gkind::line_no);
inline constexpr View outpback_v = View::updatable("outpback_v", outback::table, outback::tradeno);
inline constexpr View outpback_sv =
    View::seek("outpback_sv", outback::table, outback::tradeno).joining(ctm::ctmname, ctm::ctmno);
inline constexpr View cashin_v = View::updatable("cashin_v", cashin::table, cashin::cashino);
// `cashtra` has no line number, so the slips of a receipt are ordered by their `tradeno`.
inline constexpr View cashtra_v = View::detail("cashtra_v", cashtra::table, cashtra::cashino, cashtra::tradeno);
inline constexpr View cashtrb_v = View::detail("cashtrb_v", cashtrb::table, cashtrb::cashino, cashtrb::tradeno);
inline constexpr View cashin_sv =
    View::seek("cashin_sv", cashin::table, cashin::cashino).joining(ctm::ctmname, ctm::ctmno);
inline constexpr View prepo_v = View::updatable("prepo_v", prepo::table, prepo::prepono);
// No order column is given, and `poitem` has no `line_no` to give, so the view itself states no
// sequence for the lines of a requisition.
inline constexpr View poitem_v = View::detail("poitem_v", poitem::table, poitem::prepono);
inline constexpr View prepo_sv = View::seek("prepo_sv", prepo::table, prepo::prepono).joining(sup::supname, sup::supno);
inline constexpr View inp_v = View::updatable("inp_v", inp::table, inp::tradeno);
inline constexpr View ipitem_v = View::detail("ipitem_v", ipitem::table, ipitem::tradeno, ipitem::line_no);
inline constexpr View inp_sv = View::seek("inp_sv", inp::table, inp::tradeno).joining(sup::supname, sup::supno);
inline constexpr View inpback_v = View::updatable("inpback_v", inpback::table, inpback::tradeno);
inline constexpr View ibitem_v = View::detail("ibitem_v", ibitem::table, ibitem::tradeno, ibitem::line_no);
inline constexpr View inpback_sv =
    View::seek("inpback_sv", inpback::table, inpback::tradeno).joining(sup::supname, sup::supno);
inline constexpr View cashout_v = View::updatable("cashout_v", cashout::table, cashout::cashino);
inline constexpr View cashotra_v = View::detail("cashotra_v", cashotra::table, cashotra::cashino, cashotra::tradeno);
inline constexpr View cashotrb_v = View::detail("cashotrb_v", cashotrb::table, cashotrb::cashino, cashotrb::tradeno);
inline constexpr View cashout_sv =
    View::seek("cashout_sv", cashout::table, cashout::cashino).joining(sup::supname, sup::supno);
// The whole goods master by `goodno`. `goods_v` edits the same table as the lines of one goods
// group, so a change to the columns of `goods` touches both.
inline constexpr View goods_uv = View::updatable("goods_uv", goods::table, goods::goodno);
inline constexpr View gunit_v = View::updatable("gunit_v", gunit::table, gunit::line_no);
inline constexpr View unitchg_v = View::updatable("unitchg_v", unitchg::table, unitchg::line_no);
inline constexpr View gunit_sv = View::seek("gunit_sv", gunit::table, gunit::unit).carrying(gunit::unit);
inline constexpr View useritem_v = View::detail("useritem_v", useritem::table, useritem::logno, useritem::funno);
// Carries just the login and the name. The password hash in `logid` is thus left out here, while
// `usermark_v` sets no such limit.
inline constexpr View usermark_sv =
    View::seek("usermark_sv", usermark::table, usermark::logno).carrying({usermark::logno, usermark::logname});
inline constexpr View usermark_v = View::updatable("usermark_v", usermark::table, usermark::logno);
inline constexpr View sales_v = View::updatable("sales_v", sales::table, sales::salesno);
inline constexpr View ctm_uv = View::updatable("ctm_uv", ctm::table, ctm::ctmno);
inline constexpr View stock_sv = View::seek("stock_sv", stock::table, stock::stno);
inline constexpr View obitem_v = View::detail("obitem_v", obitem::table, obitem::tradeno, obitem::line_no);
inline constexpr View sgoods_v = View::updatable("sgoods_v", sgoods::table, sgoods::tradeno);
inline constexpr View sgoods_sv = View::seek("sgoods_sv", sgoods::table, sgoods::tradeno);
// Count lines have `pkno` in place of `line_no`. The link is the count's `tradeno`, since the same
// `goodno` and `stno` can turn up in several counts.
inline constexpr View sgitem_v = View::detail("sgitem_v", sgitem::table, sgitem::tradeno, sgitem::pkno);
inline constexpr View sizegroup_v = View::updatable("sizegroup_v", sizegroup::table, sizegroup::sgroupno);
inline constexpr View sizegroup_sv = View::seek("sizegroup_sv", sizegroup::table, sizegroup::sgroupno);
inline constexpr View color_v = View::updatable("color_v", scolor::table, scolor::colorno);
inline constexpr View ct_capcr10_v = View::updatable("ct_capcr10_v", capcr10::table, capcr10::capno1);
inline constexpr View ct_capcr10_sv = View::copy("ct_capcr10_sv", capcr10::table, capcr10::capno1);
inline constexpr View gitem_sv = View::seek("gitem_sv", gitem::table, gitem::gitemno);
inline constexpr View gitem_v = View::updatable("gitem_v", gitem::table, gitem::gitemno);
// Linked by `gitemno`, so the lines are the goods of one group. The filter leaves out goods that
// belong to no group, which a blank link value would otherwise gather. A null `gitemno` fails it
// too, since an SQL comparison with null is not true.
inline constexpr View goods_v =
    View::detail("goods_v", goods::table, goods::gitemno, goods::line_no).where("gitemno <> ''");
inline constexpr View kind_cv = View::copy("kind_cv", gkind::table, gkind::line_no);
inline constexpr View color_sv = View::seek("color_sv", scolor::table, scolor::colorno);
// Rows that share a `schno` are told apart by `line_no`, so the order names both; `schno` alone
// would leave their sequence open.
inline constexpr View possch_sv =
    View::seek("possch_sv", possch::table, possch::schno).orderedBy({possch::schno, possch::line_no});
inline constexpr View possch_v =
    View::updatable("possch_v", possch::table, possch::schno).orderedBy({possch::schno, possch::line_no});
inline constexpr View badrecp_sv = View::seek("badrecp_sv", badrecp::table, badrecp::recpno);
// Buffers take neither key nor order, just a table, so a column added to `cashin` belongs to this
// view as well.
inline constexpr View cashin_tv = View::buffer("cashin_tv", cashin::table);
inline constexpr View cashtra_tv = View::buffer("cashtra_tv", cashtra::table);
inline constexpr View opitem_tv = View::buffer("opitem_tv", opitem::table);
inline constexpr View outp_sv = View::seek("outp_sv", outp::table, outp::tradeno).joining(ctm::ctmname, ctm::ctmno);

// General ledger
inline constexpr View acc_sv = View::seek("acc_sv", acc::table, acc::accno);
inline constexpr View acc_v = View::updatable("acc_v", acc::table, acc::accno);
// Voucher lines, linked to `acc_v` by `accno`. `cacitem_v` and `hacitem_v` follow the same pattern
// for `cashacc` and `hacc`, so a change to how voucher lines are ordered concerns all three.
inline constexpr View accitem_v = View::detail("accitem_v", acitem::table, acitem::accno, acitem::line_no);
inline constexpr View items_sv = View::seek("items_sv", items::table, items::itemno);
// A copy in spite of its `_v` ending, so it is not the view to edit accounts through.
inline constexpr View items_v = View::copy("items_v", items::table, items::itemno);
inline constexpr View totst_v = View::updatable("totst_v", totst::table, totst::datadate);
// SQL counts from 1, so the test looks at characters 6 to 8 of the account number. '11010000' has
// '000' there and is listed; '11010002' has '002' and is not. A number shorter than eight
// characters cannot match, as fewer than three are left from the sixth on.
inline constexpr View items1_sv =
    View::seek("items1_sv", items::table, items::itemno).where("substr(itemno, 6, 3) = '000'");
inline constexpr View kind_sv = View::seek("kind_sv", kind::table, kind::kindno);
inline constexpr View cashacc_v = View::updatable("cashacc_v", cashacc::table, cashacc::accno);
inline constexpr View cashacc_sv = View::seek("cashacc_sv", cashacc::table, cashacc::accno);
inline constexpr View cacitem_v = View::detail("cacitem_v", cacitem::table, cacitem::accno, cacitem::line_no);
inline constexpr View hacc_sv = View::seek("hacc_sv", hacc::table, hacc::accno);
inline constexpr View hacc_v = View::updatable("hacc_v", hacc::table, hacc::accno);
inline constexpr View hacitem_v = View::detail("hacitem_v", hacitem::table, hacitem::accno, hacitem::line_no);

// Posting
inline constexpr View ctmitem_v = View::updatable("ctmitem_v", ctmitem::table, ctmitem::ctmno);
inline constexpr View supitem_v = View::updatable("supitem_v", supitem::table, supitem::supno);
inline constexpr View model_v = View::updatable("model_v", model::table, model::modelno);
inline constexpr View modeli_v = View::detail("modeli_v", modeli::table, modeli::modelno, modeli::line_no);
inline constexpr View model_sv = View::seek("model_sv", model::table, model::modelno);
inline constexpr View cashiac1_v = View::detail("cashiac1_v", cashiac1::table, cashiac1::tranno, cashiac1::cashino);
// A batch can hold lines of several vouchers, and `line_no` alone would mix them: A1, B1, A2, B2.
// With `accno` first they come as A1, A2, B1, B2. The other five kinds of batch sort their lines
// the same way.
inline constexpr View cashiac2_v =
    View::detail("cashiac2_v", cashiac2::table, cashiac2::tranno, {cashiac2::accno, cashiac2::line_no});
inline constexpr View cashiacc_v = View::updatable("cashiacc_v", cashiacc::table, cashiacc::tranno);
inline constexpr View cashiacc_sv = View::seek("cashiacc_sv", cashiacc::table, cashiacc::tranno);
inline constexpr View cashoac1_v = View::detail("cashoac1_v", cashoac1::table, cashoac1::tranno, cashoac1::cashino);
inline constexpr View cashoac2_v =
    View::detail("cashoac2_v", cashoac2::table, cashoac2::tranno, {cashoac2::accno, cashoac2::line_no});
inline constexpr View cashoacc_v = View::updatable("cashoacc_v", cashoacc::table, cashoacc::tranno);
inline constexpr View cashoacc_sv = View::seek("cashoacc_sv", cashoacc::table, cashoacc::tranno);
inline constexpr View inpacc_v = View::updatable("inpacc_v", inpacc::table, inpacc::tranno);
inline constexpr View inpacc_sv = View::seek("inpacc_sv", inpacc::table, inpacc::tranno);
inline constexpr View inpacc1_v = View::detail("inpacc1_v", inpacc1::table, inpacc1::tranno, inpacc1::tradeno);
inline constexpr View inpacc2_v =
    View::detail("inpacc2_v", inpacc2::table, inpacc2::tranno, {inpacc2::accno, inpacc2::line_no});
inline constexpr View inpbacc_v = View::updatable("inpbacc_v", inpbacc::table, inpbacc::tranno);
inline constexpr View inpbacc_sv = View::seek("inpbacc_sv", inpbacc::table, inpbacc::tranno);
inline constexpr View inpbacc1_v = View::detail("inpbacc1_v", inpbacc1::table, inpbacc1::tranno, inpbacc1::tradeno);
inline constexpr View inpbacc2_v =
    View::detail("inpbacc2_v", inpbacc2::table, inpbacc2::tranno, {inpbacc2::accno, inpbacc2::line_no});
inline constexpr View outbacc_v = View::updatable("outbacc_v", outbacc::table, outbacc::tranno);
// Built with `prefix`, while the lookups of the other five kinds of batch use `seek`, so code that
// handles all six alike must allow for a different search.
inline constexpr View outbacc_sv = View::prefix("outbacc_sv", outbacc::table, outbacc::tranno);
inline constexpr View outbacc1_v = View::detail("outbacc1_v", outbacc1::table, outbacc1::tranno, outbacc1::tradeno);
inline constexpr View outbacc2_v =
    View::detail("outbacc2_v", outbacc2::table, outbacc2::tranno, {outbacc2::accno, outbacc2::line_no});
inline constexpr View outpacc_v = View::updatable("outpacc_v", outpacc::table, outpacc::tranno);
inline constexpr View outpacc_sv = View::seek("outpacc_sv", outpacc::table, outpacc::tranno);
inline constexpr View outpacc1_v = View::detail("outpacc1_v", outpacc1::table, outpacc1::tranno, outpacc1::tradeno);
inline constexpr View outpacc2_v =
    View::detail("outpacc2_v", outpacc2::table, outpacc2::tranno, {outpacc2::accno, outpacc2::line_no});

// Customer service
inline constexpr View svevent_sv = View::seek("svevent_sv", svevent::table, svevent::tradeno);
// A copy, unlike the `_tv` views for sales, which are buffers. Messages with `clsmark` 1 are left
// out, and so are those with a null mark, so an open message needs another number there, such as
// 0, to be listed. `tradetime` is text: within a day '9:05' sorts after '10:00' unless the hours
// are padded.
inline constexpr View svevent_tv =
    View::copy("svevent_tv", svevent::table, {svevent::tradedate, svevent::tradetime}).where("clsmark <> 1");
inline constexpr View wkmsg_sv = View::seek("wkmsg_sv", wkmsg::table, wkmsg::tradeno);
// The same rule for to-do items, by `okmark`: 0 is listed, 1 and null are not.
inline constexpr View wkmsg_tv =
    View::copy("wkmsg_tv", wkmsg::table, {wkmsg::tradedate, wkmsg::tradetime}).where("okmark <> 1");

// Consignment
inline constexpr View cabinet_v = View::updatable("cabinet_v", cabinet::table, cabinet::cabino);
inline constexpr View cabitem_v = View::detail("cabitem_v", cabitem::table, cabitem::cabino, cabitem::line_no);
inline constexpr View cabitembl_v =
    View::detail("cabitembl_v", cabitembl::table, cabitembl::cabino, cabitembl::line_no);
inline constexpr View upob_v = View::updatable("upob_v", upob::table, upob::upno);
inline constexpr View upitem_v = View::detail("upitem_v", upitem::table, upitem::upno, upitem::line_no);
inline constexpr View upoi_v = View::updatable("upoi_v", upoi::table, upoi::upno);
inline constexpr View upoitem_v = View::detail("upoitem_v", upoitem::table, upoitem::upno, upoitem::line_no);
inline constexpr View cabinet_sv = View::seek("cabinet_sv", cabinet::table, cabinet::cabino);
inline constexpr View upob_sv = View::seek("upob_sv", upob::table, upob::upno);
inline constexpr View upoi_sv = View::seek("upoi_sv", upoi::table, upoi::upno);
// Ordered by `pkno` within `upno`, whereas `upoitem_v` goes by `line_no`, so the same lines can
// come in another sequence here.
inline constexpr View upoitem_sv =
    View::seek("upoitem_sv", upoitem::table, upoitem::upno).orderedBy({upoitem::upno, upoitem::pkno});
// Has the same table, key and order as `upoitem_sv` and differs only in name, so a change to one
// normally concerns the other.
inline constexpr View upoitem_sv2 =
    View::seek("upoitem_sv2", upoitem::table, upoitem::upno).orderedBy({upoitem::upno, upoitem::pkno});

} // namespace zf::views
