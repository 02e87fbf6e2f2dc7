#pragma once

#include "support/printed_reports.h"

#include <gmock/gmock.h>

namespace zf::test {

/// A firm whose tests preview the prints of its documents.
template <class Firm>
class PrintPreviews : public Firm {
protected:
    /// Opens the document's print window and previews it; every name the layout uses must have been given.
    const Printed& preview(const QString& window, const QString& number, bool withoutPrices = false)
    {
        this->open(window, {.key = number});
        if (withoutPrices)
            this->click("不印單價");
        this->click("prvbtn");
        EXPECT_THAT(printed.last().document.unsetNames, testing::IsEmpty());
        return printed.last();
    }

    PrintedReports printed;
};

} // namespace zf::test
