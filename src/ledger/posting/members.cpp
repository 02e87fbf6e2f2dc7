#include "ledger/posting/members.h"

#include "core/big5.h"
#include "master/lookups.h"
#include "schema/tables.h"

namespace zf::ledger::posting {
namespace {

namespace row = outpacc1;
namespace head = outpacc;

/// Ten places with four decimals, as the memos write a rate.
QString rateText(Decimal rate)
{
    return rate.toString(4).rightJustified(10);
}

// The memos, byte for byte as each member has always written them.

/// Name part, "-" and the number; in grouping 1 the invoice number after another "-".
QString documentMemo(const MemoParts& parts)
{
    const QString memo = parts.name + "-" + parts.number.trimmed();
    return parts.grouping == Grouping::PerDocument && !parts.invoice.isEmpty() ? memo + "-" + parts.invoice : memo;
}

/// A return's number keeps the width it is stored in.
QString returnMemo(const MemoParts& parts)
{
    return parts.grouping == Grouping::PerDocument ? parts.name + "-" + big5::padRight(parts.number, 10)
                                                   : documentMemo(parts);
}

/// Whether a write-off's memo in a group per party and month keeps the remark at its whole width.
enum class GroupRemark { Trimmed, WholeWidth };

/// A write-off's memo begins with the template line's remark, trimmed.
QString writeOffMemo(const MemoParts& parts, GroupRemark groupRemark)
{
    switch (parts.grouping) {
    case Grouping::PerDocument: {
        const QString memo = parts.remark.trimmed() + parts.name + parts.month + "-" + big5::padRight(parts.number, 10);
        if (!parts.converted)
            return memo;
        return memo + " " + parts.converted->first + " " + rateText(parts.converted->second);
    }
    case Grouping::All: return parts.remark.trimmed() + parts.name + "-" + parts.number;
    case Grouping::PerParty: {
        const QString remark =
            groupRemark == GroupRemark::WholeWidth ? big5::padRight(parts.remark, 10) : parts.remark.trimmed();
        return remark + parts.name + parts.month + "-" + parts.number;
    }
    }
    return {};
}

const std::vector<Field> documentCopied{row::taxmark, row::amount, row::tax, row::tamount, row::exrate, row::curtype};
const std::vector<TotalPart> documentParts{{row::amount}, {row::tax}};
const std::vector<AmountSource> documentSources{{1, row::amount}, {2, row::tax}, {3, row::tamount}};
const std::vector<std::pair<DecimalField, DecimalField>> documentTotals{
    {row::amount, head::amountt}, {row::tax, head::taxt}, {row::tamount, head::tamountt}};

namespace paid = cashiac1;
const std::vector<Field> writeOffCopied{paid::monthsec, paid::cashpay, paid::checkpay, paid::dispay, paid::prepay,
                                        paid::backpay,  paid::totpay,  paid::curtype,  paid::exrate};
const std::vector<TotalPart> writeOffParts{
    {paid::cashpay}, {paid::checkpay}, {paid::dispay}, {paid::prepay}, {paid::backpay}};
const std::vector<std::pair<DecimalField, DecimalField>> writeOffTotals{{paid::cashpay, cashiacc::cashtot},
                                                                        {paid::checkpay, cashiacc::checktot},
                                                                        {paid::dispay, cashiacc::distot},
                                                                        {paid::totpay, cashiacc::paytot}};

/// The sources of a write-off; the prepayment's number differs between receipts and payments.
std::vector<AmountSource> writeOffSources(int prepayment)
{
    return {{3, paid::totpay},
            {4, paid::cashpay},
            {5, paid::checkpay},
            {6, paid::dispay},
            {7, paid::backpay},
            {prepayment, paid::prepay},
            {21, paid::totpay, paid::cashpay}};
}

} // namespace

const PartyAccounts& customerAccounts()
{
    static const PartyAccounts accounts{.party = customers(),
                                        .lookup = lookups::customer,
                                        .accountsKey = ctmitem::ctmno,
                                        .account1 = ctmitem::itemno1,
                                        .account2 = ctmitem::itemno2,
                                        .voucher = acc::ctmno};
    return accounts;
}

const PartyAccounts& supplierAccounts()
{
    static const PartyAccounts accounts{.party = suppliers(),
                                        .lookup = lookups::supplier,
                                        .accountsKey = supitem::supno,
                                        .account1 = supitem::itemno1,
                                        .account2 = supitem::itemno2,
                                        .voucher = acc::supno};
    return accounts;
}

const Member& salesMember()
{
    static const Member member{
        .caption = "銷貨資料轉帳管理系統",
        .header = &outpacc::table,
        .documents = &outpacc1::table,
        .lines = &outpacc2::table,
        .counter = tseqno::outpseqno,
        .batchKey = outpacc::tranno,
        .head = "A",
        .stored = &outp::table,
        .documentKey = outp::tradeno,
        .documentDate = outp::tradedate,
        .documentParty = outp::ctmno,
        .documentVoucher = outp::accno,
        .invoice = outp::recpno,
        .number = outpacc1::tradeno,
        .date = outpacc1::tradedate,
        .party = outpacc1::ctmno,
        .parties = &customerAccounts(),
        .copied = documentCopied,
        .includedTax = param::postIncludedTax,
        .taxGoods = TaxGoods{.on = param::outputTaxFromGoods,
                             .code = param::outputTaxGoods,
                             .lines = &opitem::table,
                             .document = opitem::tradeno,
                             .goods = opitem::goodno,
                             .quantity = opitem::tradeqty,
                             .price = opitem::saleprice},
        .tickedTotals = documentTotals,
        .total = outpacc1::tamount,
        // A merged customer's freight and discount are those of its first slip.
        .parts = {{outpacc1::amount}, {outpacc1::tax}, {outpacc1::tfreight, 1, true}, {outpacc1::distamo, -1, true}},
        .sources = {{1, outpacc1::amount},
                    {2, outpacc1::tax},
                    {3, outpacc1::tamount},
                    {6, outpacc1::distamo},
                    {10, outpacc1::tfreight}},
        .memo =
            [](const MemoParts& parts) {
                const QString memo = documentMemo(parts);
                if (!parts.converted)
                    return memo;
                return "  " + memo + parts.converted->first + " " + rateText(parts.converted->second).trimmed();
            },
        .defaultTemplate = "01",
        .voucherSource = "銷貨轉帳",
        .documentName = "銷貨單",
    };
    return member;
}

const Member& salesReturnMember()
{
    static const Member member{
        .caption = "銷貨退回資料轉帳管理系統",
        .header = &outbacc::table,
        .documents = &outbacc1::table,
        .lines = &outbacc2::table,
        .counter = tseqno::outbseqno,
        .batchKey = outbacc::tranno,
        .head = "B",
        .stored = &outback::table,
        .documentKey = outback::tradeno,
        .documentDate = outback::tradedate,
        .documentParty = outback::ctmno,
        .documentVoucher = outback::accno,
        .number = outbacc1::tradeno,
        .date = outbacc1::tradedate,
        .party = outbacc1::ctmno,
        .parties = &customerAccounts(),
        .copied = documentCopied,
        .includedTax = param::postIncludedTax,
        .taxGoods = TaxGoods{.on = param::outputTaxFromGoods,
                             .code = param::outputTaxGoods,
                             .lines = &obitem::table,
                             .document = obitem::tradeno,
                             .goods = obitem::goodno,
                             .quantity = obitem::tradeqty,
                             .price = obitem::saleprice},
        .tickedTotals = documentTotals,
        .total = outbacc1::tamount,
        .parts = documentParts,
        .sources = documentSources,
        .memo =
            [](const MemoParts& parts) {
                const QString memo = returnMemo(parts);
                if (!parts.converted)
                    return memo;
                return memo + parts.converted->first + "  " + rateText(parts.converted->second);
            },
        .defaultTemplate = "04",
        .voucherSource = "銷退轉帳",
        .documentName = "銷退單",
    };
    return member;
}

const Member& receiptMember()
{
    static const Member member{
        .caption = "應收沖帳資料轉帳管理系統",
        .header = &cashiacc::table,
        .documents = &cashiac1::table,
        .lines = &cashiac2::table,
        .counter = tseqno::cashiseqno,
        .batchKey = cashiacc::tranno,
        .head = "E",
        .stored = &cashin::table,
        .documentKey = cashin::cashino,
        .documentDate = cashin::datadate,
        .documentParty = cashin::ctmno,
        .documentVoucher = cashin::accno,
        .documentMonth = cashin::monthsec,
        .number = cashiac1::cashino,
        .date = cashiac1::datadate,
        .party = cashiac1::ctmno,
        .parties = &customerAccounts(),
        .month = cashiac1::monthsec,
        .copied = writeOffCopied,
        .tickedTotals = writeOffTotals,
        .total = cashiac1::totpay,
        .parts = writeOffParts,
        .sources = writeOffSources(8),
        .memo = [](const MemoParts& parts) { return writeOffMemo(parts, GroupRemark::WholeWidth); },
        .defaultTemplate = "05",
        .voucherSource = "收沖轉帳",
        .documentName = "沖帳單",
    };
    return member;
}

const Member& purchaseMember()
{
    static const Member member{
        .caption = "進貨資料轉帳管理系統",
        .header = &inpacc::table,
        .documents = &inpacc1::table,
        .lines = &inpacc2::table,
        .counter = tseqno::inpseqno,
        .batchKey = inpacc::tranno,
        .head = "C",
        .stored = &inp::table,
        .documentKey = inp::tradeno,
        .documentDate = inp::tradedate,
        .documentParty = inp::supno,
        .documentVoucher = inp::accno,
        .invoice = inp::recpno,
        .number = inpacc1::tradeno,
        .date = inpacc1::tradedate,
        .party = inpacc1::supno,
        .parties = &supplierAccounts(),
        .copied = documentCopied,
        .includedTax = param::postIncludedTax,
        .taxGoods = TaxGoods{.on = param::inputTaxFromGoods,
                             .code = param::inputTaxGoods,
                             .lines = &ipitem::table,
                             .document = ipitem::tradeno,
                             .goods = ipitem::goodno,
                             .quantity = ipitem::tradeqty,
                             .price = ipitem::saleprice},
        .tickedTotals = documentTotals,
        .total = inpacc1::tamount,
        .parts = documentParts,
        .sources = documentSources,
        .memo =
            [](const MemoParts& parts) {
                const QString memo = documentMemo(parts);
                if (!parts.converted)
                    return memo;
                return memo + " " + parts.converted->first + " " + rateText(parts.converted->second).trimmed();
            },
        .defaultTemplate = "02",
        .voucherSource = "進貨轉帳",
        .documentName = "進貨單",
    };
    return member;
}

const Member& purchaseReturnMember()
{
    static const Member member{
        .caption = "進貨退出資料轉帳管理系統",
        .header = &inpbacc::table,
        .documents = &inpbacc1::table,
        .lines = &inpbacc2::table,
        .counter = tseqno::inpbseqno,
        .batchKey = inpbacc::tranno,
        .head = "D",
        .stored = &inpback::table,
        .documentKey = inpback::tradeno,
        .documentDate = inpback::tradedate,
        .documentParty = inpback::supno,
        .documentVoucher = inpback::accno,
        .number = inpbacc1::tradeno,
        .date = inpbacc1::tradedate,
        .party = inpbacc1::supno,
        .parties = &supplierAccounts(),
        .copied = documentCopied,
        .includedTax = param::postIncludedTax,
        .taxGoods = TaxGoods{.on = param::inputTaxFromGoods,
                             .code = param::inputTaxGoods,
                             .lines = &ibitem::table,
                             .document = ibitem::tradeno,
                             .goods = ibitem::goodno,
                             .quantity = ibitem::tradeqty,
                             .price = ibitem::saleprice},
        .tickedTotals = documentTotals,
        .total = inpbacc1::tamount,
        .parts = documentParts,
        .sources = documentSources,
        .memo =
            [](const MemoParts& parts) {
                const QString memo = returnMemo(parts);
                if (!parts.converted)
                    return memo;
                return memo + "  " + parts.converted->first + "  " + rateText(parts.converted->second);
            },
        .defaultTemplate = "03",
        .voucherSource = "進退轉帳",
        .documentName = "進退單",
    };
    return member;
}

const Member& paymentMember()
{
    static const Member member{
        .caption = "應付沖帳資料轉帳管理系統",
        .header = &cashoacc::table,
        .documents = &cashoac1::table,
        .lines = &cashoac2::table,
        .counter = tseqno::cashoseqno,
        .batchKey = cashoacc::tranno,
        .head = "F",
        .stored = &cashout::table,
        .documentKey = cashout::cashino,
        .documentDate = cashout::datadate,
        .documentParty = cashout::supno,
        .documentVoucher = cashout::accno,
        .documentMonth = cashout::monthsec,
        .number = cashoac1::cashino,
        .date = cashoac1::datadate,
        .party = cashoac1::supno,
        .parties = &supplierAccounts(),
        .month = cashoac1::monthsec,
        .copied = writeOffCopied,
        .tickedTotals = writeOffTotals,
        .total = cashoac1::totpay,
        .parts = writeOffParts,
        .sources = writeOffSources(9),
        .memo = [](const MemoParts& parts) { return writeOffMemo(parts, GroupRemark::Trimmed); },
        .defaultTemplate = "06",
        .voucherSource = "付沖轉帳",
        .documentName = "沖帳單",
    };
    return member;
}

} // namespace zf::ledger::posting
