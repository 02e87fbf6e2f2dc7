/*
 * Stores the two users and a full set of rights rows for each, taking one right away from AMY
 * before the rows are inserted.
 */
#include "admin/users/user_rights.h"
#include "data/database.h"
#include "sample/subjects.h"
#include "schema/master_tables.h"
#include "services/menus/rights_items.h"

namespace zf::sample {

void addUsers()
{
    addRows(usermark::table,
            {usermark::logno, usermark::logname, usermark::deptno, usermark::costmark, usermark::salesno},
            {{"ADMIN", "沈青禾", "管理部", 1}, {"AMY", "林艾美", "門市", 0, "S01"}});
    for (const QString user : {"ADMIN", "AMY"}) {
        Records rights(useritem::table);
        grantEverything(rights, rightsItems(edition()));
        // setAll can only reach rows that grantEverything has put into rights, so it comes second.
        rights.setAll(useritem::ok4, user == "ADMIN");
        completeRights(rights, user);
        for (const Record& right : rights)
            db().insert(useritem::table, right);
    }
}

} // namespace zf::sample
