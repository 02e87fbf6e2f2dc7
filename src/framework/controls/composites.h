#pragma once

#include "framework/controls/button.h"
#include "framework/controls/input.h"
#include "platform/mail_client.h"

namespace zf {

/// Shows the picture whose stored path `path` gives at each refresh; nothing when there is no such picture.
class Picture : public ControlOf<Picture> {
public:
    Picture(Window& window, const QString& name, std::function<QString()> path, Control* whole = nullptr);

    /// How large it would like to be; the picture is fitted into the room it gets.
    Picture& size(int width, int height);
    /// Fills the frame, whatever its own proportions.
    Picture& stretched(bool stretched);
    Picture& onDoubleClick(Action action);
    bool hasPicture() const;
    void refresh() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    class Frame;
    Frame* frame_;
    std::function<QString()> path_;
    std::optional<QString> loaded_;
    Action doubleClick_;
};

/// `getimage`: a picture, the field with its path, and a button that chooses the file.
class PictureField : public Compound {
public:
    PictureField(Window& window, const QString& name, Binding path, const QString& fileFilter = "JPG (*.jpg *.jpeg)");

    /// What the button does with the chosen file: keeps its path, relative where it can be, or refuses one too long.
    void take(const QString& realPath);

    Input& path;
    Picture& picture;
    Button& chooser;
};

/// `msmail`: hands a message to the mail program.
Button& mailButton(Window& window, const QString& name, std::function<MailDraft()> draft);
/// With the messages of that button. False when it failed or the user cancelled.
bool sendByMailClient(MailDraft draft);

/// `getphoto`: a bitmap with buttons to choose it and to edit it in its own program.
Compound& photoField(Window& window, const QString& name, Binding path);
/// `getslider`: a slider and a field on one value.
Compound& sliderField(Window& window, const QString& name, const Binding& value, int lowest, int highest);

} // namespace zf
