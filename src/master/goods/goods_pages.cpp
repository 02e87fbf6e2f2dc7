/*
 * Defines the pages that show further fields of a goods row which another window already has open.
 * They edit the row they are handed, so the opener finds the changes in its own row once the page
 * closes. The pages reach one another by registered name.
 */
#include "master/goods/goods_controls.h"
#include "master/shapes/row_page.h"
#include "master/windows.h"
#include "schema/master_tables.h"

namespace zf {
namespace {

// The form is three cells wide: a spanned field of 2 and a single one fill a row, and a memo takes
// all 3. The cost is withdrawn for users who may not see it.
class GoodsSecondPage : public RowPage {
public:
    explicit GoodsSecondPage(const Opening& opening) : RowPage(opening, "貨品基本資料")
    {
        // The working date is asked for when the field is entered, not when the page opens.
        Input& created =
            field("建檔日期", goods::datadate).onEntered([this] { subject.row.fill(goods::datadate, workingDate()); });
        // Hands over this page's own row, so that the text typed there is kept with the other
        // fields.
        const auto specification = [this] { openRowPage(*this, "editdesc", subject.row, goods::desc11); };
        setBody(Column{
            Group{Form{{Span{field("包裝方式", goods::packing).phrases(), 2}, field("包裝數量", goods::pquan)},
                       {field("淨重(NW)", goods::nw), field("毛重(GW)", goods::gw), field("材積Meas", goods::meas)},
                       {Row{field("單位材積", goods::measunit), "CBM"}, field("商標", goods::mark1).phrases(),
                        field("關稅率%", goods::grate).mask(factorMask)},
                       {withCalendarButton(created), field("來源", goods::dts).readOnly(),
                        field("產品類別", goods::kindno).phrases()},
                       {field("英文單位", goods::unitf), field("標準售價", goods::listprice).mask(priceMask),
                        asCost(field("廠商進價", goods::cost))},
                       {Span{field.memo("英文描述", goods::desc1), 3}},
                       {Span{field.memo("備    註", goods::rem).phrases(), 3}}}},
            Row{button("specbtn", "詳細規格", specification).icon("document").key('T'), Stretch{},
                closeButton("離開")}});
    }
};

// Edits whichever text field the opener names, `desc11` when it comes from the page above.
class SpecificationPage : public RowPage {
public:
    explicit SpecificationPage(const Opening& opening) : RowPage(opening, "產品規格說明")
    {
        // Replaces the caption with one that starts with the item's code.
        setWindowTitle(subject.row[goods::goodno].trimmed() + " 貨品規格說明");
        Input& text = memo("textget1", "", field.bind(subject.field), 16);
        text.widget()->setMinimumWidth(600);
        setBody(Column{text, Row{Stretch{}, closeButton("確定")}});
    }
};

class PictureZoomPage : public RowPage {
public:
    explicit PictureZoomPage(const Opening& opening) : RowPage(opening, "圖片放大檢視視窗")
    {
        // Built directly and not with `zoomablePicture`, whose double-click would open this same
        // page again.
        auto& photo = add<PictureField>("getimage1", field.bind(goods::photopath));
        photo.picture.size(760, 540).stretched(settings().on(param::stretchPictures));
        setBody(Column{photo, Row{Stretch{}, closeButton("關閉")}});
    }
};

/// Of one line of a goods group.
class LinePicturePage : public RowPage {
public:
    explicit LinePicturePage(const Opening& opening) : RowPage(opening, "貨品照片新增視窗")
    {
        // A double-click here leads on to the large view, and a path changed there comes back into
        // this field if it is editable.
        PictureField& photo = zoomablePicture(field);
        photo.picture.size(400, 300).stretched(true);
        setBody(Column{photo, Row{Stretch{}, closeButton("確定")}});
    }
};

} // namespace

// The names `editdesc` and `goodspg` are also written out where the pages are opened, the latter
// in `zoomablePicture`.
void master::registerGoodsPages()
{
    registerWindow<GoodsSecondPage>("goodsn", sampleRowPage(goods::table));
    registerWindow<SpecificationPage>("editdesc", sampleRowPage(goods::table, goods::desc12));
    registerWindow<PictureZoomPage>("goodspg", sampleRowPage(goods::table));
    registerWindow<LinePicturePage>("goodspic", sampleRowPage(goods::table));
}

} // namespace zf
