/*
 * Keeps the entry templates, a header in `model` with its lines in `modeli`: one window edits
 * them, others find them by number or from a list, and a report prints a range. The windows reach
 * each other by registered name: the template window names modelsfmt for its query, and that opens
 * lookmodel when no number is typed. These names must therefore match the registrations at the
 * end. A new template shows a provisional number and gets its final one on saving.
 */
#include "core/big5.h"
#include "framework/finders/finders.h"
#include "framework/finders/listing.h"
#include "framework/record_window.h"
#include "framework/report_window.h"
#include "ledger/lookups.h"
#include "ledger/posting/numbering.h"
#include "ledger/posting/windows.h"
#include "master/shapes/criteria.h"
#include "schema/views.h"
#include "services/look_up.h"

namespace zf::ledger::posting {
namespace {

constexpr Lookup templateLookup{model::modelno, "seekmodel"};

/// `model`: the entry templates that every posting window builds its lines from.
class TemplateWindow : public RecordWindow {
public:
    explicit TemplateWindow(const Opening& opening)
        : RecordWindow(opening, {.caption = "傳票分錄管理系統", .mode = Mode::Browse, .maximisable = false},
                       views::model_v),
          lines_(addLines(views::modeli_v)), grid_(grid("xbrowse1", lines_).rows(10))
    {
        queryWith("modelsfmt", NoChoice::FirstUnlessCancelled);
        browseWith("lookmodelbrs", NoChoice::Stay);
        printWith("pmodel");
        Input& number = input("fgetkey1", "分錄代號", {master, model::modelno}).primaryKey(templateLookup);
        // Open only for a new record that has not been given a number yet. prepareNewRecord sets
        // numbered_, so a proposed number cannot be typed over.
        number.enabledWhen([this] { return mode() == Mode::New && !numbered_; });
        Input& name = input("getkey1", "用途名稱", {master, model::mname});

        grid_.lineNumberColumn("項次", modeli::line_no);
        grid_.column("科目代號", modeli::itemno).mask("9999-XXX").lookUp(lookups::account).width(9);
        grid_.column("科 目 名 稱",
                     [](const Record& line) { return lookUp(items::itemno, line[modeli::itemno])[items::itemname]; });
        const Choices sources = Choices::ofTable(dbsource::dbno, dbsource::sname);
        // Makes a display function for either side. The inner function holds its own copy of the
        // field, because the grid calls it long after this call has ended.
        const auto sourceName = [](const IntegerField& side) {
            return [side](const Record& line) { return lookUp(dbsource::dbno, line[side])[dbsource::sname]; };
        };
        grid_.comboColumn("借方來源", modeli::dbno1, sources);
        grid_.column("名 稱", sourceName(modeli::dbno1));
        grid_.comboColumn("貸方來源", modeli::dbno2, sources);
        grid_.column("名 稱", sourceName(modeli::dbno2));
        grid_.checkColumn("參照", modeli::smark);
        grid_.column("備註", modeli::remark);
        addHelpBar("CH32");
        setBody(Column{Group{Form{{number, name}}}, Stretch{grid_}});
    }

protected:
    void prepareNewRecord() override
    {
        // Only a proposal to look at. saveRecord draws again, so the stored number can differ from
        // the one shown here if another template was saved meanwhile.
        master.set(model::modelno, templateNumber(Draw::Peek));
        numbered_ = true;
    }

    void saveRecord() override
    {
        focusPath().abandon();
        // Noted before storing, because it decides both whether a number is drawn and how the save
        // is concluded.
        const bool wasNew = mode() == Mode::New;
        if (wasNew)
            master.set(model::modelno, templateNumber(Draw::Take));
        lines_.removeIf([](const Record& line) { return isBlank(line[modeli::itemno]); });
        // Must come after the number is drawn, or the lines of a new template would carry the
        // proposed number and not the header's.
        lines_.setAll(modeli::modelno, master[model::modelno]);
        lines_.moveTo(0);
        // Header and lines go through one store, which is told both tables, so that a template is
        // not saved without its lines. The stored lines are replaced as a set, which also removes
        // those deleted in the grid.
        const Saved saved = store(
            [this] {
                master.commit();
                lines_.replaceStored();
            },
            {&model::table, &modeli::table});
        concludeSave(saved, wasNew);
    }

    // Showing a record ends the proposal made by prepareNewRecord.
    void recordShown() override { numbered_ = false; }

private:
    Cursor& lines_;
    Grid& grid_;
    bool numbered_ = false;
};

/// `modelsfmt`: a template by its number, or chosen from the list of all.
class TemplateQuery : public Window {
public:
    explicit TemplateQuery(const Opening& opening) : Window(opening, {.caption = "傳票分錄查詢處理"})
    {
        // A number not on file is said and passed on: the template window then shows its first template.
        number_.onUnknownCode([] {
            sayCodeIsUnknown();
            return true;
        });
        // Shows the template's name as soon as the number is left, so the clerk can check it
        // before confirming.
        number_.onLeft([this] { name_.setValue(lookUp(model::modelno, number_.text())[model::mname]); });
        setBody(Column{Group{Form{{number_}, {name_}}}, okAndQuit([this] { choose(); })});
    }

private:
    // A typed number is the answer itself; with the field blank, the clerk picks from the list of
    // all templates.
    void choose()
    {
        // Padded with blanks to five characters, so "A12" is passed on as "A12" and two blanks. A
        // longer number is not cut.
        if (const QString number = number_.text(); !isBlank(number))
            return finish(Outcome::chosen(number.leftJustified(5)));
        // Ordered by number and then by row id, which keeps rows with equal numbers in a steady
        // order.
        const Listing all("SELECT * FROM model", Sql(model::modelno) + "," + rowIdOf(model::table));
        const Outcome picked = open("lookmodel", {.argument = all});
        // Leaving the list without a choice passes on an empty Outcome and no key.
        finish(picked ? Outcome::chosen(picked.key) : Outcome{});
    }

    Input& number_ = input("getkey1", "分錄代號", model::modelno.type).lookUp(templateLookup);
    Input& name_ = input("getkey2", "用途名稱", model::mname.type).readOnly();
};

/// `pmodel`: the lines of a range of templates, each with its template's name and the names of its sources.
class TemplatePrint : public ReportWindow {
public:
    explicit TemplatePrint(const Opening& opening) : ReportWindow(opening, "傳票分錄設定資料列印")
    {
        bar["prgsetbtn"].withdraw();
        setBody(Form{{range_}});
    }

private:
    /// The print names the sources by its own table, whatever the firm's list of sources says.
    static QString sourceName(int number)
    {
        static const std::map<int, QString> names{
            {1, "單別未稅額"}, {2, "單別稅金"}, {3, "單別總額"}, {4, "現金"},           {5, "期票"},
            {6, "折讓"},       {7, "退貨"},     {8, "預收"},     {9, "預付"},           {10, "運費"},
            {11, "盤盈"},      {12, "盤虧"},    {13, "存貨"},    {21, "總額(不含現金)"}};
        const auto found = names.find(number);
        // A number outside the table prints as blank. Names are cut to 10, the width of the
        // dbname1 and dbname2 fields they are set into.
        return found == names.end() ? QString() : big5::left(found->second, 10);
    }

    void run(const Output& output) override
    {
        // The account name comes from a subquery limited to one row, so an account number held
        // twice in items does not print a line twice. The inner join leaves out lines whose
        // template has no header. dbname1 and dbname2 are selected empty only to give each row the
        // columns filled below.
        Records rows = db().query(
            "SELECT modeli.*, model.mname, (SELECT itemname FROM items WHERE items.itemno = modeli.itemno ORDER BY "
            "items.rowid LIMIT 1) AS [itemname:text], '' AS [dbname1:text], '' AS [dbname2:text] FROM modeli JOIN "
            "model ON" +
            (model::modelno == modeli::table[modeli::modelno]) + where(range_.covers(modeli::table[modeli::modelno])) +
            "ORDER BY" +
            listOf({Sql(modeli::table[modeli::modelno]), Sql(modeli::table[modeli::line_no]), rowIdOf(modeli::table)}));
        for (Record& row : rows) {
            row.set(Field::named("dbname1", type::text(10)), sourceName(row[modeli::dbno1]))
                .set(Field::named("dbname2", type::text(10)), sourceName(row[modeli::dbno2]));
        }
        // The typed bounds go along as variables, so that the layout can show the range asked for.
        runReport({.layout = "rpmodel",
                   .rows = rows,
                   .variables = {{"xBeginno", range_.from.text()}, {"xEndno", range_.to.text()}}},
                  output);
    }

    Range& range_ = codeRange("分錄代號 從", templateLookup);
};

} // namespace

// The first two registrations share their columns with the browse window, so a column added here
// appears in all three.
void registerTemplateWindows()
{
    registerWindow<TemplateWindow>("model");
    const ListColumns columns{{"分錄代號", model::modelno}, {"用途名稱", model::mname}};
    registerWindow(
        PickList{.name = "seekmodel", .caption = "分錄代號選擇視窗", .view = views::model_sv, .columns = columns});
    // Quitting counts as cancelled, which TemplateQuery tests before it uses the key.
    registerWindow(ResultList{.name = "lookmodel",
                              .caption = "傳票分錄資料瀏覽視窗",
                              .columns = columns,
                              .result = model::modelno,
                              .onQuit = Outcome::Kind::Cancelled},
                   sampleListing(model::table));
    registerWindow<TemplateQuery>("modelsfmt");
    registerWindow<TemplatePrint>("pmodel");
    registerWindow(Browse{.name = "lookmodelbrs",
                          .caption = "傳票分錄資料瀏覽",
                          .selection = "SELECT model.* FROM model",
                          .columns = columns,
                          .sorts = {{"分錄代號", model::modelno}, {"用途名稱", model::mname}},
                          .result = model::modelno,
                          .searchCaption = "速        查"});
}

} // namespace zf::ledger::posting
