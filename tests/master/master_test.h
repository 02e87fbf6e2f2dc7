#pragma once

#include "sample/firm.h"
#include "support/clerk.h"

namespace zf::test {

/// The windows on the sample firm, which does not ask whether to go on after a save.
class MasterTest : public WindowTest {
protected:
    MasterTest()
    {
        sample::makeFirm();
        settings().set(param::skipContinueQuestion, true);
    }

    void save() { press(Qt::Key_F3); }

    static QStringList stored(const Table& table, const Sql& condition, const std::vector<Field>& fields)
    {
        return textsOf(db().select(table, condition), fields);
    }

    static void logInWithoutCostRight()
    {
        db().insert(usermark::table, {{usermark::logno, "AMY"}, {usermark::costmark, 0}});
        settings().set(param::loginRequired, true);
        session().user = "AMY";
    }
};

} // namespace zf::test
