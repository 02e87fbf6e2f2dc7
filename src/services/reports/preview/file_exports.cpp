/*
 * Turns a previewed report into a file of the kind the user picked. fileFormats is the table that
 * drives this: each entry has its labels, its key and the function that writes it. exportToFile
 * shows OptionsDialog for one entry, then works out the pages and the path, takes an excerpt of
 * the report and passes it to that function with a callback that moves the progress on. An entry
 * without a function goes to writePictures instead, which writes one numbered file to a page.
 */
#include "services/reports/preview/file_exports.h"

#include "platform/paths.h"
#include "services/look.h"
#include "services/messages.h"
#include "services/reports/page_range.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zf {
namespace {

QString conversionHint(const QString& program)
{
    return program +
           bilingual(
               "轉檔會因資料或系統電腦環境不同如記憶體大小或報表排版方式,產生一些不正確性,可以減少頁數或資料量減少發生,或以資料匯出方式進行",
               " Conversion information or system computer environment, such as the size of the memory or statements typesetting, some inaccuracies, you can reduce the number of pages or the amount of data to reduce the occurrence or export data");
}

// Asks for a file name and the pages. The window flags leave a title bar without a close button,
// so the two buttons at the bottom are the visible ways out. The answers are read from the fields
// after exec, while the dialog still exists.
class OptionsDialog : public QDialog {
public:
    OptionsDialog(const FileFormat& format, QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setObjectName("frmoptions");
        setWindowTitle(bilingual("轉檔處理視窗", "File conversion window"));
        auto* formats = new QComboBox;
        formats->setObjectName("cTarget");
        formats->addItems({"Excel", "HTML", "PDF", "Word", report::portableEnding + QString(" File"), "XML File", "TXT",
                           "TIF", "JPG"});
        // Selects by text, so a format's name must be spelt as in the list above; one that isn't
        // there would leave the first item showing.
        formats->setCurrentText(format.name);
        // The format was settled by the button that opened the dialog, so the list only shows it.
        formats->setEnabled(false);
        file_->setObjectName("cOutputFile");
        file_->setText("output." + format.ending);
        file_->setMinimumWidth(340);
        file_->selectAll();
        auto* hint = new QLabel(format.hint);
        hint->setObjectName("hint");
        hint->setProperty("hint", true);
        hint->setWordWrap(true);

        auto* form = new QFormLayout(this);
        form->addRow(bilingual("檔案格式:", "Format:"), formats);
        form->addRow(bilingual("檔案名稱:", "File Name:"), file_);
        form->addRow(hint);
        addPageChoice(*form);
        form->addRow(buttons());
    }

    // A name of nothing but blanks comes out empty, and exportToFile then stops as if the dialog
    // had been cancelled.
    QString fileName() const { return file_->text().trimmed(); }
    /// Empty for all pages.
    QString range() const { return range_->isEnabled() ? range_->text() : QString(); }

private:
    void addPageChoice(QFormLayout& form)
    {
        auto* all = new QRadioButton("全部");
        auto* some = new QRadioButton("頁次:");
        all->setChecked(true);
        range_->setObjectName("cPagescope");
        // A 0 in the mask is a digit that may be left out, and the text comes back without the
        // blanks. An untouched field therefore gives "-", not an empty string, so choosing a range
        // and typing nothing isn't taken for all pages.
        range_->setInputMask("000-000");
        range_->setMaximumWidth(90);
        range_->setEnabled(false);
        // Runs when the choice is made and when it is taken back. Disabling the field is also what
        // makes range() empty again, whatever is still written in it.
        connect(some, &QRadioButton::toggled, this, [this](bool chosen) {
            range_->setEnabled(chosen);
            range_->setFocus();
            range_->setCursorPosition(0);
        });
        auto* row = new QHBoxLayout;
        row->addWidget(range_);
        row->addWidget(new QLabel("請輸入頁次範圍,且以一分開(如 5-9)"));
        form.addRow(all);
        form.addRow(some, row);
    }

    QWidget* buttons()
    {
        auto* box = new QDialogButtonBox;
        auto* make = new QPushButton(icon("ok"), bilingual("產生檔案(&G)", "&Generated file"));
        box->addButton(make, QDialogButtonBox::AcceptRole);
        box->addButton(new QPushButton(icon("cancel"), bilingual("取   消(&C)", "&Canceled")),
                       QDialogButtonBox::RejectRole);
        make->setDefault(true);
        connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
        return box;
    }

    QLineEdit* file_ = new QLineEdit;
    QLineEdit* range_ = new QLineEdit;
};

QString withEnding(const QString& name, const FileFormat& format)
{
    // The slashes are turned first so that a dot in a folder isn't taken for an ending where a
    // backslash is no separator: "a.b\list" has none and gets the format's own.
    const QString ending = QFileInfo(QString(name).replace(u'\\', u'/')).suffix().toLower();
    if (ending.isEmpty())
        return name + u'.' + format.ending;
    // A spreadsheet program distrusts a workbook that has the older ending.
    return ending == "xls" && format.ending == "xlsx" ? name.chopped(ending.size()) + format.ending : name;
}

void writePictures(const report::Document& document, QString mainName)
{
    // The page number goes between name and ending, so the suggested ending comes off first:
    // "output.JPG" gives "output1.JPG", "output2.JPG" and so on.
    mainName.remove(".JPG");
    {
        // The inner block ends the progress before the closing message appears.
        Progress progress("轉JPG", document.pageCount());
        // File names count pages from 1, while the writer is given an index from 0.
        for (int page = 1; page <= document.pageCount(); ++page, progress.advance())
            report::exportJpg(document, page - 1, resolvePath(mainName + QString::number(page) + ".JPG"));
    }
    msgbox(QString("S轉檔完成,共轉%1張,主檔名為:").arg(document.pageCount(), 5) + mainName + "1.JPG....");
}

} // namespace

std::vector<FileFormat> fileFormats()
{
    // Qt's codes for the letter keys are those of the capitals in ASCII, so the cast holds for 'A'
    // to 'Z' but not for small letters.
    const auto alt = [](char letter) { return QKeySequence(Qt::ALT | static_cast<Qt::Key>(letter)); };
    const QString portable = report::portableEnding;
    return {
        {"XLS", "Excel", "xlsx", "file-sheet", "轉EXCEL", alt('X'), conversionHint("Excel"), report::exportWorkbook},
        {"DOC", "Word", "DOC", "file-word", "轉WORD", alt('W'), conversionHint("WORD"), report::exportWordDocument},
        {"PDF", "PDF", "PDF", "file-pdf", "轉PDF", alt('P'), {}, report::exportPdf},
        {"HTML", "HTML", "HTML", "file-web", "轉HTML", alt('H'), conversionHint("HTML"), report::exportHtml, false},
        {"JPG", "JPG", "JPG", "picture", "轉JPG", alt('J')},
        {"TXT", "TXT", "TXT", "document", "轉文字檔TXT", alt('T'),
         bilingual(
             "轉文字檔之表頭為欄位排列順序說明,與內容資料非對位,資料內容為對齊",
             "Turn text file header description field order, and content information of non-aligned bit, data content"),
         report::exportText},
        {portable, portable + " File", portable, "save", "轉" + portable + "行動報表檔", alt('R'),
         portable +
             bilingual(
                 "為行動報表檔,可使用帳房報表預覽工具打開或列印,大幅提高報表可攜及保密性",
                 " Action report file to open or print the report preview tool , a substantial increase in the statements of portability and confidentiality"),
         report::exportPortable},
    };
}

void exportToFile(const report::Document& whole, const FileFormat& format, QWidget* parent)
{
    OptionsDialog options(format, parent);
    const int answer = options.exec();
    // Without a window manager nobody else would hand the keyboard back.
    if (parent)
        parent->activateWindow();
    if (answer != QDialog::Accepted || options.fileName().isEmpty())
        return;
    if (!format.write)
        return writePictures(whole, options.fileName());

    // Stands when no range was typed, so that the excerpt below is the whole report.
    PageRange range{1, whole.pageCount()};
    if (const QString typed = options.range(); !typed.isEmpty()) {
        if (format.showsRange) {
            msgbox("D" + typed);
            clearNotice();
        }
        // Tidying makes "9-5" pages 5 to 9, "7-" page 7 alone and "-5" pages 1 to 5.
        range = tidied(parsePageRange(typed));
    }
    const QString path = resolvePath(withEnding(options.fileName(), format));
    const report::Document document = whole.excerpt(range.first, range.last);
    // Checked before the writer is called, so a range that picks no page leaves no empty file
    // behind.
    if (document.pages.empty())
        throw Error("沒有可轉出的頁次,未產生 " + QDir::toNativeSeparators(path));
    // Counts the pages of the excerpt, since the writer reports on those and not on the whole
    // report's.
    Progress progress(format.toolTip, document.pageCount());
    format.write(document, path, [&] { progress.advance(); });
}

} // namespace zf
