/*
 * Tests two kinds of identity number by weighted sums of their digits. Both go by arithmetic alone
 * and look nothing up.
 */
#include "services/procedures/identity_numbers.h"

namespace zf {
namespace {

int digitAt(const QString& number, qsizetype index)
{
    // An index past the end also reads as 0, so a short number is summed without reading outside
    // the string.
    const char16_t character = index < number.size() ? number[index].unicode() : u'0';
    return character >= u'0' && character <= u'9' ? character - u'0' : 0;
}

} // namespace

bool isBusinessNumber(const QString& text)
{
    const QString number = text.trimmed();
    if (number.size() != 8 || number[0] < u'0' || number[0] > u'9')
        return false;
    int total = 0;
    for (int index = 0; const int weight : {1, 2, 1, 2, 1, 2, 4, 1}) {
        const int product = digitAt(number, index++) * weight;
        // A product of two digits adds both of them: 7 times 4 is 28 and adds 10. 12345675 comes
        // to 39 and passes through its seventh digit 7, as 40.
        total += product / 10 + product % 10;
    }
    // A seventh digit 7 has added 10, and may count as 0 or as 1.
    return total % 5 == 0 || (digitAt(number, 6) == 7 && (total + 1) % 5 == 0);
}

bool isPersonalNumber(const QString& text)
{
    constexpr QStringView lettersByCode = u"ABCDEFGHJKLMNPQRSTUVXYWZIO";
    const QString number = text.trimmed().toUpper();
    const qsizetype letter = number.isEmpty() ? -1 : lettersByCode.indexOf(number[0]);
    if (letter < 0)
        return false;
    const qsizetype area = 10 + letter;
    // For A123456789 the code 10 gives 1, the last digit adds 9 and the weights 8 down to 1 add
    // 120. The total of 130 ends in 0, so it passes.
    qsizetype total = area / 10 + area % 10 * 9 + digitAt(number, number.size() - 1);
    for (int index = 1; index <= 8; ++index)
        total += digitAt(number, index) * (9 - index);
    return total % 10 == 0;
}

} // namespace zf
