#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QToolBar;

namespace zf {

/// What the layout designer and the program editor share: a toolbar that saves and closes, a line for messages, and the
/// question before unsaved changes are lost. A subclass keeps setWindowModified() true to its state.
class FileEditor : public QDialog {
protected:
    FileEditor(const QString& name, const QString& caption, QString path);

    const QString& path() const { return path_; }
    /// An Error that the step throws is shown in the message line.
    QAction* addTool(const QString& name, const QString& icon, const QString& caption, std::function<void()> step);
    bool attempt(const std::function<void()>& step);
    /// After the last tool.
    void setBody(QWidget* body);

    void tell(const QString& text);
    void complain(const QString& text);

    /// Throws Error.
    virtual void write() = 0;
    virtual void saved() { tell("已存檔。"); }

private:
    void reject() override;
    void takeTypedText();

    QString path_;
    QToolBar* toolbar_;
    QLabel* message_;
};

} // namespace zf
