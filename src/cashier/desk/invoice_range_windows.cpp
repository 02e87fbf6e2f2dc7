#include "cashier/desk/desk.h"

#include "cashier/desk/counter_dialog.h"
#include "cashier/desk/keypad.h"
#include "cashier/invoice_ranges.h"
#include "data/database.h"
#include "framework/finders/finders.h"
#include "schema/cashier_tables.h"

namespace zf::cashier {
namespace {

const QString incomplete = "S 輸入資料不完整,請檢查";

/// `recpadd`: the track letters and bounds of a bought range, typed by touch.
class BoughtRangeKeyboard : public CounterDialog {
public:
    explicit BoughtRangeKeyboard(const Opening& opening) : CounterDialog(opening, "發票購買輸入視窗")
    {
        setWindowFlag(Qt::FramelessWindowHint);
        for (Input* field : {&letters_, &first_, &last_})
            keypad_.serve(*field);
        setBody(Column{
            Row{letters_, first_, Piece("~"), last_, Stretch{}},
            keypad_.piece(),
            okAndQuit(
                [this] {
                    finish(Outcome::of(BoughtRange{letters_.text(), first_.text(), last_.text()}));
                },
                "確定", "取消"),
        });
    }

private:
    Input& letters_ = input("getkey1", "字軌", {type::text(2)}).width(3);
    Input& first_ = input("getkey2", "發票", {type::text(8)}).width(9);
    Input& last_ = input("getkey3", "", {type::text(8)}).width(9);
    Keypad keypad_{*this, {letterKeys(), digitKeys(), backspaceKey()}};
};

/// `recpall`: registers a bought range, and leads to switching the range and setting its counter.
class InvoiceRangeWindow : public CounterDialog {
public:
    explicit InvoiceRangeWindow(const Opening& opening) : CounterDialog(opening, "發票管理視窗"), machine_(opening.key)
    {
        setBody(Column{
            Row{button("buybtn", "購買設定", [this] { registerBought(); }),
                button("switchbtn", "更換發票", [this] { open("recpseqset", {.key = "1"}); }),
                button("adjustbtn", "調整發票", [this] { open("recpseqset", {.key = "2"}); })},
            Row{Stretch{}, button("quitbtn", "取消", [this] { finish(); }).icon("cancel").cancels()},
        });
    }

private:
    void registerBought()
    {
        const BoughtRange typed = open("recpadd").as<BoughtRange>().value_or(BoughtRange{});
        if (typed.letters.trimmed().isEmpty() || typed.first.trimmed().isEmpty() || typed.last.trimmed().isEmpty())
            return void(msgbox(incomplete));
        const RangeRegistration registered = registerInvoiceRange(typed, machine_);
        msgbox(registered.message);
        if (!registered.id.isEmpty())
            finish();
    }

    QString machine_;
};

QString currentRange()
{
    return settings().text(param::invoiceRangeInUse).trimmed();
}

/// `recpseqset`: '1' makes another open range the current one, '2' sets the current range's counter.
class RangeSettingWindow : public CounterDialog {
public:
    explicit RangeSettingWindow(const Opening& opening)
        : CounterDialog(opening, "發票購買序號參數設定"), switching_(opening.key == "1")
    {
        newRange_.editableWhen([this] { return switching_; }).onClick([this] { newRange_.pick(); });
        counter_.editableWhen([this] { return !switching_; });
        keypad_.serve(switching_ ? newRange_ : counter_);
        keypad_.serve(switching_ ? counter_ : newRange_);
        setBody(Column{
            Form{{input("getkey1", "目前購買序號", [] { return currentRange(); }).width(12)},
                 {input("getkey2", "目前發票號碼", [] { return lastIssued(); }).width(12)},
                 {newRange_},
                 {counter_}},
            keypad_.piece(),
            okAndQuit([this] { confirm(); }, "確定", "取消"),
        });
    }

private:
    static QString lastIssued()
    {
        const Record range = db().find(recpseq::tradeno, currentRange());
        if (!range.isStored() || range[recpseq::clsmark] != 0)
            return {};
        return range[recpseq::rphead2].trimmed() + range[recpseq::nowcount2].trimmed();
    }

    void confirm()
    {
        if (const QString chosen = newRange_.text().trimmed(); !chosen.isEmpty()) {
            settings().update([&](Settings& changed) { changed.set(param::invoiceRangeInUse, chosen); });
            msgbox("S系統參數更新完成");
            return finish();
        }
        if (const QString refusal = setInvoiceCounter(counter_.text()); !refusal.isEmpty())
            return void(msgbox(refusal));
        finish();
    }

    bool switching_;
    Input& newRange_ = input("getkey3", "發票購買序號", {type::text(10)}).lookUp({recpseq::tradeno, "lookrecpseq"});
    Input& counter_ = input("getkey4", "調整使用發票", {type::text(8)}).width(10);
    Keypad keypad_{*this, {digitKeys(), backspaceKey()}};
};

QString boundsOf(const Record& range, const FieldOf<QString>& letters, const FieldOf<QString>& first,
                 const FieldOf<QString>& last)
{
    return range[letters].trimmed() + range[first].trimmed() + "~" + range[last].trimmed();
}

/// `lookrecpseq`: the open ranges, of which one is chosen.
class OpenRangeList : public ListWindow {
public:
    explicit OpenRangeList(const Opening& opening)
        : ListWindow(opening, "發票購買序號選擇視窗", columns(), recpseq::tradeno, Outcome::Kind::Blank)
    {
        list.show(Listing(Sql("SELECT * FROM recpseq") + where(recpseq::clsmark == 0),
                          Sql(recpseq::tradeno) + "," + rowIdOf(recpseq::table)));
        setBody(Row{button("pageup", "上頁", [this] { page(-1); }), button("pagedown", "下頁", [this] { page(1); })});
    }

private:
    static constexpr int rowsToAPage = 10;

    static ListColumns columns()
    {
        return {{"序號", recpseq::tradeno},
                {"建檔日期", recpseq::datadate},
                {"發票月份(起)", recpseq::brecpmoth},
                {"發票月份(終)", recpseq::erecpmoth},
                {"二聯",
                 [](const Record& range) { return boundsOf(range, recpseq::rphead2, recpseq::init2, recpseq::final2); },
                 {},
                 20},
                {"三聯",
                 [](const Record& range) { return boundsOf(range, recpseq::rphead3, recpseq::init3, recpseq::final3); },
                 {},
                 20}};
    }

    void page(int direction)
    {
        const int last = list.listing().fullSize() - 1;
        list.moveTo(std::clamp(std::max(list.position(), 0) + direction * rowsToAPage, 0, std::max(last, 0)));
    }
};

} // namespace

void manageInvoiceRanges(Window& opener, const QString& machine)
{
    opener.open("recpall", {.key = machine});
}

void registerInvoiceRangeWindows()
{
    registerWindow<InvoiceRangeWindow>("recpall");
    registerWindow<BoughtRangeKeyboard>("recpadd");
    registerWindow<RangeSettingWindow>("recpseqset", {.sample = [] { return Opening{.key = "1"}; }});
    registerWindow<OpenRangeList>("lookrecpseq");
}

} // namespace zf::cashier
