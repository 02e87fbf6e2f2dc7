/*
 * Keeps the picks of one line as a single text, cut into entries whose width is fixed for each
 * kind. entry writes a pick and entries cuts the text apart again by entryWidth, so these three
 * must change together. Removing a pick reads the entries and writes back those that stay. Codes
 * are compared in their padded form, as itemCode and tasteCode build them.
 */
#include "touch/orders/pick_record.h"

#include "core/big5.h"

namespace zf::touch {
namespace {

constexpr int groupWidth = 20;
constexpr int numberWidth = 10;
constexpr int codeWidth = groupWidth + numberWidth;
constexpr int quantityWidth = 5;
constexpr int tasteWidth = 10;

} // namespace

QString itemCode(const QString& gtstno, int pkno)
{
    // Number 7 in group "A1" gives A1, 18 blanks, 9 more blanks and the 7, 30 bytes in all.
    return big5::padRight(gtstno, groupWidth) + big5::padLeft(QString::number(pkno), numberWidth);
}

QString tasteCode(const QString& tasteno)
{
    return big5::padRight(tasteno, tasteWidth);
}

int PickRecord::entryWidth() const
{
    switch (kind_) {
    case Kind::Size: return numberWidth;
    case Kind::Seasonings: return 1 + codeWidth;
    case Kind::SetMeal: return 1 + codeWidth + quantityWidth;
    case Kind::Tastes: break;
    }
    return 1 + tasteWidth;
}

QString PickRecord::entry(const QString& code, int quantity) const
{
    switch (kind_) {
    case Kind::Size:
        // A size is named by its number alone.
        return big5::padLeft(code.right(numberWidth).trimmed(), numberWidth);
    case Kind::Seasonings: return u',' + big5::padRight(code, codeWidth);
    case Kind::SetMeal:
        return u',' + big5::padRight(code, codeWidth) + big5::padLeft(QString::number(quantity), quantityWidth);
    case Kind::Tastes: break;
    }
    return u',' + tasteCode(code);
}

std::vector<PickRecord::Entry> PickRecord::entries() const
{
    std::vector<Entry> found;
    const int width = entryWidth();
    const int total = big5::width(text_);
    // Positions count from 1. A tail shorter than a whole entry is not read: 40 bytes of set-meal
    // text give one entry of 36.
    for (int start = 1; start + width - 1 <= total; start += width) {
        const QString piece = big5::mid(text_, start, width);
        if (kind_ == Kind::Size) {
            found.push_back({piece, 0});
            continue;
        }
        const int codeBytes = kind_ == Kind::Tastes ? tasteWidth : codeWidth;
        const QString code = big5::mid(piece, 2, codeBytes);
        const int quantity =
            kind_ == Kind::SetMeal ? big5::mid(piece, 2 + codeWidth, quantityWidth).trimmed().toInt() : 0;
        found.push_back({code, quantity});
    }
    return found;
}

int PickRecord::quantityOf(const QString& code) const
{
    // The code must come fully padded; when it was added twice, the first entry answers.
    for (const Entry& entry : entries())
        if (entry.code == code)
            return entry.quantity;
    return 0;
}

bool PickRecord::add(const QString& code, int quantity)
{
    const QString added = entry(code, quantity);
    if (kind_ == Kind::Size) {
        text_ = added;
        return true;
    }
    // In 250 bytes fit 8 seasonings of 31, 6 set-meal items of 36 or 22 tastes of 11.
    if (big5::width(text_) + big5::width(added) > capacity)
        return false;
    text_ += added;
    return true;
}

void PickRecord::remove(const QString& code)
{
    QString kept;
    for (const Entry& each : entries())
        if (each.code != (kind_ == Kind::Tastes ? tasteCode(code) : code))
            kept += entry(each.code, each.quantity);
    text_ = kept;
}

void PickRecord::removeGroup(const QString& gtstno)
{
    // Padding to the full 20 bytes keeps group "A" from also dropping the entries of group "AB".
    const QString group = big5::padRight(gtstno, groupWidth);
    QString kept;
    for (const Entry& each : entries())
        if (big5::left(each.code, groupWidth) != group)
            kept += entry(each.code, each.quantity);
    text_ = kept;
}

QString nameText(const std::vector<PickName>& names)
{
    QStringList shown;
    for (const PickName& each : names) {
        QString text = each.name.trimmed();
        if (each.addedPrice != Decimal())
            text += "(+" + each.addedPrice.rounded(0).toString(0) + ")";
        shown << text;
    }
    return shown.join(u',');
}

} // namespace zf::touch
