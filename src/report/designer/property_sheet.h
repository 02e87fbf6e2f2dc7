#pragma once

#include "report/designer/layout_draft.h"

#include <QScrollArea>

namespace zf::report {

/// The keys of the selected part, each in a box of its own. An empty box leaves its key out.
class PropertySheet : public QScrollArea {
public:
    using Set = std::function<void(const QString& path, const QJsonObject& values)>;

    PropertySheet(const LayoutDraft& draft, Set set);
    ~PropertySheet() override { silenceBoxes(); }

    void showPart(const QString& path);

    struct Property;

private:
    /// A box reports its text when it loses the focus, even to being destroyed.
    void silenceBoxes();
    void build();
    QWidget* editorFor(const Property& property, const QString& path);
    QWidget* lineFor(const Property& property, const QString& path);
    QWidget* listFor(const Property& property, const QString& path);

    const LayoutDraft& draft_;
    Set set_;
    std::optional<QString> path_;
    /// Each puts the draft's value into its box.
    std::vector<std::function<void()>> loaders_;
};

} // namespace zf::report
