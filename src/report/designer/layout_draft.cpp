/*
 * Holds a layout under edit as a history of complete JSON snapshots, each with the layout's own
 * keys only. From the current snapshot takeUp() derives two views: whole_, with inherited values
 * and full bands, for looking up paths, and layout_, the parsed form. An edit starts from a value
 * in whole_ and goes back into the own keys, and commit() parses the outcome before the history
 * takes it.
 */
#include "report/designer/layout_draft.h"

#include "core/files.h"
#include "report/layout/layout_file.h"

#include <QFile>
#include <QJsonArray>

namespace zf::report {
namespace {

const QStringList bandNames{"pageHeader", "header", "titleBand", "detail", "summary", "footer", "pageFooter"};

QJsonObject newLayout(const QString& name)
{
    // The start of the name decides, in upper or lower case: "lp" begins a label layout, any other
    // name a layout that extends "list".
    if (!name.startsWith("lp", Qt::CaseInsensitive))
        return {{"extends", "list"}, {"title", name}};
    return {{"margins", 4.5}, {"labels", QJsonObject{{"across", 3}, {"width", 67}, {"height", 48}}}};
}

// Brings bands and groups into their full form, so that a path such as "detail/rows/0/cells/1" can
// be followed step by step.
QJsonObject spelledOut(QJsonObject layout)
{
    for (const QString& name : bandNames)
        layout[name] = spelledOutBand(layout.value(name));
    QJsonArray groups;
    for (const QJsonValue& value : layout.value("groups").toArray()) {
        QJsonObject group = value.toObject();
        group["header"] = spelledOutGroupHeader(group.value("header"));
        group["footer"] = spelledOutBand(group.value("footer"));
        groups << group;
    }
    layout["groups"] = groups;
    return layout;
}

// Qt's JSON values are copies, so a change deep inside has to rebuild each level above it: every
// call copies its parent, replaces one child and returns the copy. A step into an array must name
// an existing place.
QJsonValue changed(const QJsonValue& parent, const QStringList& steps, const auto& change)
{
    if (steps.isEmpty())
        return change(parent);
    if (parent.isArray()) {
        QJsonArray list = parent.toArray();
        const int place = steps.first().toInt();
        list[place] = changed(list.at(place), steps.sliced(1), change);
        return list;
    }
    QJsonObject object = parent.toObject();
    object[steps.first()] = changed(object.value(steps.first()), steps.sliced(1), change);
    return object;
}

} // namespace

QString listOf(const QString& path)
{
    return path.section(u'/', 0, -2);
}

int placeOf(const QString& path)
{
    return path.section(u'/', -1).toInt();
}

LayoutDraft::Part LayoutDraft::partAt(const QString& path)
{
    static const std::map<QString, Part> byList{
        {"groups", Part::Group}, {"columns", Part::Column}, {"cells", Part::Cell}, {"items", Part::Item}};
    // The last step but one names the list: "cells" in "detail/rows/0/cells/1". In
    // "groups/1/header" it is "1", which is no list, so that path is a band.
    const auto found = byList.find(path.section(u'/', -2, -2));
    return path.isEmpty() ? Part::Layout : found == byList.end() ? Part::Band : found->second;
}

LayoutDraft::LayoutDraft(const QString& name) : file_(layoutPath(name))
{
    if (QFile::exists(file_))
        loadLayout(name); // For the line of a fault.
    stored_ = QFile::exists(file_) ? readLayoutJson(file_) : newLayout(name);
    history_ = {stored_};
    takeUp(stored_);
}

void LayoutDraft::takeUp(const QJsonObject& own)
{
    // Whatever throws does so before whole_ is assigned, and a parsing fault before layout_ is, so
    // a refused layout leaves both views as they were.
    const QJsonObject whole = withInherited(own);
    layout_ = parseLayout(whole);
    whole_ = spelledOut(whole);
}

QJsonValue LayoutDraft::at(const QString& path) const
{
    QJsonValue value = whole_;
    for (const QString& step : path.split(u'/', Qt::SkipEmptyParts))
        value = value.isArray() ? value[step.toInt()] : value[step];
    return value;
}

void LayoutDraft::commit(const QJsonObject& own)
{
    if (own == history_[step_])
        return;
    // Comes before the history is touched: when it throws, the step is not recorded.
    takeUp(own);
    // Drops the undone steps. With five snapshots and step_ at 2, three are kept and the new one
    // becomes number 3.
    history_.resize(++step_);
    history_.push_back(own);
}

void LayoutDraft::change(const QString& path, const Change& change)
{
    const QStringList steps = path.split(u'/', Qt::SkipEmptyParts);
    QJsonObject own = history_[step_];
    // Changes of the layout itself work on its own keys, so inherited ones are not copied into it.
    if (steps.isEmpty())
        return commit(change(own).toObject());
    const QJsonValue before = whole_.value(steps.first());
    // The first change inside an inherited band copies that whole top-level key into the layout's
    // own. Without a difference nothing is copied, and the key goes on being inherited.
    if (const QJsonValue after = changed(before, steps.sliced(1), change); after != before)
        own[steps.first()] = after;
    commit(own);
}

void LayoutDraft::set(const QString& path, const QJsonObject& values)
{
    change(path, [&](const QJsonValue& part) {
        QJsonObject object = part.toObject();
        // Inserting Undefined makes QJsonObject drop the key.
        for (const QString& key : values.keys())
            object.insert(key, values[key].isNull() ? QJsonValue::Undefined : values[key]);
        return object;
    });
}

QString LayoutDraft::insert(const QString& list, int place, const QJsonObject& part)
{
    QJsonArray parts = at(list).toArray();
    const qsizetype where = place < 0 || place > parts.size() ? parts.size() : place;
    parts.insert(where, part);
    change(list, [&](const QJsonValue&) { return parts; });
    return list + u'/' + QString::number(where);
}

void LayoutDraft::remove(const QString& path)
{
    QJsonArray parts = at(listOf(path)).toArray();
    // For "detail/rows/1/cells/0" the second call removes "detail/rows/1".
    if (partAt(path) == Part::Cell && parts.size() == 1) // A row goes with its last cell.
        return remove(listOf(listOf(path)));
    parts.removeAt(placeOf(path));
    change(listOf(path), [&](const QJsonValue&) { return parts; });
}

QString LayoutDraft::move(const QString& path, int place)
{
    QJsonArray parts = at(listOf(path)).toArray();
    const qsizetype where = std::clamp<qsizetype>(place, 0, parts.size() - 1);
    // The place counts in the list without the moved part: moving the first of A, B, C to 2 takes
    // A out and gives B, C, A. The path must name an existing part.
    parts.insert(where, parts.takeAt(placeOf(path)));
    change(listOf(path), [&](const QJsonValue&) { return parts; });
    return listOf(path) + u'/' + QString::number(where);
}

void LayoutDraft::undo()
{
    if (canUndo())
        takeUp(history_[--step_]);
}

void LayoutDraft::redo()
{
    if (canRedo())
        takeUp(history_[++step_]);
}

void LayoutDraft::save()
{
    // A new layout equals its stored state and so counts as unmodified, but it still needs its
    // file.
    if (isModified() || !QFile::exists(file_))
        writeFile(file_, layoutText(history_[step_]));
    // Set only after writing, so a failed save leaves the draft modified.
    stored_ = history_[step_];
}

} // namespace zf::report
