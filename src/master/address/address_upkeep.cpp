/*
 * Keeps the postal tree up to date. The editor loads the places directly under a chosen city or
 * district, lets the user mark rows, and saves the marked ones under the same choice of parent.
 * Two file dialogs share one class and differ by their `PostalFileTask`: `addrtran2` converts a
 * postal table into a tree file, and `addrtran` replaces the whole tree with the rows of such a
 * file. The editor has a button for each.
 */
#include "data/dbf.h"
#include "master/address/address_dialog.h"
#include "master/address/postal_tree.h"
#include "master/shapes/file_field.h"
#include "master/windows.h"
#include "platform/paths.h"
#include "schema/master_tables.h"

#include <QDir>

namespace zf {
namespace {

// Not a field of the address table: it is added to the cursor's shape for the check column, and
// `save` reads it to tell which rows are marked.
constexpr IntegerField tranmk{"tranmk", type::integer(1)};
constexpr auto treeFile = "oaddr.dbf";

/// A field that shows a place picked from the tree, and remembers which.
struct PlaceField {
    // The handler below holds `this`, so a `PlaceField` must stay where it was built and not be
    // copied or moved.
    PlaceField(Window& window, const QString& name, const QString& caption)
        : input(window.input(name, caption, addr::name.type).tip("按滑鼠二下可瀏覽資料"))
    {
        // Emptying the text also forgets the place; otherwise `parent` would go on using a serial
        // that is no longer shown.
        input.onChanged([this] {
            if (input.isEmpty())
                serial.clear();
        });
    }

    void take(const Record& place)
    {
        input.setValue(place[addr::name].trimmed());
        // Set after the text, so that it stands whatever the change handler does with the new
        // value.
        serial = place[addr::serno];
    }

    Input& input;
    QString serial;
};

class AddressEditor : public Window {
public:
    explicit AddressEditor(const Opening& opening) : Window(opening, {.caption = "全省地址維護處理", .modal = false})
    {
        city_.input.onDoubleClick([this] { pickCity(); });
        district_.input.onDoubleClick([this] {
            if (const auto place = pickPlace(*this, city_.serial))
                district_.take(*place);
        });

        // One blank row stands in the grid until `load` clears it.
        places_.append();
        grid_.rows(14).column("序號", addr::serno);
        grid_.column("上層代號", addr::fatherno);
        grid_.column("名稱", addr::name);
        grid_.column("區域號碼", addr::areano);
        grid_.checkColumn("更新", tranmk);
        grid_.column("備註", addr::scoop).width(36);

        onKey(Qt::Key_F3, [this] { saveButton_.press(); });
        setBody(Column{
            Group{Column{Row{city_.input, district_.input,
                             button("loadbtn", "代入資料", [this] { load(); }).icon("query").key('R').confirms()},
                         Hint{"代入資料說明：1.當[縣市][鄉鎮市區]空白,則代入[縣市]。"},
                         Hint{"2.當[縣市]有輸入,而[鄉鎮市區]空白,則代入此[縣市]項下的[鄉鎮市區]。"},
                         Hint{"3.當[縣市]及[鄉鎮市區]皆有輸入,則代入此[縣市]及[鄉鎮市區]項下的[路村街]。"}}},
            grid_,
            Row{button("convertbtn", "地址轉檔", [this] { open("addrtran2"); }).icon("convert").key('T'),
                button("importbtn", "匯入地址", [this] { importTree(); }).icon("import").key('I'), Stretch{},
                saveButton_.icon("save").key('S').enabled(false),
                button("closebtn", "離開", [this] { finish(); }).icon("quit").key('C').withoutCheck()}});
    }

private:
    // The deepest place chosen: the district if there is one, else the city, else a blank serial,
    // under which the cities stand. This gives the three cases that the hints describe, and `load`
    // and `save` both go by it.
    QString parent() const { return district_.serial.isEmpty() ? city_.serial : district_.serial; }

    void pickCity()
    {
        if (const auto place = pickPlace(*this, {})) {
            // A different city makes the chosen district meaningless, so a blank record empties
            // it; picking the same city again keeps it. The comparison has to come before `take`,
            // which overwrites the old serial.
            if ((*place)[addr::serno] != city_.serial)
                district_.take(Record(addr::table));
            city_.take(*place);
        }
        district_.input.focus();
    }

    void load()
    {
        places_.clear();
        places_.append(placesUnder(parent()));
        places_.moveTo(0);
        if (!places_.empty())
            return saveButton_.setEnabled(true);
        msgbox("W無此期間資料");
        city_.input.focus();
    }

    void save()
    {
        // Works on a copy: with 30 rows loaded and 4 marked, four are saved and the grid still
        // holds all thirty.
        Records marked = places_;
        marked.removeIf([](const Record& place) { return place[tranmk] == 0; });
        saveButton_.setEnabled(false);
        try {
            msgbox("C存檔中,請稍候!!!!");
            // Takes the waiting notice away when the block is left, by an exception too, and then
            // before the handler shows its own message.
            const auto done = qScopeGuard(clearNotice);
            savePlaces(marked, parent());
        } catch (const DatabaseError&) {
            msgbox("S存檔不成功,請重存!");
            return places_.moveTo(0);
        }
        // Declining closes the editor; otherwise the grid is emptied for the next choice of city.
        if (!confirm("Y存檔完成,是否繼續"))
            return finish();
        city_.input.focus();
        places_.clear();
    }

    void importTree()
    {
        // After an import the loaded rows belong to a tree that has been replaced, so the editor
        // closes. An import that was given up leaves it open.
        if (open("addrtran"))
            finish();
    }

    PlaceField city_{*this, "getkey1", "縣  市"};
    PlaceField district_{*this, "getkey2", "鄉鎮市區"};
    // Must stay declared before `grid_`, whose initializer takes it.
    Cursor places_{Shape(addr::table).with({tranmk})};
    Grid& grid_ = grid("xbrowse1", places_);
    Button& saveButton_ = button("savebtn", "存檔", [this] { save(); });
};

/// A dialog that does something with the rows of a DBF file.
struct PostalFileTask {
    QString caption;
    QString usualFile;
    QString buttonCaption;
    QString note;
    // Judges the file by its columns alone, before `run` sees the rows.
    bool (*accepts)(const Shape&);
    /// True ends the dialog.
    bool (*run)(const Records&);
};

class PostalFileDialog : public Window {
public:
    PostalFileDialog(const Opening& opening, const PostalFileTask& task)
        : Window(opening, {.caption = task.caption}), task_(task)
    {
        path_.setValue(QDir::toNativeSeparators(QDir(workingFolder()).filePath(task.usualFile)));
        setBody(Column{Group{Column{withBrowseButton(path_, "DBF (*.dbf *.DBF)"),
                                    task.note.isEmpty() ? Piece() : Hint{task.note}}},
                       okAndQuit([this] { run(); }, task.buttonCaption)});
    }

private:
    void run()
    {
        if (path_.isEmpty())
            return;
        const QString file = resolvePath(path_.text().trimmed());
        // False for a folder as well as for a missing file.
        if (!QFileInfo(file).isFile()) {
            msgbox("W找不到檔案");
            return;
        }

        // When reading fails, `rows` stays as it is here, and the check below is what reports the
        // failure, with the reader's reason on a second line. `accepts` must therefore refuse the
        // shape of empty `Records`. A readable file of the wrong kind gives the same message
        // without a reason.
        Records rows;
        QString reason;
        try {
            rows = readDbf(file);
        } catch (const Error& error) {
            reason = u'\n' + error.message();
        }
        if (!task_.accepts(rows.shape()))
            msgbox("W所選擇的匯入檔格式不正確，請確認" + reason);
        else if (task_.run(rows))
            finish(Outcome::chosen(file));
    }

    PostalFileTask task_;
    Input& path_ = input("getkey1", "全省地址資料檔", type::memo);
};

// Returns true whenever it returns; a failure to replace the tree can end it only by an exception.
bool importTreeFile(const Records& tree)
{
    replacePostalTree(tree);
    msgbox("S 匯入資料成功。");
    return true;
}

bool convertPostalTable(const Records& postalTable)
{
    // A table that cannot be turned into a tree writes no file and returns false. The result goes
    // to `treeFile`, whatever path the source was read from, and that is the file name `addrtran`
    // offers at first.
    const auto tree = postalTreeOf(postalTable);
    if (tree)
        writeDbf(resolvePath(treeFile), *tree);
    msgbox(tree ? "S 地址轉檔處理完成。" : "D錯誤");
    return tree.has_value();
}

} // namespace

// The names are those that the editor's buttons open. Each task pairs a check with a function that
// relies on it, so the two should be changed together.
void master::registerAddressUpkeep()
{
    registerWindow<AddressEditor>("addredit");
    registerDescribed<PostalFileDialog>("addrtran", PostalFileTask{
                                                        .caption = "全省地址匯入系統",
                                                        .usualFile = treeFile,
                                                        .buttonCaption = "匯入資料",
                                                        .accepts = isPostalTree,
                                                        .run = importTreeFile,
                                                    });
    registerDescribed<PostalFileDialog>("addrtran2", PostalFileTask{
                                                         .caption = "全省地址轉檔處理",
                                                         .usualFile = "rall1.dbf",
                                                         .buttonCaption = "地址轉檔",
                                                         .note = "*此處理可產生全省地址匯入所需的檔案",
                                                         .accepts = isPostalTable,
                                                         .run = convertPostalTable,
                                                     });
}

} // namespace zf
