#pragma once

#include "schema/views.h"

namespace zf {

/// The fields that the headers of trade documents have under the same names. Records find them by name; for SQL take
/// the table's own, `table[head::amount]`.
namespace head {

using outp::accno;
using outp::addresss;
using outp::amount;
using outp::clsmark;
using outp::curtype;
using outp::discount;
using outp::exrate;
using outp::moneypay;
using outp::monthsec;
using outp::payment;
using outp::recpno;
using outp::remark;
using outp::salesno;
using outp::sendtype;
using outp::stno;
using outp::tamount;
using outp::tax;
using outp::tax2;
using outp::taxmark;
using outp::taxrate;
using outp::tradeno;
using outp::unpay;

} // namespace head

/// The same for their lines.
namespace line {

using opitem::cost;
using opitem::discrate;
using opitem::goodno;
using opitem::line_no;
using opitem::pqty1;
using opitem::pqty2;
using opitem::pqty4;
using opitem::pquan1;
using opitem::pquan2;
using opitem::punit1;
using opitem::punit2;
using opitem::rem;
using opitem::saleprice;
using opitem::saleprice2;
using opitem::taxamt;
using opitem::taxrate;
using opitem::tcolor;
using opitem::tgitemno;
using opitem::tradeqty;
using opitem::tsize;
using opitem::unit;

} // namespace line

} // namespace zf
