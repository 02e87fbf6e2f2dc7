#pragma once

#include "support/firm.h"
#include "touch/orders/order_data.h"

#include <memory>
#include <string>

namespace zf::test {

/// The ordering buttons' tables on the host's own connection and as the server's copies on a second one; the
/// parameter says which of them `data` reads, so that each test runs on both.
class BothSources : public FirmTest, public testing::WithParamInterface<bool> {
protected:
    explicit BothSources(touch::TableLayout layout = touch::TableLayout::PerTable)
        : server(std::make_unique<Database>(path("server.db"), "server", Database::Open::Create)), localData(db()),
          serverData(*server, layout), data(GetParam() ? serverData : localData)
    {
    }

    /// The same tables as `data` reads them, from a second workstation: a connection of its own to the same files.
    struct OtherStation {
        OtherStation(std::unique_ptr<Database> own, bool remote, touch::TableLayout layout)
            : connection(std::move(own)),
              data(remote ? touch::OrderData(*connection, layout) : touch::OrderData(*connection))
        {
        }

        std::unique_ptr<Database> connection;
        touch::OrderData data;
    };
    OtherStation otherStation(touch::TableLayout layout = touch::TableLayout::PerTable) const
    {
        return {GetParam() ? std::make_unique<Database>(path("server.db"), "other") : otherWorkstation(), GetParam(),
                layout};
    }

    std::unique_ptr<Database> server;
    touch::OrderData localData;
    touch::OrderData serverData;
    touch::OrderData& data;
};

inline std::string sourceName(const testing::TestParamInfo<bool>& info)
{
    return info.param ? "Server" : "Local";
}

} // namespace zf::test
