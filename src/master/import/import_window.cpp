/*
 * Lets the user describe a file by naming the table field behind each of its columns, then reads
 * the file and stores its rows. The type, length and decimals beside each name are worked out from
 * the table's field. The import button leads to run, which checks the format, path and layout and
 * reads the file, then to save, which calls the virtual store. The goods window overrides store
 * and fixes further columns when goods groups are to be updated too.
 */
#include "core/big5.h"
#include "master/import/import_file.h"
#include "master/import/importer.h"
#include "master/shapes/file_field.h"
#include "master/windows.h"
#include "platform/paths.h"
#include "schema/master_tables.h"

namespace zf {
namespace {

constexpr int layoutRows = 20;
constexpr int rowsPerBlock = 10;

/// In the order of ImportFormat.
const QStringList formatNames{"TXT", "CSV", "XLS"};

struct ImportTarget {
    // Held by reference, so the table description has to outlive the window.
    const Table& table;
    TextField key;
    /// "貨品", as captions begin.
    QString word;
};

/// Imports a file whose columns the user lists as fields of the table.
class ImportWindow : public Window {
public:
    // A subclass that puts an input of its own into the body must call setBody itself: its members
    // do not exist yet while this constructor runs.
    enum class Body { Plain, SetBySubclass };

    ImportWindow(const Opening& opening, const ImportTarget& target, Body body = Body::Plain)
        : Window(opening, {.caption = target.word + "基本資料匯入", .standardStart = false}), target_(target)
    {
        for (int row = 1; row <= layoutRows; ++row) {
            Input& name = input(QString("name%1").arg(row), "", type::text(12));
            names_.push_back(&name.onCheck([this, &name] { return checkName(name); }));
        }
        // The importer takes the first column as the code of each row, so the key is fixed there
        // and cannot be moved.
        fixColumn(0, target.key);
        if (body == Body::Plain)
            setBody({});
    }

protected:
    void setBody(const Piece& ownOption)
    {
        Window::setBody(Column{Group{Form(1, {withBrowseButton(path_, "*"), format_, knownCodes_, ownOption})},
                               Row{layoutBlock(0), layoutBlock(rowsPerBlock)}, okAndQuit([this] { run(); }, "匯入")});
    }

    /// A null field leaves the column to the user.
    void fixColumn(int row, const Field& field) { names_[row]->readOnly(!field.isNull()).setValue(field.nameText()); }

    virtual void store(const Records& rows, KnownCodes known) { importRows(target_.table, rows, known); }

private:
    // Gives null for a name that the table does not have. The text is trimmed and put in lower
    // case first, so " GOODNO " finds goodno.
    const Field* fieldNamedIn(const Input& name) const { return target_.table.find(name.text().trimmed().toLower()); }

    Piece layoutBlock(int first)
    {
        std::vector<Pieces> rows{{"項次", "欄位名稱", "型別", "長度", "小數"}};
        for (int row = first; row < first + rowsPerBlock; ++row) {
            // Makes one of the three property fields of a row, chosen by a pointer to the member.
            // It gets a function that looks the name up again, and shows an empty text or 0 as
            // long as the name stands for no field.
            const auto shown = [&]<class T>(const char* name, T ImportColumn::*property) -> Input& {
                const auto read = [=, this] {
                    const Field* field = fieldNamedIn(*names_[row]);
                    return field ? ImportColumn(*field).*property : T();
                };
                return input(name + QString::number(row + 1), "", read).width(3);
            };
            rows.push_back({QString::number(row + 1), names_[row], shown("type", &ImportColumn::letter),
                            shown("length", &ImportColumn::width), shown("decimals", &ImportColumn::decimals)});
        }
        return Group{Form(rows)};
    }

    bool checkName(const Input& name) const
    {
        // An empty name is accepted, since a file need not use all the rows of the layout.
        const bool accepted = name.isEmpty() || fieldNamedIn(name);
        if (!accepted)
            msgbox("S" + target_.word + "基本資料無此欄位，請重新輸入");
        return accepted;
    }

    /// Nothing, after a message, when a field is named twice.
    std::optional<std::vector<Field>> columns() const
    {
        // Empty names are passed over and later fields move up: names in rows 1, 2 and 4 describe
        // the first, second and third columns of the file.
        std::vector<Field> fields;
        for (const Input* name : names_) {
            const Field* field = fieldNamedIn(*name);
            if (field && std::ranges::count(fields, field->hash, &Field::hash) > 0) {
                msgbox("S 欄位建立已有重複，請檢查" + name->text().trimmed());
                return std::nullopt;
            }
            if (field)
                fields.push_back(*field);
        }
        return fields;
    }

    void run()
    {
        // The choices count from 1 and ImportFormat from 0, so choice 2 becomes 1, which is Csv.
        // For an index outside the list, such as -1, value() gives an empty text, and the first
        // message appears.
        const int format = format_.integer() - 1;
        const QString path = path_.text().trimmed();
        if (formatNames.value(format).isEmpty())
            msgbox("S須選擇標準型態");
        else if (!path.contains(u'.' + formatNames[format], Qt::CaseInsensitive))
            msgbox("S所選擇匯入的檔案,與選擇的標準型態不一致,無法匯入");
        else if (const auto fields = columns())
            save(readImportFile(resolvePath(path), static_cast<ImportFormat>(format), *fields));
    }

    void save(const Records& rows)
    {
        // Only a failure to store is reported here. The file was read in run before this call, so
        // an Error about its contents does not pass through this handler.
        try {
            store(rows, knownCodes_.integer() == 1 ? KnownCodes::Skip : KnownCodes::Replace);
        } catch (const DatabaseError&) {
            msgbox("S存檔不成功,請重存!");
            return;
        }
        msgbox("S 更新完成");
    }

    ImportTarget target_;
    Input& path_ = input("stextbox1", "匯入檔案名稱", {type::memo, "C:\\TEMP\\"});
    Input& format_ = options("opkey1", "標準型態", formatNames);
    Input& knownCodes_ = options("opkey2", "重新更新方式", {"忽略", "取代"}, {type::integer(), 2});
    std::vector<Input*> names_;
};

class GoodsImportWindow : public ImportWindow {
public:
    explicit GoodsImportWindow(const Opening& opening)
        : ImportWindow(opening, {goods::table, goods::goodno, "貨品"}, Body::SetBySubclass)
    {
        fixGroupColumns({goods::gitemno, goods::size, goods::colorno, goods::color});
        // Chosen again, the colour's name comes before its code.
        withGroups_.onChanged([this] {
            fixGroupColumns(updatesGroups() ? GroupColumns{goods::gitemno, goods::size, goods::color, goods::colorno}
                                            : GroupColumns{});
        });
        setBody(withGroups_);
    }

private:
    using GroupColumns = std::array<Field, 4>;

    bool updatesGroups() const { return withGroups_.integer() == 1; }

    void fixGroupColumns(const GroupColumns& fields)
    {
        // Row 0 holds the key, so the four fields take rows 1 to 4, which the window numbers 2 to
        // 5.
        for (int row = 1; const Field& field : fields)
            fixColumn(row++, field);
    }

    void store(const Records& rows, KnownCodes known) override
    {
        // The grouped import reads the group, colour code and colour name from the rows, which is
        // why those columns are fixed while it is chosen.
        updatesGroups() ? importGroupedGoods(rows, known) : ImportWindow::store(rows, known);
    }

    Input& withGroups_ = options("opkey3", "是否更新貨組", {"是", "否"});
};

} // namespace

void master::registerImports()
{
    registerWindow<GoodsImportWindow>("goodsin");
    // Customers need no class of their own: the table, its key and the word in the captions are
    // all that differs.
    registerDescribed<ImportWindow>("ctmin", ImportTarget{ctm::table, ctm::ctmno, "客戶"});
}

} // namespace zf
