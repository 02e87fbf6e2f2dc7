#include "trade/rules/settlement.h"

#include "core/big5.h"
#include "services/settings/settings.h"
#include "trade/rules/fields.h"

namespace zf {

const Numbering::Kind receiptNumbering{.scheme = param::receiptNumbering,
                                       .head = param::receiptHead,
                                       .key = cashin::cashino,
                                       .serialCounter = stseqno::ocashseqno,
                                       .periodCounter = chiseqno::seqno,
                                       .lastScheme = Numbering::Scheme::Monthly};

Decimal openAmount(const Record& document)
{
    return document[head::tamount] - document[head::moneypay] - document[head::discount];
}

Record settle(const Table& documents, const QString& number, Decimal paid, Decimal allowance)
{
    const Record stored = db().find(documents[head::tradeno], number);
    if (!stored.isStored())
        return stored;
    Record settled = stored;
    settled.add(head::moneypay, paid).add(head::discount, allowance);
    const bool closed = settled[head::amount] + settled[head::tax] == settled[head::moneypay] + settled[head::discount];
    settled.set(head::unpay, openAmount(settled)).set(head::clsmark, closed ? "Y" : "N");
    db().update(documents, stored, settled);
    return settled;
}

void raiseOutstanding(const QString& customer, Decimal amount)
{
    db().add(ctm::usecredit, amount, ctm::ctmno == customer);
}

Decimal unpaidBalance(const QString& customer)
{
    if (isBlank(customer))
        return 0;
    const auto sum = [](const Sql& amount, const Table& table, const Sql& which) {
        return db().decimal("SELECT sum(dec_mul(" + amount +
                            Sql(", iif(exrate = 0, ?, exrate), ?)) FROM", Decimal(1), amountDecimals()) + table +
                            where(which));
    };
    return sum("tamount - moneypay - discount", outp::table, outp::ctmno == customer) -
           sum("tamount", outback::table, outback::ctmno == customer && outback::paymark == 1);
}

} // namespace zf
