/*
 * Gathers many goods at once for a document. pickBatch opens a registered BatchWindow by name; the
 * user loads goods through filters, ticks some and types quantities, and the ticked rows come back
 * as Records. Loading turns the filters into one SQL selection, from the goods master or from the
 * party's past lines, and appends the result to the rows behind the grid. One field list, fixed
 * when the window is built, shapes both those rows and the selected columns. The window hands over
 * its rows with their ticks, and pickBatch drops the unticked ones.
 */
#include "trade/dialogs/batch_picker.h"

#include "core/big5.h"
#include "core/clock.h"
#include "framework/controls/range.h"
#include "master/lookups.h"
#include "trade/rules/fields.h"

namespace zf {
namespace {

constexpr IntegerField chktype{"chktype", type::integer(1)};

const std::vector<Field> offered{goods::goodno,    goods::goodname, goods::quantity, goods::unit,
                                 goods::listprice, goods::cost,     goods::scost,    goods::punit1,
                                 goods::punit2,    goods::pquan1,   goods::pquan2};

TextField userField(int index)
{
    return goods::udcname1.plus(index);
}

std::vector<Field> offeredBy(const BatchPicker& picker)
{
    std::vector<Field> fields = offered;
    if (picker.filtersByUserFields) {
        for (int index = 0; index < std::ssize(param::goodsUserFields); ++index)
            fields.push_back(userField(index));
    }
    return fields;
}

class BatchWindow : public Window {
public:
    BatchWindow(const Opening& opening, const BatchPicker& picker)
        : Window(opening, {.caption = picker.caption}), histories_(picker.histories), fields_(offeredBy(picker)),
          rows_(Shape(fields_).with({chktype, line::tradeqty, line::discrate, line::saleprice2, line::saleprice}))
    {
        QStringList sources{"貨品基本檔"};
        for (const BatchPicker::History& history : histories_)
            sources << history.caption;
        // Choices count from 1: 1 is the goods master and 2 the first history, so selection()
        // takes 2 off to index histories_. With two histories, choice 3 gives histories_[1]. The
        // captions must stay in the order of histories_.
        source_ = &options("opkey1", "資料選擇方式", sources).visible(!histories_.empty());
        period_.startingWith(clock::today(), clock::today()).visible(!histories_.empty());
        namePart_.visible(picker.filtersByName);
        for (Input* detail : {&kindFrom_, &kindTo_, &specPart_, &supplier_, &makersNumber_, &barcode_})
            detail->visible(picker.filtersByDetails);
        // details() reads this without asking whether the kind inputs are shown, so the upper
        // bound also applies in a picker without detail filters.
        kindTo_.setValue(db().largest(gkind::kindno));

        Grid& list = grid("xbrowse1", rows_).withoutAppending().withoutButtons().rows(13);
        list.checkColumn("選擇", chktype);
        list.column("貨品代號", goods::goodno).readOnly();
        list.column("貨品名稱", goods::goodname).readOnly();
        list.column("目前庫存", goods::quantity).mask(quantityMask).readOnly();
        list.column(picker.quantityCaption, line::tradeqty).mask(quantityMask);
        list.column("單位", goods::unit).readOnly();
        list.column("標準售價", goods::listprice).mask(priceMask).readOnly();
        Pieces userFilters;
        if (picker.filtersByUserFields)
            userFilters = addUserFields(list);

        Button& loadButton = button("loadbtn", "資料代入", [this, &list] {
            load();
            list.focus();
        });
        // The single button looks at the current row alone: if that is unticked, the whole list is
        // ticked, otherwise it is cleared. With the cursor on the one ticked row among ten, a
        // press clears that tick.
        Button& tickAll = picker.clearsApart
                              ? button("allbtn", "全選", [this] { tickEvery(1); }).icon("list").key('A')
                              : button("allbtn", "全選", [this] { tickEvery(rows_[chktype] == 0 ? 1 : 0); })
                                    .icon("list")
                                    .key('A')
                                    .tip("全選/全不選");
        const Piece clear = picker.clearsApart ? button("clrbtn", "取消", [this] { tickEvery(0); }) : Piece();
        const Piece showUserFilters = picker.filtersByUserFields
                                          ? button("udfbtn", "自訂欄位", [this] { userFiltersShown_ = true; }).key('U')
                                          : Piece();
        // The name filter reaches to the button; without it, the button keeps its own size at the end.
        const Piece room = picker.filtersByName ? Piece() : Stretch{};
        std::vector<Pieces> filters{{*source_, period_},
                                    {codes_, Row{namePart_, room, loadButton.icon("import").key('L').confirms()}},
                                    {Row{kindFrom_, kindTo_}, specPart_},
                                    {supplier_, Row{makersNumber_, barcode_}}};
        if (!userFilters.empty())
            filters.push_back({Span{Row(userFilters), 2}});
        setBody(Column{Group{Form(filters)}, list, Row{tickAll, clear, showUserFilters, Stretch{okAndQuit([this] {
                                                           finish(Outcome::of(Records(rows_)));
                                                       })}}});
    }

private:
    /// A column for each user field switched on, and its filter, which shows only once asked for.
    Pieces addUserFields(Grid& list)
    {
        // A filter is made and kept for a switched-off field too, though hidden, because details()
        // pairs userFilters_[i] with userField(i). Leaving one out would make the later filters
        // test the wrong column.
        Pieces filters;
        for (int index = 0; index < std::ssize(param::goodsUserFields); ++index) {
            const UserField& field = param::goodsUserFields[index];
            const QString caption = settings().text(field.caption).trimmed();
            const bool shown = settings().on(field.shown);
            if (shown)
                list.column(caption, userField(index)).readOnly();
            Input& filter =
                input(QString("getkey%1").arg(6 + index),
                      caption.isEmpty() ? QString("自定(C%1)").arg(index + 1) : caption, userField(index).type)
                    .width(10);
            filter.visibleWhen([this, shown] { return shown && userFiltersShown_; });
            userFilters_.push_back(&filter);
            filters.push_back(filter);
        }
        return filters;
    }

    // From the master, goods are filtered directly. From a history, the lines first give the
    // distinct codes that the party had in the period, and the name and detail filters then apply
    // to the goods joined to those codes.
    Sql selection() const
    {
        const Sql columns = listOf({fields_.begin(), fields_.end()});
        const Sql named = contains(goods::goodname, namePart_.text().trimmed()) && details();
        if (source_->integer() <= 1)
            return "SELECT" + columns + "FROM goods" + where(codes_.covers(goods::goodno) && named) + "ORDER BY" +
                   listOf({goods::goodno, rowIdOf(goods::table)});

        const Table& lines = *histories_.at(source_->integer() - 2).lines;
        const Sql had = codes_.covers(lines[line::goodno]) && period_.covers(lines[opitem::tradedate]) &&
                        lines[opitem::ctmno] == opening().key;
        // The left join keeps a code whose goods record is gone, with null goods fields, as long
        // as no filter on the goods is set; a comparison with null fails and drops it. Grouping
        // leaves one row for a code.
        return "SELECT" + columns + "FROM (SELECT DISTINCT goodno AS code FROM" + lines + where(had) +
               ") LEFT JOIN goods ON goods.goodno = code" + where(named) + "GROUP BY code ORDER BY code";
    }

    /// Blank filters select nothing out; the kinds only once the last kind is given.
    Sql details() const
    {
        const auto equalTo = [](const Field& field, const Input& filter) {
            return isBlank(filter.text()) ? Sql() : field == filter.text();
        };
        const QString lastKind = kindTo_.text();
        const Sql ofKinds = isBlank(lastKind)
                                ? Sql()
                                : (goods::kindno <= lastKind &&
                                   (isBlank(kindFrom_.text()) ? Sql() : goods::kindno >= kindFrom_.text()));
        // An empty Sql stands for no condition, so blank inputs drop out of the chain. Supplier,
        // maker's number and barcode must match whole, the specification in part.
        Sql chosen = ofKinds && contains(goods::spec, specPart_.text().trimmed()) && equalTo(goods::supno, supplier_) &&
                     equalTo(goods::sgoodno, makersNumber_) && equalTo(goods::gbarcode, barcode_);
        for (int index = 0; index < std::ssize(userFilters_); ++index) {
            if (const QString beginning = userFilters_[index]->text(); !isBlank(beginning))
                chosen = chosen && startsWith(userField(index), beginning);
        }
        return chosen;
    }

    // Adds to the rows already listed and clears nothing, so several ranges can be gathered by
    // changing the filters and loading again. The list price is copied to saleprice2, which the
    // query does not select.
    void load()
    {
        for (const Record& goods : db().query(selection()))
            rows_.append(goods).set(line::saleprice2, goods[goods::listprice]);
        rows_.moveTo(0);
    }

    void tickEvery(int tick)
    {
        rows_.setAll(chktype, tick);
        focusPath().abandon();
        rows_.moveTo(0);
    }

    std::vector<BatchPicker::History> histories_;
    // Must stay declared before rows_: members are initialised in declaration order, and rows_
    // takes its shape from this list.
    std::vector<Field> fields_;
    Cursor rows_;
    std::vector<Input*> userFilters_;
    bool userFiltersShown_ = false;
    Input* source_;
    Range& period_ = add<Range>("pchoice_x1", "銷貨日期從", type::date);
    Range& codes_ = add<Range>("pchoice_w1", "貨品代號從", lookups::goods).startingWithAllOf(goods::goodno);
    Input& namePart_ = input("getkey1", "貨品名稱", goods::goodname.type).width(16);
    Input& kindFrom_ = combo("combo1", "貨品類別從", gkind::kindno.type, Choices::ofTable(gkind::kindno));
    Input& kindTo_ = combo("combo2", "至", gkind::kindno.type, Choices::ofTable(gkind::kindno));
    Input& specPart_ = input("getkey2", "規        格", type::text(40)).width(16);
    Input& supplier_ = input("getkey3", "主供應商", goods::supno.type).lookUp(lookups::supplier);
    Input& makersNumber_ = input("getkey4", "原廠貨號", type::text(25)).width(14);
    Input& barcode_ = input("getkey5", "條碼編號", goods::gbarcode.type).width(14);
};

} // namespace

void registerWindow(const BatchPicker& picker)
{
    registerDescribed<BatchWindow>(picker.name, picker);
}

// Quitting and confirming an empty list end alike, with the message and nothing returned. Rows
// without a tick among them are different: the result is then an empty Records and no message, so
// a caller must be ready for zero rows. The party travels as the opening's key, which limits the
// histories to it.
std::optional<Records> pickBatch(Window& opener, const QString& picker, const QString& party)
{
    Records rows = opener.open(picker, {.key = party}).as<Records>().value_or(Records());
    if (rows.empty()) {
        msgbox("S 無資料代入");
        return std::nullopt;
    }
    rows.removeIf([](const Record& row) { return row[chktype] == 0; });
    return rows;
}

} // namespace zf
