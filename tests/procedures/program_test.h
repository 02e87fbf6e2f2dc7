#pragma once

#include "script/script_host.h"
#include "support/firm.h"

namespace zf::test {

/// Calls the procedures as an editable program does.
class ProgramTest : public FirmTest {
protected:
    static QString run(const QString& source) { return ScriptHost().run(source).toText(); }

    using Cases = std::initializer_list<std::pair<const char*, const char*>>;
    static void expectResults(Cases cases)
    {
        for (const auto& [source, expected] : cases)
            EXPECT_EQ(run(source), expected) << source;
    }
};

} // namespace zf::test
