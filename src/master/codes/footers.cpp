/*
 * Registers the window for editing document footers of eight text lines, and the list from which a
 * footer is picked by its number.
 */
#include "framework/finders/finders.h"
#include "framework/record_window.h"
#include "master/lookups.h"
#include "master/shapes/row_fields.h"
#include "master/windows.h"
#include "schema/views.h"

namespace zf {
namespace {

constexpr int footerLines = 8;

class FooterWindow : public RecordWindow {
public:
    explicit FooterWindow(const Opening& opening)
        : RecordWindow(opening, {.caption = "單尾說明建立系統"}, View::updatable("sig", sig::table, sig::signo))
    {
        const RowFields field(*this, master);
        Pieces fields{field.key("單尾編號", lookups::footer)};
        // Counts on from `line_1`, so the eight line fields must stay next to each other in the
        // schema: `line` 0 is `line_1` with caption 1, `line` 7 the eighth.
        for (int line = 0; line < footerLines; ++line)
            fields.emplace_back(field(QString("說 明 %1").arg(line + 1), sig::line_1.plus(line)).phrases());
        toolbar["showbtn"].withdraw();
        addHelpBar("CH11");
        setBody(Group{Form(1, fields)});
    }
};

} // namespace

void master::registerFooters()
{
    registerWindow<FooterWindow>("sig");
    // The first line alone serves as a preview.
    registerWindow(PickList{
        .name = "seeksig",
        .caption = "單尾選擇視窗",
        .view = views::sig_sv,
        .columns = {{"單尾編號", sig::signo}, {"說       明", sig::line_1, {}, 60}},
    });
}

} // namespace zf
