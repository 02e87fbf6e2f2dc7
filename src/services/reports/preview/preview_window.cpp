/*
 * Puts a toolbar around a PageView to page, zoom, search, print and, if asked for, export a
 * report. The constructor builds the toolbar in the order of its add calls, and each tool acts on
 * the view or on the window's document. In the other direction, the view calls onMoved after a
 * change, and that runs the followers which bring the page number, the buttons and the zoom list
 * up to date. The view keeps a pointer to the document it shows, so the window owns both its own
 * report and an opened one.
 */
#include "services/reports/preview/preview_window.h"

#include "platform/mail_client.h"
#include "platform/paths.h"
#include "services/look.h"
#include "services/messages.h"
#include "services/reports/preview/file_exports.h"
#include "services/reports/printers.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace zf {
namespace {

// An Error from the mail program ends in a message here and goes no further.
void composeEmptyMail()
{
    try {
        mailClient().compose({});
    } catch (const Error&) {
        msgbox(bilingual("W電子郵件服務程式未安裝完整,請洽硬體資訊人員",
                         "W The e-mail service is not install the full Please contact hardware information staff"));
    }
}

} // namespace

PreviewWindow::PreviewWindow(report::Document document, Tools tools, QString printerName)
    : QDialog(QApplication::activeWindow(), Qt::Window), document_(std::move(document)),
      printerName_(std::move(printerName)), toolbar_(new QToolBar)
{
    const bool exports = tools == Tools::WithExports;
    setObjectName(exports ? "apppreview" : "preview");
    setWindowTitle(exports ? bilingual("報表預覽器 V1.0", "Report Preview V1.0")
                           : bilingual("螢幕預視", "Preview") + " - " + document_.title);
    toolbar_->setObjectName("tbrpreviewer");
    toolbar_->setIconSize({26, 26});

    addPaging();
    addZoom();
    addFind();
    addTool(
        "print", "print", "列印文件", [this] { print(); }, QKeySequence::Print);
    if (exports)
        addExports();
    toolbar_->addSeparator();
    addTool(
        "quit", "quit", "結束", [this] { reject(); }, Qt::Key_Escape);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(toolbar_);
    column->addWidget(view_);
    // Set before the first setDocument, whose move to page 1 is what fills in the page count and
    // the zoom.
    view_->onMoved = [this] {
        for (const auto& follow : followers_)
            follow();
    };
    view_->setDocument(document_);
    // The view handles Home, End and the page keys itself, and gets them only while it has the
    // focus.
    view_->setFocus();
    resize(screen()->availableSize());
    setWindowState(Qt::WindowMaximized);
}

// Adds a button whose step is run through guarded. The action's name is the code that other code
// can find it by. Without a key there is no shortcut: the paging tools name theirs in the tip,
// since the view listens for those.
QAction* PreviewWindow::addTool(const QString& name, const QString& iconName, const QString& toolTip,
                                std::function<void()> step, const QKeySequence& key)
{
    QAction* action = toolbar_->addAction(icon(iconName), toolTip, this, [step = std::move(step)] { guarded(step); });
    action->setObjectName(name);
    if (!key.isEmpty()) {
        // A picture shows no letter, so its tip tells the key.
        const QString keyText = key.toString(QKeySequence::NativeText);
        action->setShortcut(key);
        // A tool without a tip, such as "open", shows its key alone.
        action->setToolTip(toolTip.isEmpty() ? keyText : QString("%1 (%2)").arg(toolTip, keyText));
    }
    return action;
}

void PreviewWindow::addPaging()
{
    auto* page = new QSpinBox;
    auto* count = new QLabel;
    page->setObjectName("page");
    page->setButtonSymbols(QAbstractSpinBox::NoButtons);
    page->setAlignment(Qt::AlignCenter);
    // A typed number counts once it is finished; otherwise typing 12 would go to page 1 on the
    // way.
    page->setKeyboardTracking(false);
    page->setMinimumWidth(48);
    connect(page, &QSpinBox::valueChanged, this, [this](int number) { view_->goToPage(number); });

    QAction* first = addTool("first", "first", "第一頁 (Home)", [this] { view_->goToPage(1); });
    QAction* back =
        addTool("previous", "previous", "上一頁 (PgUp)", [this] { view_->goToPage(view_->currentPage() - 1); });
    toolbar_->addWidget(page);
    toolbar_->addWidget(count);
    QAction* next = addTool("next", "next", "下一頁 (PgDn)", [this] { view_->goToPage(view_->currentPage() + 1); });
    QAction* last = addTool("last", "last", "最後一頁 (End)", [this] { view_->goToPage(view_->pageCount()); });
    toolbar_->addSeparator();

    // Copies the pointers, because it runs long after this function has returned. The toolbar owns
    // the widgets they point to.
    followers_.push_back([=, this] {
        // Setting the number here would otherwise call goToPage, and a view scrolled to the middle
        // of page 3 would jump back to that page's top.
        const QSignalBlocker quiet(page);
        // An empty report gets 0 to 0, any other 1 to its page count.
        page->setRange(std::min(view_->pageCount(), 1), view_->pageCount());
        page->setValue(view_->currentPage());
        count->setText(QString(" / %1 ").arg(view_->pageCount()));
        for (QAction* action : {first, back})
            action->setEnabled(view_->currentPage() > 1);
        for (QAction* action : {next, last})
            action->setEnabled(view_->currentPage() < view_->pageCount());
    });
}

void PreviewWindow::addZoom()
{
    auto* zoom = new QComboBox;
    zoom->setObjectName("zoom");
    zoom->setMinimumWidth(84);
    zoom->addItems({"整頁", "頁寬", "50%", "75%", "100%", "125%", "150%", "200%", "300%"});
    // This signal comes from the user's choice and not from setCurrentIndex, so the follower below
    // can change the list without zooming again.
    connect(zoom, &QComboBox::activated, this, [=, this](int index) {
        // The first two entries are worked out from the window's size; from the others the percent
        // sign is cut, so "75%" gives 75.
        view_->setZoom(index == 0   ? view_->zoomForWholePage()
                       : index == 1 ? view_->zoomForWidth()
                                    : zoom->itemText(index).chopped(1).toInt());
        view_->setFocus();
    });
    toolbar_->addWidget(zoom);
    toolbar_->addSeparator();
    followers_.push_back([=, this] {
        // A zoom that isn't in the list, say 110%, is not found, and index -1 makes the box show
        // this placeholder. It must be set first, as the search uses its text.
        zoom->setPlaceholderText(QString("%1%").arg(view_->zoom()));
        zoom->setCurrentIndex(zoom->findText(zoom->placeholderText()));
    });
}

void PreviewWindow::addFind()
{
    auto* sought = new QLineEdit;
    sought->setObjectName("sought");
    sought->setPlaceholderText("搜尋 (Ctrl+F)");
    sought->setFixedWidth(150);
    toolbar_->addWidget(sought);
    QAction* find = addTool(
        "find", "query", "Seek string data",
        [=, this] {
            // With nothing to look for, F3 leads to the field instead.
            if (sought->text().isEmpty())
                sought->setFocus();
            else if (!view_->findNext(sought->text()))
                msgbox("C找不到 " + sought->text());
        },
        Qt::Key_F3);
    connect(sought, &QLineEdit::returnPressed, find, &QAction::trigger);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, sought, [sought] {
        sought->setFocus();
        sought->selectAll();
    });
    toolbar_->addSeparator();
}

void PreviewWindow::addExports()
{
    addTool(
        "open", "folder", {}, [this] { openSaved(); }, Qt::ALT | Qt::Key_O);
    // Each step captures a copy of its format, because the list made here is gone when the loop
    // ends and the button is pressed later.
    for (const FileFormat& format : fileFormats())
        addTool(
            format.code, format.icon, format.toolTip, [=, this] { exportToFile(document_, format, this); }, format.key);
    toolbar_->addSeparator();
    addTool("mail", "mail", "E-MAIL電子郵件", composeEmptyMail, Qt::ALT | Qt::Key_M);
}

void PreviewWindow::print()
{
    // A cancelled prompt gives nothing and prints nothing, whereas 0 and 0 is an answer and means
    // the whole report.
    if (const auto pages = askTidyPageRange(bilingual("列印頁數選擇視窗", "Print Pages Select window")))
        printDocument(document_, *pages, printerName_);
}

void PreviewWindow::openSaved()
{
    const QString portable = report::portableEnding;
    QFileDialog chooser(this, "Select a report to open", workingFolder(),
                        QString("%1 File (*.%1 *.%2);;XML File (*.XML *.xml)").arg(portable, portable.toLower()));
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setLabelText(QFileDialog::FileName, "Report:");
    chooser.setLabelText(QFileDialog::Accept, "Open");
    if (chooser.exec() != QDialog::Accepted)
        return;
    // A failure while reading leaves the former report in place and on view. After a success the
    // view must be told at once: it may already point to opened_, and its page positions and its
    // hit would still be those of the former content.
    opened_ = report::openPortable(chooser.selectedFiles().value(0));
    view_->setDocument(opened_);
}

} // namespace zf
