/*
 * Asks for the quantities of one goods group by colour and size and hands them back as a
 * MatrixPick. Giving a group fills in its size group and, if the firm's setting says so, its
 * colours. Confirming turns each filled cell into a goods code with a quantity, creates missing
 * goods unless a setting forbids it, and then finishes with the pick, which askMatrix unpacks for
 * the caller.
 */
#include "master/groups/quantity_matrix.h"

#include "core/big5.h"
#include "master/groups/goods_group.h"
#include "master/groups/matrix_window.h"
#include "master/lookups.h"
#include "master/windows.h"

namespace zf {
namespace {

Input& quantityColumn(Grid& grid, const QString& caption, const Field& field)
{
    return grid.column(caption, field).mask(quantityMask);
}

class QuantityMatrix : public MatrixWindow {
public:
    explicit QuantityMatrix(const Opening& opening) : MatrixWindow(opening, matrix::qty1, quantityColumn)
    {
        onCodeGiven(group_.lookUp(lookups::goodsGroup), [this] { applyGroup(); });
        price_.mask(priceMask).visible(opening.argumentAs<MatrixPrice>() == MatrixPrice::Asked);
        setBody(Row{group_, sizeGroup, price_, Stretch{}}, {}, [this] { confirmPick(); });
    }

private:
    void applyGroup()
    {
        const QString code = group_.text();
        if (group_.isEmpty())
            return;
        // The exchange stands first so that the code is remembered whatever the setting is.
        // Leaving the field again with the same group keeps the quantities already typed; only a
        // different group clears the rows.
        if (std::exchange(appliedGroup_, code) != code && settings().flag(param::matrixColourSource) == '2') {
            rows.clear();
            addColourRows(rows, coloursOfGroup(code));
        }
        sizeGroup.setValue(lookUp(gitem::gitemno, code)[gitem::sgroupno]);
        applySizeGroup();
        rows.moveTo(0);
    }

    void confirmPick()
    {
        if (group_.isEmpty()) {
            msgbox("S請輸入貨組代號");
            return group_.focus();
        }

        MatrixPick pick{.price = price_.number().rounded(priceDecimals()),
                        .replacesLines = !settings().on(param::matrixKeepsLines)};
        for (const MatrixCell& cell : cells()) {
            const QString code = memberCode(group_.text(), cell.colour, cell.size);
            // Cut to fit, it would be the code of another size.
            if (big5::width(code) > goods::goodno.type.width) {
                msgbox("S 貨品代號「" + code + "」長度超過「20」");
                return;
            }
            pick.lines.push_back({code, cell.quantity});
        }

        // Every code has passed the width check by now, so a matrix that is turned down creates no
        // goods. After a database error the window does not finish, and the user can confirm
        // again.
        try {
            if (!settings().on(param::matrixAddsNoGoods))
                createMissingMembers(group_.text(), cells(), pick.price);
        } catch (const DatabaseError&) {
            msgbox("S新增失敗");
            return;
        }
        finish(Outcome::of(pick));
    }

    Input& group_ = input("fgetkey1", "貨組代號", gitem::gitemno.type);
    Input& price_ = input("getkey1", "單價", goods::listprice.type);
    QString appliedGroup_;
};

} // namespace

std::optional<MatrixPick> askMatrix(Window& opener, MatrixPrice price)
{
    return opener.open("addsizecolor2", {.argument = price}).as<MatrixPick>();
}

void master::registerQuantityMatrix()
{
    registerWindow<QuantityMatrix>("addsizecolor2");
}

} // namespace zf
