#include "support/workbooks.h"

#include <QXmlStreamReader>

namespace zf::test {

QStringList sheetRows(const QString& path)
{
    QStringList texts;
    for (QXmlStreamReader xml(outputOf("unzip", {"-p", path, "xl/sharedStrings.xml"})); !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"t")
            texts << xml.readElementText();
    }
    QList<QStringList> rows;
    bool isText = false;
    for (QXmlStreamReader xml(outputOf("unzip", {"-p", path, "xl/worksheets/sheet1.xml"})); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"row")
            rows.emplace_back();
        else if (xml.name() == u"c")
            isText = xml.attributes().value("t") == u"s";
        else if (xml.name() == u"v")
            rows.back() << (isText ? texts.value(xml.readElementText().toInt()) : u'=' + xml.readElementText());
    }
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(u'|');
    return lines;
}

} // namespace zf::test
