/*
 * Holds goods controls shared by several windows: a cost field that respects the user's rights,
 * and a picture that can be enlarged.
 */
#include "master/goods/goods_controls.h"

#include "master/shapes/row_page.h"
#include "schema/master_tables.h"

namespace zf {

Input& asCost(Input& field)
{
    if (!session().userMaySeeCosts())
        field.withdraw();
    return field.mask(priceMask);
}

PictureField& zoomablePicture(const RowFields& field)
{
    auto& photo = field.window.add<PictureField>("getimage1", field.bind(goods::photopath));
    photo.picture.onDoubleClick([&path = photo.path] {
        // The page works on a row of one field, so it can change nothing but the path.
        Record row(Shape{path.field()});
        openRowPage(path.window(), "goodspg", row.set(goods::photopath, path.value()));
        if (path.isEditable())
            path.setValue(row[goods::photopath]);
    });
    return photo;
}

} // namespace zf
