#include "services/procedures/texts.h"

#include "core/big5.h"

namespace zf {

QString codedCost(Decimal cost, const QString& code, int decimals)
{
    QString text = cost.toString(decimals);
    // One pass after another, so a later pass also codes what an earlier one has put in.
    for (qsizetype index = 0; const QChar sign : QStringView(u"0123456789.+-")) {
        text.replace(sign, index < code.size() ? code[index] : QChar(u' '));
        ++index;
    }
    return text;
}

QString separatedField(const QString& text, const QString& separator, int number)
{
    return text.trimmed().split(separator).value(number - 1);
}

QStringList piecesOf(const QString& text, const QString& separator, int count)
{
    QStringList pieces = text.split(isBlank(separator) ? " " : separator.trimmed());
    pieces.resize(count);
    return pieces;
}

QString withoutLineBreaks(const QString& text)
{
    return text.trimmed().remove(u'\r').remove(u'\n');
}

} // namespace zf
