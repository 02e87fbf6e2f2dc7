/*
 * Reads layout files together with those that they extend, reports faults by file and line, and
 * writes layouts back as text. loadLayout() merges the JSON through inherit() and only then has it
 * parsed, so a fault does not know which file it came from. For that reason inherit() records the
 * paths it goes through, and located() searches those files for the text at fault.
 */
#include "report/layout/layout_file.h"

#include "core/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace zf::report {
namespace {

Error errorAt(const QString& path, const QByteArray& text, qsizetype offset, const QString& reason)
{
    // The line is one more than the number of line ends before the offset. A negative offset means
    // that no line is known.
    const QString line = offset < 0 ? "" : QString(" 第 %1 行").arg(text.left(offset).count('\n') + 1);
    return Error("報表格式檔 " + QDir::toNativeSeparators(path) + line + ": " + reason);
}

/// `files` gains those that were read, the nearest first.
QJsonObject inherit(QJsonObject own, QStringList& files)
{
    const QString baseName = own.take("extends").toString();
    if (baseName.isEmpty())
        return own;
    const QString path = layoutPath(baseName);
    // Checked before the file is read, so that files extending each other in a circle end here
    // instead of recursing without end.
    if (files.contains(path))
        throw LayoutFault("格式互相繼承", baseName);
    files << path;

    QJsonObject merged = inherit(readLayoutJson(path), files);
    // Definitions are joined name by name, whereas other keys replace the base's value whole. They
    // are gathered before the loop, because the loop overwrites "define".
    QVariantMap definitions = merged.value("define").toObject().toVariantMap();
    definitions.insert(own.value("define").toObject().toVariantMap());
    // A null takes the key away, since inserting Undefined removes it. A base with a title and a
    // footer, under an own "footer": null, keeps only the title.
    for (auto entry = own.constBegin(); entry != own.constEnd(); ++entry)
        merged.insert(entry.key(), entry->isNull() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(*entry));
    if (!definitions.isEmpty())
        merged["define"] = QJsonObject::fromVariantMap(definitions);
    return merged;
}

Error located(const LayoutFault& fault, const QStringList& files)
{
    const QByteArray culprit = fault.culprit.toUtf8();
    // Text in quotes is sought in all files first, so that "width" is not found inside
    // "labelWidth". Only then is the bare text tried, for a fault within a longer string. The
    // first place found is reported.
    for (const QByteArray& sought : {QByteArray('"' + culprit + '"'), culprit}) {
        for (const QString& path : files) {
            if (const QByteArray text = readFile(path); !culprit.isEmpty() && text.contains(sought))
                return errorAt(path, text, text.indexOf(sought), fault.message());
        }
    }
    return errorAt(files.first(), {}, -1, fault.message());
}

QStringList inUsualOrder(QStringList keys)
{
    static const QStringList first{"note",  "extends", "by",    "title", "subtitle", "paper", "margins",
                                   "label", "text",    "field", "x",     "y",        "width", "height"};
    static const QStringList last{"pageHeader", "header", "titleBand",  "columns", "groups", "detail",
                                  "summary",    "footer", "pageFooter", "rows",    "cells",  "items"};
    std::ranges::stable_sort(keys, {}, [](const QString& key) {
        // The 14 keys of the first list rank from -14 to -1 and those of the last from 1 up. A key
        // in neither gets 0, as indexOf gives -1, and so stands between them. The sort is stable,
        // so such keys keep their order.
        return first.contains(key) ? first.indexOf(key) - first.size() : last.indexOf(key) + 1;
    });
    return keys;
}

QString written(const QJsonValue& value, const QString& indent)
{
    QStringList parts;
    const QString deeper = indent + "  ";
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            parts << written(element, deeper);
    } else if (value.isObject()) {
        for (const QString& key : inUsualOrder(value.toObject().keys()))
            parts << written(key, {}) + ": " + written(value[key], deeper);
    } else {
        // A document holds an array or an object, so a plain value is wrapped in an array whose
        // brackets are cut off again.
        return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).sliced(1).chopped(1);
    }

    const QString brackets = value.isArray() ? "[]" : "{}";
    const QString line = parts.join(", ");
    // The outermost value has no indent and is broken up whatever its length. JSON escapes line
    // breaks in strings, so one in the line comes from a part that did not fit, and then this
    // level is broken up too.
    if (!indent.isEmpty() && !line.contains(u'\n') && indent.size() + line.size() <= 110)
        return brackets[0] + line + brackets[1];
    return brackets[0] + ('\n' + deeper) + parts.join(",\n" + deeper) + u'\n' + indent + brackets[1];
}

} // namespace

// Trimming and lower case give one path to different spellings of a name, which the check for
// circles relies on.
QString layoutPath(const QString& name)
{
    return fileInFolder("rpt", name.trimmed().toLower() + ".json");
}

QJsonObject readLayoutJson(const QString& path)
{
    if (!QFile::exists(path))
        throw Error("找不到報表格式檔 " + QDir::toNativeSeparators(path));
    const QByteArray text = readFile(path);
    QJsonParseError problem;
    const QJsonDocument document = QJsonDocument::fromJson(text, &problem);
    // This also catches valid JSON that is not an object. The offset is kept from falling below
    // zero, as errorAt() would then leave out the line.
    if (!document.isObject())
        throw errorAt(path, text, std::max(problem.offset - 1, 0), "格式錯誤 (" + problem.errorString() + u')');
    return document.object();
}

QJsonObject withInherited(const QJsonObject& own)
{
    QStringList files;
    return inherit(own, files);
}

Layout loadLayout(const QString& name)
{
    // Declared outside the try, so that the handler sees the files that inherit() added before the
    // fault.
    QStringList files{layoutPath(name)};
    try {
        Layout layout = parseLayout(inherit(readLayoutJson(files.first()), files));
        layout.file = files.first();
        return layout;
    } catch (const LayoutFault& fault) {
        // A missing file or broken JSON does not come here: it throws a plain Error that names its
        // file already.
        throw located(fault, files);
    }
}

QByteArray layoutText(const QJsonObject& json)
{
    return written(json, {}).toUtf8() + '\n';
}

} // namespace zf::report
