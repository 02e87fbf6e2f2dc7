/*
 * Builds larger controls out of simpler ones: a picture that follows a path, a path field with its
 * picture and file button, a mail button, a photo group and a slider with a number field. The
 * pieces share a value through a binding or by reading a field's text, not by calling each other
 * on a change; Picture asks for its path at each refresh. Paths are kept in a storable form and go
 * through resolvePath() before a file is touched.
 */
#include "framework/controls/composites.h"

#include "core/big5.h"
#include "framework/window.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "services/look.h"

#include <QFileDialog>
#include <QImageReader>
#include <QPainter>

namespace zf {

class Picture::Frame : public QFrame {
public:
    static constexpr auto none = "沒有照片";

    QSize sizeHint() const override { return preferred; }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QColor(0xcf, 0xcd, 0xc0));
        painter.setBrush(Qt::white);
        // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is
        // made one smaller to stay in view.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        // Two pixels stay free on each side. In a frame of 204 by 164, a picture of 400 by 200 is
        // drawn at 200 by 100 in the middle; stretched, it fills 200 by 160.
        QRect place({}, image.size().scaled(size() - QSize(4, 4), fit));
        place.moveCenter(rect().center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, image);
        if (image.isNull()) {
            painter.setPen(palette::hint);
            painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, note);
        }
    }

    QImage image;
    /// Says why there is no picture, so that a missing file is not taken for a blank one.
    QString note = none;
    QSize preferred{200, 160};
    Qt::AspectRatioMode fit = Qt::KeepAspectRatio;
};

Picture::Picture(Window& window, const QString& name, std::function<QString()> path, Control* whole)
    : ControlOf(window, name, whole), frame_(new Frame), path_(std::move(path))
{
    frame_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame_->setMinimumSize(60, 60);
    setWidget(frame_);
}

Picture& Picture::size(int width, int height)
{
    frame_->preferred = {width, height};
    return *this;
}

Picture& Picture::stretched(bool stretched)
{
    frame_->fit = stretched ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
    return *this;
}

Picture& Picture::onDoubleClick(Action action)
{
    doubleClick_ = std::move(action);
    return *this;
}

bool Picture::eventFilter(QObject* watched, QEvent* event)
{
    // Without an action a double click is treated like other events.
    if (event->type() != QEvent::MouseButtonDblClick || !doubleClick_)
        return Control::eventFilter(watched, event);
    window().step([this] { window().focusPath().settleAnd(doubleClick_); });
    return true;
}

bool Picture::hasPicture() const
{
    return !frame_->image.isNull();
}

void Picture::refresh()
{
    Control::refresh();
    const QString path = path_().trimmed();
    // The file is read only when the path differs from last time, so a refresh costs little, but a
    // file replaced under the same path is not read again. loaded_ starts without a value, so the
    // first refresh goes on even for an empty path.
    if (std::exchange(loaded_, path) == path)
        return;
    QImageReader reader(resolvePath(path));
    // Turns a photo upright by the orientation stored in its file.
    reader.setAutoTransform(true);
    frame_->image = path.isEmpty() ? QImage() : reader.read();
    // There are three cases: no path, a path that gave no picture, which is named in the note, and
    // a picture, which needs no note.
    frame_->note = path.isEmpty() ? Frame::none : frame_->image.isNull() ? "讀不到照片:\n" + path : QString();
    frame_->update();
}

// The members are made in their order in the class, so the path field exists before the picture
// that reads it. Passing `this` makes them parts of this control, shown and enabled with it.
PictureField::PictureField(Window& window, const QString& name, Binding binding, const QString& fileFilter)
    : Compound(window, name),
      path(window.adopt(makeLine(window, "getkey1", bilingual("照片檔名", "ImagePath"), std::move(binding), this))),
      picture(window.add<Picture>(
          "image1", [this] { return path.text(); }, this)),
      chooser(window.add<Button>("scmdbtn1", "", Action(), Button::Face::Push, this))
{
    chooser.icon("picture").whileEditing().onClick([this, fileFilter] {
        QFileDialog dialog(&this->window(), "請選一張圖形檔:", resolvePath("jpg"), fileFilter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::Accept, "選擇");
        // Cancelling leaves the path as it was. The dialog allows one file, so the first is the
        // only one.
        if (dialog.exec() == QDialog::Accepted)
            take(dialog.selectedFiles().first());
    });
    holding(Column{picture, Row{path.width(12), chooser}});
}

void PictureField::take(const QString& realPath)
{
    const QString stored = storablePath(realPath);
    // What counts is the Big5 width of the path as it will be stored, not of the full path. With
    // room for 20, a width of 20 is kept, while 21 brings the message and leaves the old value. A
    // field width of 0 sets no limit.
    if (const int room = path.field().type.width; room > 0 && big5::width(stored) > room)
        msgbox(QString("W圖檔路徑超過 %1 個字元,請將圖檔移到 jpg 資料夾或縮短檔名:\n%2").arg(room).arg(stored));
    else
        path.setValue(stored);
}

bool sendByMailClient(MailDraft draft)
{
    draft.recipient = draft.recipient.trimmed();
    draft.subject = draft.subject.trimmed();
    // A blank attachment stays empty instead of being resolved into some path.
    draft.attachment = isBlank(draft.attachment) ? QString() : resolvePath(draft.attachment);
    try {
        // An outcome other than HandedOver ends quietly with false; an Error is shown first. The
        // message of success comes only after a hand-over.
        if (mailClient().compose(draft) != MailClient::Outcome::HandedOver)
            return false;
    } catch (const Error& error) {
        showMessage({Message::Icon::Warning, error.message()});
        return false;
    }
    showMessage({.text = bilingual("傳送完成!", "The transfer is complete!")});
    return true;
}

Button& mailButton(Window& window, const QString& name, std::function<MailDraft()> draft)
{
    // The draft is asked for at each press, so it holds what the window shows then.
    return window.button(name, bilingual("傳郵件", "Mail"), [draft] { sendByMailClient(draft()); }).icon("mail");
}

Compound& photoField(Window& window, const QString& name, Binding path)
{
    auto& field = window.add<PictureField>(name + "_file", std::move(path), "BMP (*.bmp)");
    Compound& whole = window.add<Compound>(name);
    const auto add = [&](const char* button, const char* caption, Action action) -> Button& {
        // All three buttons work only while editing, the enlarging one included.
        return window.add<Button>(button, caption, std::move(action), Button::Face::Push, &whole).whileEditing();
    };
    const auto edit = [&field] { desktop().openDocument(resolvePath(field.path.text())); };
    const auto enlarge = [&] { window.open("showphoto", {.key = field.path.text()}); };
    return whole.holding(
        Group{"照片處理", Column{field, Row{add("scmdbtn1", "新增", [&field] { field.chooser.press(); }),
                                            add("scmdbtn2", "修改", edit), add("scmdbtn3", "放大", enlarge)}}});
}

Compound& sliderField(Window& window, const QString& name, const Binding& value, int lowest, int highest)
{
    Compound& whole = window.add<Compound>(name);
    // Slider and line hold the same binding and do not know each other. The limits bind the slider
    // only; the line is not given them.
    return whole.holding(Column{window.adopt(makeSlider(window, "olecontrol1", value, lowest, highest, &whole)),
                                window.adopt(makeLine(window, "getkey1", "目前刻度", value, &whole))});
}

} // namespace zf
