#pragma once

#include "report/layout/layout.h"

namespace zf::report {

/// A layout while it is being edited. Parts are named by their paths (Box::path); the empty path is the layout itself.
/// Only the keys that were touched are written anew, so the rest goes on following the layout that it extends.
/// A change that would leave the layout faulty throws Error and is not made.
class LayoutDraft {
public:
    enum class Part { Layout, Band, Group, Column, Cell, Item };
    static Part partAt(const QString& path);

    /// A name without a file starts a new layout. Throws Error.
    explicit LayoutDraft(const QString& name);

    const QString& file() const { return file_; }
    const Layout& layout() const { return layout_; }
    /// Undefined when there is no such part.
    QJsonValue at(const QString& path) const;

    /// A null value takes its key away.
    void set(const QString& path, const QJsonObject& values);
    /// At the end when there is no such place. Gives the new part's path.
    QString insert(const QString& list, int place, const QJsonObject& part);
    void remove(const QString& path);
    /// To another place of its list. Gives its new path.
    QString move(const QString& path, int place);

    bool canUndo() const { return step_ > 0; }
    bool canRedo() const { return step_ + 1 < history_.size(); }
    void undo();
    void redo();

    bool isModified() const { return history_[step_] != stored_; }
    void save();

private:
    using Change = std::function<QJsonValue(const QJsonValue&)>;
    void change(const QString& path, const Change& change);
    void commit(const QJsonObject& own);
    void takeUp(const QJsonObject& own);

    QString file_;
    std::vector<QJsonObject> history_;
    size_t step_ = 0;
    QJsonObject stored_;
    /// With what it inherits, and without shorthands.
    QJsonObject whole_;
    Layout layout_;
};

/// "columns" and 2 of "columns/2".
QString listOf(const QString& path);
int placeOf(const QString& path);

} // namespace zf::report
