#include "ledger/posting/numbering.h"

#include "core/mask.h"
#include "data/database.h"
#include "schema/tables.h"

namespace zf::ledger::posting {
namespace {

/// Reads the one counter row, makes the next number and, for a take, stores it, all under one lock.
QString advance(const TextField& counter, Draw draw, const std::function<QString(const QString& last)>& next)
{
    QString number;
    const auto step = [&] {
        const Record row = db().first(tseqno::table);
        number = next(row[counter]);
        if (draw == Draw::Peek)
            return;
        if (row.isStored())
            db().update(tseqno::table, {{counter, number}}, Sql());
        else
            db().insert(tseqno::table, {{counter, number}});
    };
    if (draw == Draw::Take)
        db().transactionOn({&tseqno::table}, step);
    else
        step();
    return number;
}

} // namespace

QString batchNumber(const TextField& counter, const QString& head, const TextField& batchKey, Draw draw)
{
    constexpr qint64 serials = 100'000;
    return advance(counter, draw, [&](const QString& last) {
        // The first character is not read: a counter left from another letter still counts on.
        qint64 serial = std::max<qint64>(Decimal::leading(last.mid(1, 5)).toInteger(), 0);
        for (qint64 tried = 0; tried < serials; ++tried) {
            serial = (serial + 1) % serials;
            if (const QString number = head + zeroPadded(serial, 5); !db().exists(batchKey, number))
                return number;
        }
        throw Error("轉帳單號已用完");
    });
}

QString templateNumber(Draw draw)
{
    return advance(tseqno::modelno, draw, [](const QString& last) {
        qint64 serial = std::max<qint64>(Decimal::leading(last.trimmed()).toInteger(), 0);
        while (++serial <= 99) {
            if (const QString number = zeroPadded(serial, 2); !db().exists(model::modelno, number))
                return number;
        }
        throw Error("分錄代號 99 已用完");
    });
}

} // namespace zf::ledger::posting
