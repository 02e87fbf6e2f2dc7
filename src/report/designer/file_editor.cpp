/*
 * Provides the frame of an editing dialog: tools, a message line and the question on closing. A
 * tool first hands over text that is still being typed and then runs its step in attempt(), which
 * shows a thrown Error as a complaint. The constructor adds the save tool; the subclass adds its
 * own and then calls setBody() once, which adds the quit tool and lays out the window.
 */
#include "report/designer/file_editor.h"

#include "core/error.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace zf {

FileEditor::FileEditor(const QString& name, const QString& caption, QString path)
    : QDialog(QApplication::activeWindow(), Qt::Window), path_(std::move(path)), toolbar_(new QToolBar(this)),
      message_(new QLabel(this))
{
    setObjectName(name);
    // Qt shows its mark for unsaved changes in place of "[*]" while the window is set as modified.
    setWindowTitle(caption + " - " + QFileInfo(path_).fileName() + "[*]");
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    message_->setObjectName("message");
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    tell(QDir::toNativeSeparators(path_));
    // An Error from write() skips saved(), so success is not reported for a failed save.
    addTool("save", "save", "存檔", [this] {
        write();
        saved();
    })->setShortcuts({QKeySequence::Save, Qt::Key_F3});
}

QAction* FileEditor::addTool(const QString& name, const QString& icon, const QString& caption,
                             std::function<void()> step)
{
    QAction* action = toolbar_->addAction(QIcon(":/icons/" + icon + ".svg"), caption, this, [this, step] {
        takeTypedText();
        attempt(step);
    });
    action->setObjectName(name);
    return action;
}

/// A toolbar takes no focus, so a box that is being typed in would not hand its text over by itself.
void FileEditor::takeTypedText()
{
    // The signal may come again when the box really loses the focus, so its handlers must bear a
    // second call with the same text.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
        Q_EMIT box->editingFinished();
}

// Catches Error only; other exceptions pass through.
bool FileEditor::attempt(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const Error& error) {
        complain(error.message());
        return false;
    }
}

void FileEditor::setBody(QWidget* body)
{
    toolbar_->addSeparator();
    addTool("quit", "quit", "結束", [this] { reject(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 4);
    column->addWidget(toolbar_);
    column->addWidget(body, 1);
    column->addWidget(message_);
}

void FileEditor::tell(const QString& text)
{
    message_->setStyleSheet({});
    message_->setText(text);
}

void FileEditor::complain(const QString& text)
{
    message_->setStyleSheet("color: #b3261e; font-weight: bold");
    message_->setText(text);
}

// Escape and the window's close button also end here, through QDialog.
void FileEditor::reject()
{
    // Must precede the test, since the text handed over may be the only change.
    takeTypedText();
    if (isWindowModified()) {
        QMessageBox question(QMessageBox::Question, "選擇視窗", QFileInfo(path_).fileName() + " 已修改,是否存檔?",
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        question.button(QMessageBox::Yes)->setText("是(&Y)");
        question.button(QMessageBox::No)->setText("否(&N)");
        question.button(QMessageBox::Cancel)->setText("取消");
        question.setDefaultButton(QMessageBox::Yes);
        const int answer = question.exec();
        // A failed save keeps the window open with its complaint, so the changes are not lost.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !attempt([this] { write(); })))
            return;
    }
    QDialog::reject();
}

} // namespace zf
