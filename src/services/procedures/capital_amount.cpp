#include "services/procedures/capital_amount.h"

namespace zf {

QString capitalAmount(Decimal amount)
{
    constexpr QStringView numerals = u"零壹貳參肆伍陸柒捌玖";
    constexpr QStringView places[] = {u"", u"拾", u"佰", u"仟"};
    constexpr QStringView groups[] = {u"", u"萬", u"億", u"兆", u"京"};

    QString text;
    qint64 rest = amount.abs().rounded().toInteger();
    for (const QStringView group : groups) {
        if (rest % 10'000 != 0)
            text.prepend(group);
        for (const QStringView place : places) {
            if (rest % 10 != 0)
                text.prepend(place).prepend(numerals[rest % 10]);
            rest /= 10;
        }
    }
    return (amount < 0 ? "＜負＞" : "") + text + "圓整";
}

} // namespace zf
