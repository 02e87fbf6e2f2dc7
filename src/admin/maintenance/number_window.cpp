#include "admin/maintenance/number_adjustment.h"
#include "admin/maintenance/windows.h"
#include "framework/window.h"
#include "schema/tables.h"

namespace zf {
namespace {

class NumberWindow : public Window {
public:
    explicit NumberWindow(const Opening& opening)
        : Window(opening, {.caption = "單據目前編號調整處理", .maximisable = false})
    {
        std::vector<Pieces> rows;
        for (const Document& document : documents_)
            rows.push_back({Row{document.number, document.wanted}});
        setBody(Column{
            Group(Form{{kind_},
                       {Row{period_, button("scmdbtn1", "搜尋資料", [this] { search(); }).icon("query").confirms()}},
                       {Hint("輸入格式例:年月->9101(四碼) 年月日->00910101(八碼)")}}),
            Group(Form(rows)),
            okAndQuit([this] { write(); }),
        });
    }

private:
    struct Document {
        TextField counter;
        Input& number;
        Input& wanted;
    };

    Document document(const char* caption, const TextField& counter, const char* box, const char* tick)
    {
        return {counter, input(box, caption, {counter.type}), checkBox(tick, "更新")};
    }

    PeriodKey key() const { return kind_.integer() == 1 ? PeriodKey::Month : PeriodKey::Day; }

    void search()
    {
        for (const Document& document : documents_)
            document.number.setValue(period_.isEmpty() ? "" : storedNumberOf(document.counter, key(), period_.text()));
        if (period_.isEmpty()) {
            refresh();
            msgbox("S 請輸入年月或年月日");
        }
    }

    void write()
    {
        for (const auto& [counter, number, wanted] : documents_) {
            if (!wanted.isChecked() || number.isEmpty())
                continue;
            if (!overwriteNumber(counter, key(), number.text()) && confirm("Y 無此日期資料,是否新增"))
                addNumber(counter, key(), number.text());
        }
        msgbox("S 更新完成");
        finish();
    }

    Input& kind_ = options("opkey1", "單號編碼方式", {"年月", "年月日"});
    Input& period_ = input("stextbox2", "年月或年月日", {type::text(10)});
    const std::array<Document, 4> documents_{document("銷貨單號", oseqno::seqno, "stextbox1", "chkbox1"),
                                             document("銷退單號", obseqno::seqno, "stextbox3", "chkbox2"),
                                             document("進貨單號", iseqno::seqno, "stextbox4", "chkbox3"),
                                             document("進退單號", ibseqno::seqno, "stextbox5", "chkbox4")};
};

} // namespace

void registerNumberAdjustment()
{
    registerWindow<NumberWindow>("chgtradeno");
}

} // namespace zf
