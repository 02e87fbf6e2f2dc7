/*
 * Shows the properties of the selected part as a form and passes on what the user changes.
 * sectionsOf() describes the form as data, and build() makes an editor for each property, along
 * with a loader that fetches its value from the draft. Values travel in a circle: an editor calls
 * set_, the draft changes, and the next showPart() runs the loaders. The sheet itself never writes
 * to the draft.
 */
#include "report/designer/property_sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>

namespace zf::report {

// One key of a part's JSON object and how it is edited. The choices serve the kinds Choice and
// OpenChoice only.
struct PropertySheet::Property {
    enum class Kind {
        Text,
        /// Or several, with commas.
        Number,
        // Ticked it is true; unticked the key is taken away rather than set to false.
        Flag,
        Choice,
        /// A choice, or anything typed.
        OpenChoice,
    };

    QString key;
    QString caption;
    Kind kind = Kind::Text;
    /// Captions and their values.
    std::vector<std::pair<QString, QJsonValue>> choices;
};

namespace {

using Property = PropertySheet::Property;
using Properties = std::vector<Property>;
using Part = LayoutDraft::Part;
using enum Property::Kind;

// A titled block of the form. It has a path of its own because one selection can show two parts,
// such as a group's header and the group.
struct Section {
    QString title;
    QString path;
    Properties properties;
};

Properties operator+(Properties first, const Properties& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Each name is both the caption and the value.
Property offering(const QString& key, const QString& caption, const QStringList& names)
{
    Property property{key, caption, OpenChoice};
    for (const QString& name : names)
        property.choices.emplace_back(name, name);
    return property;
}

// With the blank entry that listFor() adds there are three states, so a "no" can be written out
// and told apart from a key that is not set.
Property yesOrNo(const QString& key, const QString& caption)
{
    return {key, caption, Choice, {{"是", true}, {"否", false}}};
}

Properties fontProperties()
{
    return {offering("font", "字型", QFontDatabase::families()), {"size", "字級", Number}};
}

// What columns, cells and items have in common; `place` holds the rows that differ and goes
// between the content and the look.
Properties boxProperties(const Properties& place)
{
    const Properties content{{"text", "文字"},
                             {"field", "欄位/運算式"},
                             {"mask",
                              "數字格式",
                              OpenChoice,
                              {{"數量", "qty"}, {"單價", "price"}, {"金額", "amount"}, {"9,999.99", "9,999.99"}}}};
    const Properties look{
        yesOrNo("bold", "粗體"),
        yesOrNo("italic", "斜體"),
        {"align", "對齊", Choice, {{"靠左", "left"}, {"置中", "center"}, {"靠右", "right"}}},
        {"border", "框線", OpenChoice, {{"無", "none"}, {"四邊", "all"}, {"上", "t"}, {"下", "b"}, {"上下", "tb"}}},
        yesOrNo("wrap", "自動換行"),
        yesOrNo("blankZero", "零值不印"),
        {"when", "列印條件"},
        {"barcode", "條碼", Choice, {{"Code 39", "code39"}, {"Code 128", "code128"}, {"EAN", "ean"}}},
        {"picture", "圖片", Flag}};
    return content + place + fontProperties() + look;
}

std::vector<Section> layoutSections(const Layout& layout)
{
    const Properties paper{offering("paper", "紙張", paperNames()), {"margins", "邊界 左,上,右,下", Number}};
    // A label layout gets its label measures in place of the titles, table and printer settings.
    // The empty path stands for the layout itself.
    if (layout.labels) {
        return {{"版面", {}, paper + fontProperties()},
                {"標籤",
                 "labels",
                 {{"across", "排數", Number},
                  {"width", "寬", Number},
                  {"height", "高", Number},
                  {"gap", "左右間距", Number},
                  {"rowGap", "上下間距", Number}}}};
    }
    const Properties table{
        {"rules", "表格線", Choice, {{"無", "none"}, {"橫線", "rows"}, {"直線", "columns"}, {"格線", "grid"}}},
        {"rowHeight", "列高", Number},
        {"rowsPerPage", "每頁列數", Number},
        {"total", "總計名稱", OpenChoice, {{"不印", false}}}};
    return {{"版面", {}, Properties{{"title", "報表名稱"}, {"subtitle", "副標題"}} + paper + fontProperties() + table},
            {"印表機", "printer", {{"name", "指定印表機"}, {"copies", "份數", Number}}}};
}

std::vector<Section> sectionsOf(const QString& path, const Layout& layout)
{
    const Property width{"width", "寬 (mm)", Number};
    const Property height{"height", "高 (mm)", Number};
    const Property label{"label", "前置名稱"};
    switch (LayoutDraft::partAt(path)) {
    case Part::Column:
        return {
            {"表格欄", path,
             Properties{{"title", "欄名"}} + boxProperties({width, {"total", "合計", OpenChoice, {{"加總", true}}}})}};
    case Part::Cell: return {{"儲存格", path, Properties{label} + boxProperties({width, height})}};
    case Part::Item:
        return {{"項目", path, boxProperties({{"x", "左 (mm)", Number}, {"y", "上 (mm)", Number}, width, height})}};
    // Bands are put together below. The layout, and a group selected as such, show the layout's
    // sections.
    case Part::Band: break;
    default: return layoutSections(layout);
    }
    std::vector<Section> sections{
        {"區段", path, Properties{height, {"when", "列印條件"}, {"newPage", "先換頁", Flag}} + fontProperties()}};
    // The header or footer of a group: "groups/1/header" without its last step is "groups/1", so
    // the group's own settings are added.
    if (LayoutDraft::partAt(listOf(path)) == Part::Group && path.startsWith("groups")) {
        sections.push_back({"群組",
                            listOf(path),
                            {{"by", "分組依據"},
                             {"total", "小計名稱", OpenChoice, {{"不印", false}}},
                             {"newPage", "每組換頁", Flag}}});
    }
    return sections;
}

QString textOf(const QJsonValue& value)
{
    // Lists of texts are shown one to a line and numbers as "4, 5, 6", going by the first element.
    // A missing value gives an empty text.
    if (!value.isArray())
        return value.toVariant().toString();
    return value.toVariant().toStringList().join(value[0].isString() ? "\n" : ", ");
}

/// What is no number stays a text: a percentage is one, and anything else the draft refuses with its reason.
QJsonValue valueOf(const QString& text, Property::Kind kind)
{
    // The null value makes LayoutDraft::set() take the key away.
    if (text.trimmed().isEmpty())
        return {};
    if (kind != Number)
        return text;
    QJsonArray numbers;
    for (const QString& part : text.split(u',')) {
        bool isNumber = false;
        numbers << part.toDouble(&isNumber);
        if (!isNumber)
            return text;
    }
    return numbers.size() == 1 ? numbers.first() : QJsonValue(numbers);
}

} // namespace

PropertySheet::PropertySheet(const LayoutDraft& draft, Set set) : draft_(draft), set_(std::move(set))
{
    setObjectName("properties");
    setWidgetResizable(true);
    setFixedWidth(310);
}

void PropertySheet::showPart(const QString& path)
{
    // A change of the same part only reloads the values, so the editors and the user's place among
    // them are kept. The path is stored before build() reads it.
    if (std::exchange(path_, path) != path)
        build();
    for (const auto& load : loaders_)
        load();
}

// Cuts the editors off from the sheet, including the line edits inside editable lists. A box that
// loses the focus as it is taken away would otherwise still send its text to the old path.
void PropertySheet::silenceBoxes()
{
    for (const QWidget* box : widget() ? widget()->findChildren<QWidget*>() : QList<QWidget*>())
        box->disconnect(this);
}

void PropertySheet::build()
{
    // The loaders hold pointers to the old editors and must go before these do.
    loaders_.clear();
    silenceBoxes();
    // Deleted later, because build() may be running inside a signal from one of the old boxes.
    if (QWidget* old = takeWidget())
        old->deleteLater();
    auto* sheet = new QWidget;
    auto* form = new QFormLayout(sheet);
    form->setVerticalSpacing(4);
    for (const Section& section : sectionsOf(*path_, draft_.layout())) {
        form->addRow(new QLabel("<b>" + section.title + "</b>"));
        for (const Property& property : section.properties) {
            QWidget* editor = editorFor(property, section.path);
            editor->setObjectName(property.key);
            form->addRow(property.caption, editor);
        }
    }
    setWidget(sheet);
}

QWidget* PropertySheet::editorFor(const Property& property, const QString& path)
{
    if (property.kind == Choice || property.kind == OpenChoice)
        return listFor(property, path);
    if (property.kind != Flag)
        return lineFor(property, path);
    auto* box = new QCheckBox;
    loaders_.push_back([=, this] { box->setChecked(draft_.at(path)[property.key].toBool()); });
    // The signal clicked comes from the user alone; setChecked() in the loader does not raise it,
    // so loading writes nothing back.
    connect(box, &QCheckBox::clicked, this, [=, this](bool ticked) {
        set_(path, {{property.key, ticked ? QJsonValue(true) : QJsonValue()}});
    });
    return box;
}

QWidget* PropertySheet::lineFor(const Property& property, const QString& path)
{
    auto* line = new QLineEdit;
    // Reads the draft at each call, so the comparison below is with the present value and not with
    // that of the time when the form was built.
    const auto stored = [=, this] { return textOf(draft_.at(path)[property.key]); };
    loaders_.push_back([=] { line->setText(stored()); });
    connect(line, &QLineEdit::editingFinished, this, [=, this] {
        // The signal comes on Enter, on leaving the box and from takeTypedText(). Without this
        // test, merely passing through a box would write its value anew.
        if (line->text() == stored())
            return;
        QJsonObject values{{property.key, valueOf(line->text(), property.kind)}};
        // A box has a text or a field, never both.
        if (property.key == "text" || property.key == "field")
            values[property.key == "text" ? "field" : "text"] = QJsonValue();
        set_(path, values);
    });
    return line;
}

QWidget* PropertySheet::listFor(const Property& property, const QString& path)
{
    auto* list = new QComboBox;
    list->setEditable(property.kind == OpenChoice);
    // Keeps typed text from being added to the list of choices.
    list->setInsertPolicy(QComboBox::NoInsert);
    // Long captions, such as font names, would otherwise make the list wider than the sheet's
    // fixed width allows.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The blank entry carries a null value; choosing it takes the key away.
    list->addItem({}, QJsonValue());
    for (const auto& [caption, value] : property.choices)
        list->addItem(caption, value);

    // Gives the caption of a known value and the plain text of any other, so a number format
    // outside the choices shows as it was typed.
    const auto shown = [=, this] {
        const QJsonValue value = draft_.at(path)[property.key];
        const int index = list->findData(value);
        return index >= 0 ? list->itemText(index) : textOf(value);
    };
    const auto take = [=, this] {
        // Text that equals a caption stands for that entry's value: typing "數量" writes "qty".
        // Other text is written as it is, and an emptied box matches the blank entry.
        const int index = list->findText(list->currentText());
        // One choice can raise both signals connected below; the second finds nothing left to
        // change.
        if (list->currentText() != shown())
            set_(path, {{property.key, index >= 0 ? list->itemData(index).toJsonValue() : list->currentText()}});
    };
    loaders_.push_back([=] { list->setCurrentText(shown()); });
    // The signal activated is raised by the user only, so setCurrentText() in the loader does not
    // write back.
    connect(list, &QComboBox::activated, this, take);
    if (list->isEditable())
        connect(list->lineEdit(), &QLineEdit::editingFinished, this, take);
    return list;
}

} // namespace zf::report
