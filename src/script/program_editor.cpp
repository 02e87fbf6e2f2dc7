/*
 * Edits one program as text and reports its syntax errors. The window holds a text view that
 * colours its tokens, numbers its lines and can move the cursor to a given line. Checking goes
 * through ScriptHost::check, which runs nothing; F7 starts it, and so does saved(). When it fails,
 * the line in the ScriptError decides where the cursor goes, and the message is shown.
 */
#include "script/program_editor.h"

#include "core/files.h"
#include "report/designer/file_editor.h"
#include "script/script_host.h"

#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>

namespace zf {
namespace {

class Highlighter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

private:
    void highlightBlock(const QString& line) override
    {
        // A comment, a text, a keyword; whichever begins first hides the others.
        static const QRegularExpression token(
            R"((//.*)|("(?:\\.|[^"])*"|'(?:\\.|[^'])*')|\b(var|let|const|function|return|if|else|for|of|in|while|do|)"
            R"(break|continue|switch|case|default|new|try|catch|throw|true|false|null)\b)");
        // In the order of the pattern's three capturing groups: comment, text, keyword. One group
        // takes part in a match, so lastCapturedIndex is 1 to 3; a keyword gives 3 and takes the
        // colour at 2.
        static constexpr std::array colours{QColor(0x5c, 0x80, 0x5c), QColor(0xa3, 0x4a, 0x1e),
                                            QColor(0x1d, 0x4f, 0xb0)};
        for (const QRegularExpressionMatch& match : token.globalMatch(line)) {
            setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()),
                      colours.at(match.lastCapturedIndex() - 1));
        }
    }
};

/// With line numbers, since that is how a failing program is reported.
class SourceView : public QPlainTextEdit {
public:
    SourceView()
    {
        setObjectName("source");
        QFont fixed({"Noto Sans Mono CJK TC", "Consolas"});
        fixed.setPixelSize(15);
        setFont(fixed);
        setLineWrapMode(NoWrap);
        setTabStopDistance(4 * fontMetrics().horizontalAdvance(u' '));
        // Keeps a strip free to the left of the text; resizeEvent puts numbers_ there.
        setViewportMargins(numbersWidth, 0, 0, 0);
        new Highlighter(document());
        numbers_->installEventFilter(this);
        connect(this, &QPlainTextEdit::updateRequest, numbers_, qOverload<>(&QWidget::update));
    }

    void goToLine(int line)
    {
        // Lines count from 1, blocks from 0. An error without a line comes as 0 and goes to the
        // first line; a number beyond the end goes to the last.
        setTextCursor(QTextCursor(document()->findBlockByNumber(std::clamp(line, 1, blockCount()) - 1)));
        setFocus();
    }

private:
    static constexpr int numbersWidth = 44;

    void resizeEvent(QResizeEvent* event) override
    {
        QPlainTextEdit::resizeEvent(event);
        numbers_->setGeometry(viewport()->x() - numbersWidth, viewport()->y(), numbersWidth, viewport()->height());
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != numbers_ || event->type() != QEvent::Paint)
            return QPlainTextEdit::eventFilter(watched, event);
        QPainter painter(numbers_);
        painter.setFont(font());
        painter.setPen(Qt::gray);
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            // The strip has the viewport's top and height, so a block's place in the viewport is
            // its place here too.
            const double top = blockBoundingGeometry(block).translated(contentOffset()).top();
            if (top > numbers_->height())
                break;
            painter.drawText(QRectF(0, top, numbersWidth - 8, fontMetrics().height()), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        }
        // True keeps the plain QWidget from handling the paint event as well.
        return true;
    }

    QWidget* numbers_ = new QWidget(this);
};

class ProgramEditor : public FileEditor {
public:
    explicit ProgramEditor(const QString& path) : FileEditor("programeditor", "程式編輯", path)
    {
        if (QFile::exists(path))
            source_->setPlainText(readProgram(path));
        addTool("check", "ok", "檢查語法", [this] { check(); })->setShortcut(Qt::Key_F7);
        addTool("undo", "undo", "復原", [this] { source_->undo(); });
        setBody(source_);
        connect(source_, &QPlainTextEdit::modificationChanged, this, &QWidget::setWindowModified);
        source_->setFocus();
        resize(900, 620);
    }

private:
    /// A program with a mistake is saved all the same: it may be half written.
    void write() override
    {
        // The text may have been read as Big5; it is saved as UTF-8 in either case.
        writeFile(path(), source_->toPlainText().toUtf8());
        // Comes after the writing, so a write that throws leaves the text marked as modified. The
        // signal sent here also clears the window's mark.
        source_->document()->setModified(false);
    }

    void saved() override { check("已存檔。"); }

    void check(const QString& lead = {})
    {
        try {
            ScriptHost::check(source_->toPlainText(), path());
            tell(lead + "語法正確");
        } catch (const ScriptError& error) {
            source_->goToLine(error.line());
            complain(lead + error.message());
        }
    }

    SourceView* source_ = new SourceView;
};

} // namespace

void editProgram(const QString& path)
{
    ProgramEditor(path).exec();
}

} // namespace zf
