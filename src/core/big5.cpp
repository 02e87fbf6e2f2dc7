/*
 * Measures, cuts, orders and converts text by the codes of one table, which is built on first use
 * and only read afterwards. The two take() overloads peel one character at a time off UTF-16 or
 * UTF-8, so that the other functions never handle half of one. Widths need only the border at
 * 0x80, while ordering and encoding look up codes.
 */
#include "core/big5.h"

#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace zf {
namespace {

constexpr int firstLead = 0x81;
constexpr int lastLead = 0xFE;

/// Both directions of the code page, asked of Qt once: ordering an index cannot afford a converter per comparison.
struct CodePage {
    // Indexed by the code with the lead byte high; 0 marks a pair that stands for no character.
    std::vector<char16_t> unicodeOf = std::vector<char16_t>(0x10000);
    std::vector<quint16> codeOf = std::vector<quint16>(0x10000);

    CodePage()
    {
        QStringDecoder decoder("Big5");
        if (!decoder.isValid()) // A Qt without ICU: on a Taiwanese Windows the system's code page is Big5.
            decoder = QStringDecoder(QStringDecoder::System);
        for (int lead = firstLead; lead <= lastLead; ++lead) {
            // Trail bytes lie in 0x40 to 0x7E and 0xA1 to 0xFE, so the step after 0x7E jumps the
            // gap.
            for (int trail = 0x40; trail <= 0xFE; trail = trail == 0x7E ? 0xA1 : trail + 1) {
                const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
                const QString text = decoder(QByteArrayView(bytes, 2));
                if (text.size() == 1 && text[0] != QChar::ReplacementCharacter)
                    add(static_cast<quint16>(lead << 8 | trail), text[0].unicode());
            }
        }
    }

    void add(quint16 code, char16_t character)
    {
        unicodeOf[code] = character;
        // A few characters have two codes; that among the ideographs is the usual one.
        constexpr quint16 firstIdeograph = 0xA440;
        // Codes arrive in ascending order and the first one stays, except that from U+4E00 on a
        // code below the ideographs gives way: if 0xA2CC and 0xA451 both decode to U+5341, 0xA451
        // wins.
        if (codeOf[character] == 0 || (character >= 0x4E00 && codeOf[character] < firstIdeograph))
            codeOf[character] = code;
    }
};

const CodePage& codePage()
{
    static const CodePage page;
    return page;
}

quint16 codeOf(char32_t character)
{
    return character < 0x10000 ? codePage().codeOf[character] : 0;
}

// Three ranges that cannot overlap: ASCII below 0x80, two-byte codes from 0x8140 to 0xFEFE, and
// characters without a code from 0x10000 on, in Unicode order.
char32_t rankOf(char32_t character)
{
    if (character < 0x80)
        return character;
    const quint16 code = codeOf(character);
    return code != 0 ? code : 0x10000 + character;
}

/// Takes the first character off `text`.
char32_t take(QStringView& text)
{
    // The text must not be empty. A surrogate without its partner counts as a character of its
    // own.
    const bool pair = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
    const char32_t character = pair ? QChar::surrogateToUcs4(text[0], text[1]) : text[0].unicode();
    text = text.sliced(pair ? 2 : 1);
    return character;
}

char32_t take(std::string_view& text)
{
    const auto first = static_cast<unsigned char>(text[0]);
    const size_t length = std::min<size_t>(first < 0xC0 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4, text.size());
    // The mask strips the length bits: E4 B8 AD has length 3, so E4 & 0x0F gives 4, and six bits
    // from each further byte make 0x4E2D.
    char32_t character = length == 1 ? first : first & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i)
        character = character << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return character;
}

int widthOf(char32_t character)
{
    return character < 0x80 ? 1 : 2;
}

template <class Text>
int compareTexts(Text a, Text b)
{
    while (!a.empty() || !b.empty()) {
        // The shorter text goes on as blanks, which makes "AB" equal to "AB" with blanks behind
        // it.
        const char32_t x = a.empty() ? U' ' : take(a);
        const char32_t y = b.empty() ? U' ' : take(b);
        if (x != y)
            return rankOf(x) < rankOf(y) ? -1 : 1;
    }
    return 0;
}

} // namespace

int big5::width(QStringView text)
{
    int bytes = 0;
    while (!text.empty())
        bytes += widthOf(take(text));
    return bytes;
}

QString big5::left(const QString& text, int bytes)
{
    for (QStringView rest = text; !rest.empty();) {
        const qsizetype kept = text.size() - rest.size();
        bytes -= widthOf(take(rest));
        // The character that overdraws the budget is left out whole: 2 bytes of "A中" keep only
        // "A". A negative budget keeps nothing.
        if (bytes < 0)
            return text.first(kept);
    }
    return text;
}

QString big5::mid(QStringView text, int position, int bytes)
{
    const qint64 end = qint64{position} + bytes;
    QString part;
    for (int at = 1; !text.empty() && at < end;) {
        const char32_t character = take(text);
        const int next = at + widthOf(character);
        // A character that is only partly inside gives one blank: the 2 bytes from position 2 of
        // "中A" are a blank and "A". When no bytes are asked for, no blank is added either.
        if (at >= position && next <= end)
            part += QChar::fromUcs4(character);
        else if (next > position && bytes > 0)
            part += u' ';
        at = next;
    }
    return part;
}

QString big5::overwritten(const QString& text, int position, int bytes, const QString& part)
{
    // Characters cut at either edge leave blanks, so the columns behind them stay: "x" over the
    // one byte at position 2 of "中文" gives " x文".
    return padRight(text, position - 1) + padRight(part, bytes) + mid(text, position + bytes, width(text));
}

QString big5::padRight(const QString& text, int bytes)
{
    const QString kept = left(text, bytes);
    return kept + QString(std::max(0, bytes - width(kept)), u' ');
}

QString big5::padLeft(const QString& text, int bytes)
{
    const QString kept = left(text, bytes);
    return QString(std::max(0, bytes - width(kept)), u' ') + kept;
}

int big5::compare(QStringView a, QStringView b)
{
    // Codes are nearly always ASCII, and their common beginning needs no decoding.
    qsizetype same = 0;
    while (same < a.size() && same < b.size() && a[same] == b[same] && a[same].unicode() < 0x80)
        ++same;
    // Two ASCII characters that differ rank as their codes.
    if (same < a.size() && same < b.size() && a[same].unicode() < 0x80 && b[same].unicode() < 0x80)
        return a[same].unicode() < b[same].unicode() ? -1 : 1;
    return compareTexts(a.sliced(same), b.sliced(same));
}

int big5::compareUtf8(std::string_view a, std::string_view b)
{
    // Codes are nearly always ASCII, and their common beginning needs no decoding.
    size_t same = 0;
    const auto code = [](char byte) { return static_cast<unsigned char>(byte); };
    // Stopping before any byte from 0x80 on leaves the rest at the start of a character, where
    // take() can decode it.
    while (same < a.size() && same < b.size() && a[same] == b[same] && code(a[same]) < 0x80)
        ++same;
    // Two ASCII characters that differ rank as their codes.
    if (same < a.size() && same < b.size() && code(a[same]) < 0x80 && code(b[same]) < 0x80)
        return code(a[same]) < code(b[same]) ? -1 : 1;
    return compareTexts(a.substr(same), b.substr(same));
}

// Gives exactly as many bytes as width() counts.
QByteArray big5::encode(QStringView text)
{
    QByteArray bytes;
    while (!text.empty()) {
        const char32_t character = take(text);
        if (character < 0x80)
            bytes += static_cast<char>(character);
        else if (const quint16 code = codeOf(character))
            bytes.append(static_cast<char>(code >> 8)).append(static_cast<char>(code));
        else
            bytes += "??";
    }
    return bytes;
}

QString big5::firstLacking(QStringView text)
{
    while (!text.empty()) {
        if (const char32_t character = take(text); character >= 0x80 && codeOf(character) == 0)
            return QString::fromUcs4(&character, 1);
    }
    return {};
}

QString big5::decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            text += QChar(lead);
            continue;
        }
        // A lead byte at the very end is paired with 0, which is no trail byte and so finds no
        // character.
        const int trail = at + 1 < bytes.size() ? static_cast<unsigned char>(bytes[at + 1]) : 0;
        const char16_t character = codePage().unicodeOf[lead << 8 | trail];
        text += character != 0 ? QChar(character) : QChar(QChar::ReplacementCharacter);
        // The second byte is used up only when the pair was found. Otherwise it is read again on
        // its own, so a line end after a stray byte survives.
        at += character != 0;
    }
    return text;
}

QString trimmedRight(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString big5::decodeFile(QByteArray bytes)
{
    if (bytes.endsWith('\x1A'))
        bytes.chop(1);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    const bool isAscii = std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (!isAscii) {
        // Stateless makes a sequence cut off at the end count as an error instead of waiting for
        // more bytes.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }
    return decode(bytes);
}

} // namespace zf
