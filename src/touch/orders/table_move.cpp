#include "touch/orders/table_tile.h"

#include "services/messages.h"
#include "touch/orders/table_rows.h"

namespace zf::touch {

using namespace tables;

TableTile::Move TableTile::moveOrderHere(const GuestMove& guests)
{
    struct TargetTaken {};
    OrderData& data = host_.data();
    bool reading = false;
    const RowReader read = [&](const Sql& condition) {
        reading = true;
        std::optional<Record> row = data.row("tstable", condition);
        reading = false;
        return row;
    };
    try {
        // The order and both tables move together or not at all.
        data.transaction([&] {
            data.update("toutp", Sql("deskno = ?", pnowtableno.trimmed()),
                        keyEquals("tradeno", host_.state().poldtradeno, orderKeyWidth));
            guests.leaveSource(read);
            // This map may have shown the table empty after another station seated guests there.
            if (!guests.seatHere(read))
                throw TargetTaken();
        });
    } catch (const TargetTaken&) {
        return Move::TargetTaken;
    } catch (const Error&) {
        msgbox(reading ? guests.readFailure : writeFailure());
        return Move::Failed;
    }
    return Move::Done;
}

} // namespace zf::touch
