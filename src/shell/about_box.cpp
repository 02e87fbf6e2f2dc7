/*
 * Builds the version window: a picture, a form with the product's name and version, two links to
 * the maker, and a row with the adjustment spot and the quit button. Whether the firm shows its
 * own pictures is read once, as the window is made, and decides the picture, the product line and
 * whether the links are seen. The links act through the functions handed to `link`.
 */
#include "shell/about_box.h"

#include "framework/adjust_spot.h"
#include "platform/mail_client.h"
#include "services/menus/edition.h"
#include "services/product.h"
#include "shell/illustration.h"
#include "shell/launcher/scene.h"
#include "shell/maker.h"

namespace zf {
namespace {

QString productLine(bool unbranded)
{
    if (edition() != Edition::Combined && edition() != Edition::Sales)
        return product::chineseName + editionName(Edition::Sales);
    return (unbranded ? "" : product::chineseName) + editionName(edition());
}

void writeToMaker()
{
    // An Error from the mail client ends here as a message, so that a workstation without a mail
    // program keeps the window open.
    try {
        mailClient().compose({.recipient = maker::mail});
    } catch (const Error&) {
        msgbox("W電子郵件服務程式未安裝完整,請洽硬體資訊人員");
    }
}

Piece captioned(Label& caption, Piece value)
{
    value.caption = caption.widget();
    return value;
}

} // namespace

AboutBox::AboutBox(const Opening& opening) : Window(opening, {.caption = "關於帳房ERP管理系統", .firmColour = false})
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Button& quit = button("quitbtn", "離開", [this] { finish(); }).icon("quit").key('C').cancels().confirms();
    setBody(Column{
        picture(),
        Group{Form{
            {captioned(label("product_label", "軟體名稱"), label("product", productLine(unbranded_)))},
            {captioned(label("version_label", "版        序"), label("version", QString("Ver ") + product::version))},
            {link("website", "帳房網站", maker::website, "點此可連結帳房ERP全球資訊網", maker::visitWebsite)},
            {link("mail", "與我們聯絡", maker::mail, "點此可以email連絡帳房", writeToMaker)},
        }},
        Row{addAdjustSpot(*this, {"S請按確定鈕開始編譯程式!", "S欄位名稱調整檔(%1),不存在"}), Stretch{}, quit},
    });
}

Piece AboutBox::picture()
{
    const QSize size(460, 160);
    auto& shown = add<Illustration>("image1");
    shown.widget()->setFixedSize(size);
    // Without the bitmap file, a 431 by 150 area of the launcher's backdrop is asked for at the
    // frame's size instead. The unbranded area starts at x 820 rather than 492.
    if (!shown.load(unbranded_ ? "\\apptools\\jpg\\odm_setup01.bmp" : "\\apptools\\jpg\\setup01.bmp"))
        shown.show(Backdrop::view({unbranded_ ? 820 : 492, 0, 431, 150}, size));
    return shown;
}

Piece AboutBox::link(const QString& name, const QString& caption, const QString& address, const QString& tip,
                     Action action)
{
    // The button and its caption are separate controls, so both have to be hidden; otherwise a
    // caption would stand beside nothing.
    Button& shown = button(name, address, std::move(action)).tip(tip).visible(!unbranded_);
    shown.widget()->setProperty("link", true);
    shown.widget()->setCursor(Qt::PointingHandCursor);
    return captioned(label(name + "_label", caption).visible(!unbranded_), shown);
}

} // namespace zf
