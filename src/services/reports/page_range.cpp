#include "services/reports/page_range.h"

#include "core/decimal.h"
#include "services/look.h"
#include "services/messages.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace zf {
namespace {

class PageRangeDialog : public QDialog {
public:
    explicit PageRangeDialog(const QString& caption) : QDialog(QApplication::activeWindow())
    {
        setObjectName("getppage");
        setWindowTitle(caption);
        auto* all = new QRadioButton("全部");
        auto* print = new QPushButton(icon("ok"), "確定列印(&G)");
        auto* cancel = new QPushButton(icon("cancel"), "取消列印(&C)");
        all->setObjectName("Option1");
        some_->setObjectName("Option2");
        range_->setObjectName("Text1");
        print->setObjectName("Command1");
        cancel->setObjectName("Command2");
        all->setChecked(true);
        // Not an input mask, under which typing "2-4" would leave the old digits standing.
        range_->setValidator(
            new QRegularExpressionValidator(QRegularExpression(R"( *\d{0,5} *(- *\d{0,5} *)?)"), this));
        range_->setEnabled(false);
        print->setDefault(true);

        auto* grid = new QGridLayout(this);
        grid->setSizeConstraint(QLayout::SetFixedSize);
        grid->setSpacing(10);
        grid->addWidget(all, 0, 0);
        grid->addWidget(some_, 1, 0);
        grid->addWidget(range_, 1, 1);
        grid->addWidget(new QLabel("請輸入頁數範圍   [例: 1-20]"), 2, 0, 1, 2);
        grid->addWidget(print, 3, 0);
        grid->addWidget(cancel, 3, 1);

        connect(some_, &QRadioButton::toggled, this, [this](bool chosen) {
            range_->setEnabled(chosen);
            if (!chosen)
                return;
            range_->setText("    1-100");
            range_->selectAll();
            range_->setFocus();
        });
        connect(print, &QPushButton::clicked, this, [this] {
            typed_ = some_->isChecked() ? range_->text() : QString();
            accept();
        });
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }

    /// The typed range; an empty text for all pages.
    std::optional<QString> ask() { return exec() == Accepted ? std::optional(typed_) : std::nullopt; }

private:
    /// Unlike Esc, the close box prints every page.
    void closeEvent(QCloseEvent*) override { accept(); }

    QRadioButton* some_ = new QRadioButton("頁數");
    QLineEdit* range_ = new QLineEdit;
    QString typed_;
};

QSpinBox* pageNumberBox(const QString& name, int page)
{
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(0, 9999);
    box->setValue(page);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

PageRange parsePageRange(const QString& text)
{
    const auto number = [&](int side) {
        return static_cast<int>(Decimal::leading(text.section(u'-', side, side).remove(u' ')).toInteger());
    };
    return {number(0), number(1)};
}

PageRange tidied(PageRange range)
{
    const int first = std::max(range.first, 1);
    const int last = range.last == 0 ? first : range.last;
    return {std::min(first, last), std::max(first, last)};
}

std::optional<PageRange> askPageRange(const QString& caption)
{
    const std::optional<QString> typed = PageRangeDialog(caption).ask();
    return typed ? std::optional(parsePageRange(*typed)) : std::nullopt;
}

std::optional<PageRange> askTidyPageRange(const QString& caption)
{
    const std::optional<QString> typed = PageRangeDialog(caption).ask();
    if (!typed)
        return {};
    return typed->isEmpty() ? PageRange() : tidied(parsePageRange(*typed));
}

PageRange askPageNumbers(int pageCount)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName("getpageno");
    dialog.setWindowTitle(bilingual("列印頁數選擇視窗", "Print pages to select"));
    QSpinBox* first = pageNumberBox("lnbegpageno", 1);
    QSpinBox* last = pageNumberBox("lnendpageno", pageCount);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(bilingual("總頁數:", "Total pages:") + QString::number(pageCount)), 0, 0, 1, 4);
    grid->addWidget(new QLabel(bilingual("列印頁數:從", "Print page:From")), 1, 0);
    grid->addWidget(first, 1, 1);
    grid->addWidget(new QLabel(bilingual(" 至", " to")), 1, 2);
    grid->addWidget(last, 1, 3);
    grid->addWidget(buttons, 2, 0, 1, 4);
    dialog.exec();

    const PageRange typed{first->value(), last->value()};
    if (typed.last >= typed.first)
        return typed;
    msgbox(bilingual("S頁數起迄輸入錯誤,電腦自動調整為從%1 至 %2",
                     "Spage number input error,computer automatically replace from%1 to %2")
               .arg(typed.last, 5)
               .arg(typed.first, 5));
    return {typed.last, typed.first};
}

} // namespace zf
