/*
 * Stores a document as XML and rebuilds it from there. lookAttributes and markAttributes are run
 * with a Writing to save and with a Reading to load, so both directions share one set of names.
 * Looks are written ahead of the pages because readElement checks a mark's look against those read
 * so far. Loading takes the elements as one flat stream, and the first one that readElement
 * refuses ends it with an Error.
 */
#include "core/files.h"
#include "report/engine/painting.h"
#include "report/export/exports.h"

#include <QDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace zf::report {
namespace {

// Stands before the compressed bytes of a packed file; plain XML goes without it.
const QByteArray signature = "ZFR1";

bool isXml(const QString& path)
{
    return path.endsWith(".xml", Qt::CaseInsensitive);
}

// One list of attributes serves writing and reading alike.

class Writing {
public:
    explicit Writing(QXmlStreamWriter& xml) : xml_(xml) {}

    void operator()(const char* name, QString text)
    {
        // XML has no way to write the other control characters.
        text.removeIf([](QChar c) { return c < u' ' && c != u'\n' && c != u'\r' && c != u'\t'; });
        xml_.writeAttribute(name, text);
    }
    // 17 significant digits bring a double back exactly.
    void operator()(const char* name, double number) { xml_.writeAttribute(name, QString::number(number, 'g', 17)); }
    // Serves enums, flags, bools and integers. A 32-bit colour fits a double exactly, and 17
    // digits keep it free of an exponent: 0xFF000000 is written as 4278190080, which toLongLong
    // can read.
    void operator()(const char* name, auto code) { (*this)(name, static_cast<double>(static_cast<qint64>(code))); }
    void operator()(const char* name, const QRectF& box)
    {
        (*this)(name, QString("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()));
    }

private:
    QXmlStreamWriter& xml_;
};

class Reading {
public:
    // Keeps its own copy of the attributes, so they stay readable after the reader has moved on.
    // The reader must stand on a start element here.
    explicit Reading(const QXmlStreamReader& xml) : attributes_(xml.attributes()) {}

    // A missing attribute gives an empty text, and 0 in the numeric overloads below.
    void operator()(const char* name, QString& text) const { text = attributes_.value(name).toString(); }
    void operator()(const char* name, double& number) const { number = attributes_.value(name).toDouble(); }
    void operator()(const char* name, Qt::Edges& edges) const
    {
        edges = Qt::Edges::fromInt(attributes_.value(name).toInt());
    }
    // The cast takes a number that no enumerator has, which is why readElement tests the
    // alignment's range afterwards.
    template <class Code>
    void operator()(const char* name, Code& code) const
    {
        code = static_cast<Code>(attributes_.value(name).toLongLong());
    }
    void operator()(const char* name, QRectF& box) const
    {
        // A part that is missing or no number counts as 0.
        const auto parts = attributes_.value(name).split(u' ');
        const auto part = [&](int index) { return parts.value(index).toDouble(); };
        box = {part(0), part(1), part(2), part(3)};
    }

private:
    QXmlStreamAttributes attributes_;
};

// `look` is const when writing and filled in when reading. These names are the file format: under
// a changed name, the value in an earlier file would read as 0 or empty.
void lookAttributes(auto attribute, auto& look)
{
    attribute("font", look.font);
    attribute("size", look.size);
    attribute("bold", look.bold);
    attribute("italic", look.italic);
    attribute("wrap", look.wrap);
    attribute("top", look.top);
    attribute("align", look.align);
    attribute("color", look.colour);
    attribute("fill", look.fill);
    attribute("borders", look.borders);
    attribute("lineWidth", look.lineWidth);
    attribute("lineColor", look.lineColour);
}

// `look` is stored as an index into the document's looks, so their order in the file matters. For
// a picture, the text is the key under which writePictures stores it.
void markAttributes(auto attribute, auto& mark)
{
    attribute("box", mark.box);
    attribute("look", mark.look);
    attribute("content", mark.content);
    attribute("number", mark.isNumber);
    attribute("text", mark.text);
}

void writePictures(QXmlStreamWriter& xml, const Document& document)
{
    // A picture that stands on every page is stored once, under its mark's text.
    QSet<QString> written;
    for (const Page& page : document.pages) {
        for (const Mark& mark : page.marks) {
            if (mark.content != Content::Picture || written.contains(mark.text))
                continue;
            written << mark.text;
            xml.writeStartElement("picture");
            xml.writeAttribute("path", mark.text);
            xml.writeCharacters(encoded(pictureOf(document, mark), "PNG").toBase64());
            xml.writeEndElement();
        }
    }
}

// Comparisons with NaN are false, so "nan" is refused along with zero, negative and infinite
// lengths.
bool isSane(double length)
{
    constexpr double longestRoll = 100'000;
    return length > 0 && length < longestRoll;
}

/// False when the element could not have been written by us.
bool readElement(QXmlStreamReader& xml, Document& document)
{
    const Reading attribute(xml);
    if (xml.name() == u"look") {
        Look& look = document.looks.emplace_back();
        lookAttributes(attribute, look);
        // The exporters index small tables by alignment, so a value outside the enum must not get
        // in.
        return isSane(look.size) && look.align >= Align::ByKind && look.align <= Align::Right;
    }
    if (xml.name() == u"page") {
        QSizeF& size = document.pages.emplace_back().size;
        attribute("width", size.rwidth());
        attribute("height", size.rheight());
        return isSane(size.width()) && isSane(size.height());
    }
    // A mark belongs to the page read last; one that comes before any page is refused.
    if (xml.name() == u"mark" && !document.pages.empty()) {
        Mark& mark = document.pages.back().marks.emplace_back();
        markAttributes(attribute, mark);
        // Marks find their look by this index, so it has to name a look that has already been
        // read.
        return mark.look >= 0 && mark.look < std::ssize(document.looks);
    }
    if (xml.name() == u"picture") {
        QString path;
        attribute("path", path);
        // Data that is no image leaves a null QImage under the path, and reading goes on.
        document.pictures[path] = QImage::fromData(QByteArray::fromBase64(xml.readElementText().toLatin1()));
        return true;
    }
    return false;
}

} // namespace

void exportPortable(const Document& document, const QString& path, const PageDone& onPage)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    Writing attribute(xml);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("report");
    attribute("title", document.title);
    for (const Look& look : document.looks) {
        // The writer adds attributes to the element opened last, so they must follow before
        // anything else is written.
        xml.writeEmptyElement("look");
        lookAttributes(attribute, look);
    }
    writePictures(xml, document);
    for (const Page& page : document.pages) {
        xml.writeStartElement("page");
        attribute("width", page.size.width());
        attribute("height", page.size.height());
        for (const Mark& mark : page.marks) {
            xml.writeEmptyElement("mark");
            markAttributes(attribute, mark);
        }
        xml.writeEndElement();
        if (onPage)
            onPage();
    }
    xml.writeEndDocument();
    writeFile(path, isXml(path) ? bytes : signature + qCompress(bytes));
}

Document openPortable(const QString& path)
{
    QByteArray bytes = readFile(path);
    if (!isXml(path))
        bytes = bytes.startsWith(signature) ? qUncompress(bytes.sliced(signature.size())) : QByteArray();

    QXmlStreamReader xml(bytes);
    Document document;
    bool sound = xml.readNextStartElement() && xml.name() == u"report";
    // Has to be read before the loop, because the next readNext replaces the root's attributes.
    document.title = xml.attributes().value("title").toString();
    // atEnd is also true after a parsing error, so hasError is asked once the loop is over.
    while (sound && !xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            sound = readElement(xml, document);
    }
    if (!sound || xml.hasError())
        throw Error("不是報表檔,或檔案已損壞: " + QDir::toNativeSeparators(path));
    return document;
}

} // namespace zf::report
