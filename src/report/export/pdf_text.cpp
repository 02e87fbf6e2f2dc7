#include "report/engine/typeface.h"
#include "report/export/exports.h"

#include <QRawFont>

#include <bitset>

namespace zf::report {
namespace {

QByteArray hexOf(char16_t character)
{
    return '<' + QByteArray::number(character, 16).toUpper() + '>';
}

/// A font draws the radical ⽇ and the character 日 with one glyph, and Qt tells the PDF that the glyph means the
/// first, so that no search finds 日期. This gives the character that was really printed for each such radical.
QHash<QByteArray, QByteArray> charactersBehindRadicals(const Document& document)
{
    constexpr char16_t firstRadical = 0x2E80;
    constexpr char16_t firstIdeograph = 0x3400;
    constexpr char16_t firstSurrogate = 0xD800;

    std::vector<std::bitset<0x10000>> printed(document.looks.size());
    for (const Page& page : document.pages) {
        for (const Mark& mark : page.marks) {
            for (const QChar character : mark.text)
                printed[mark.look].set(character.unicode());
        }
    }

    QHash<QByteArray, QByteArray> characters;
    for (size_t look = 0; look < printed.size(); ++look) {
        const QRawFont font = QRawFont::fromFont(Typeface::of(document.looks[look]).font());
        const auto glyphOf = [&](char16_t code) { return font.glyphIndexesForString(QString(QChar(code))).value(0); };
        QHash<quint32, char16_t> ideographs;
        for (char16_t code = firstIdeograph; code < firstSurrogate; ++code) {
            if (printed[look][code])
                ideographs[glyphOf(code)] = code;
        }
        ideographs.remove(0);
        for (char16_t code = firstRadical; code < firstIdeograph && !ideographs.isEmpty(); ++code) {
            if (const char16_t meant = ideographs.value(glyphOf(code)))
                characters[hexOf(code)] = hexOf(meant);
        }
    }
    return characters;
}

/// The maps are plain text and a code keeps its length, so the file's offsets stay right.
void mendUnicodeMaps(QByteArray& pdf, const QHash<QByteArray, QByteArray>& characters)
{
    constexpr qsizetype codeLength = 6;
    for (qsizetype at = pdf.indexOf("beginbfrange"); at >= 0; at = pdf.indexOf("beginbfrange", at)) {
        const qsizetype end = pdf.indexOf("endbfrange", at);
        for (at = pdf.indexOf('<', at); at >= 0 && at < end; at = pdf.indexOf('<', at + 1)) {
            if (const auto meant = characters.find(pdf.mid(at, codeLength)); meant != characters.end())
                pdf.replace(at, codeLength, *meant);
        }
        at = end;
    }
}

} // namespace

void givePrintedTextBack(QByteArray& pdf, const Document& document)
{
    mendUnicodeMaps(pdf, charactersBehindRadicals(document));
}

} // namespace zf::report
