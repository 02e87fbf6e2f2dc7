/*
 * Shows a picture in a label that scales it to its own size, and remembers the stored path of the
 * last picture that loaded.
 */
#include "shell/illustration.h"

#include "services/search_path.h"

#include <QLabel>

namespace zf {

Illustration::Illustration(Window& window, const QString& name) : ControlOf(window, name), frame_(new QLabel)
{
    frame_->setScaledContents(true);
    setWidget(frame_);
}

bool Illustration::load(const QString& storedPath)
{
    const QPixmap picture(findOnSearchPath(storedPath));
    if (picture.isNull())
        return false;
    path_ = storedPath;
    show(picture);
    return true;
}

void Illustration::show(const QPixmap& picture)
{
    frame_->setPixmap(picture);
}

Scriptable Illustration::scriptable()
{
    Scriptable object = Control::scriptable();
    // A path that fails to load is passed over without a message, and reading `picture` still
    // gives the earlier one.
    object.properties["picture"] = {[this] { return path_; }, [this](const Value& path) { load(path.toText()); }};
    return object;
}

} // namespace zf
