#pragma once

#include "sample/subjects.h"
#include "schema/ledger_tables.h"
#include "support/clerk.h"

namespace zf::test {

/// A ledger small enough to work its figures out by hand.
///
///     account   name     kind  side  opening        May 2024 (and before)
///     1101-000  現金     11          1000 debit     +200 in April, −300, +1000
///     1101-001  零用金   11                         −50
///     1201-000  存貨     12          500 debit
///     2101-000  應付帳款 21    -     300 credit
///     3101-000  股本     31    -     1200 credit
///     3219-000  本期損益 32    -                    9999 credit by a voucher of nines
///     4101-000  銷貨收入 41    -                    200 in April, 1000, −50
///     6101-000  租金支出 56                         300
///
/// A1130502 pays the rent in two lines and a third that only carries a summary. A99999999 is a closing voucher of
/// nines; A1130601 lies after May.
class LedgerFirm : public WindowTest {
protected:
    struct Line {
        QString account;
        Decimal debit;
        Decimal credit;
        QString memo;
    };

    LedgerFirm()
    {
        // In place of the starter chart and kinds.
        db().execute(Sql("DELETE FROM items"));
        db().execute(Sql("DELETE FROM kind"));
        using sample::addRows;
        addRows(kind::table, {kind::kindno, kind::kindname},
                {{"11", "流動資產"},
                 {"12", "存貨"},
                 {"21", "流動負債"},
                 {"31", "資本"},
                 {"32", "保留盈餘"},
                 {"41", "營業收入"},
                 {"51", "營業成本"},
                 {"56", "營業費用"}});
        addRows(items::table,
                {items::itemno, items::itemname, items::kindno, items::short_, items::remaina, items::remainb},
                {{"1101-000", "現金", "11", "", 1000, 0},
                 {"1101-001", "零用金", "11", "", 0, 0},
                 {"1201-000", "存貨", "12", "", 500, 0},
                 {"2101-000", "應付帳款", "21", "-", 0, 300},
                 {"3101-000", "股本", "31", "-", 0, 1200},
                 {"3219-000", "本期損益", "32", "-", 0, 0},
                 {"4101-000", "銷貨收入", "41", "-", 0, 0},
                 {"6101-000", "租金支出", "56", "", 0, 0}});
        voucher("A1130401", {2024, 4, 10}, {{"1101-000", 200, 0, "四月銷貨"}, {"4101-000", 0, 200, "四月銷貨"}});
        voucher("A1130502", {2024, 5, 3},
                {{"6101-000", 300, 0, "五月房租"}, {"1101-000", 0, 300, "付房租"}, {"", 0, 0, "房東:王先生"}});
        voucher("A1130503", {2024, 5, 10}, {{"1101-000", 1000, 0, "現銷"}, {"4101-000", 0, 1000, "現銷"}});
        voucher("A1130504", {2024, 5, 20}, {{"4101-000", 50, 0, "銷貨退回"}, {"1101-001", 0, 50, "退款"}});
        voucher("A99999999", {2024, 5, 31}, {{"4101-000", 9999, 0, "結帳"}, {"3219-000", 0, 9999, "結帳"}});
        voucher("A1130601", {2024, 6, 2}, {{"1101-000", 70, 0, "六月"}, {"4101-000", 0, 70, "六月"}});
    }

    /// Entered on its own date unless told.
    static void voucher(const QString& number, QDate date, const std::vector<Line>& lines, QDate entered = {})
    {
        if (!entered.isValid())
            entered = date;
        Decimal debit;
        Decimal credit;
        for (int index = 0; const Line& line : lines) {
            db().insert(acitem::table, {{acitem::accno, number},
                                        {acitem::accdate, date},
                                        {acitem::indate, entered},
                                        {acitem::line_no, ++index},
                                        {acitem::itemno, line.account},
                                        {acitem::pricea, line.debit},
                                        {acitem::priceb, line.credit},
                                        {acitem::memo, line.memo}});
            debit += line.debit;
            credit += line.credit;
        }
        db().insert(acc::table, {{acc::accno, number},
                                 {acc::accdate, date},
                                 {acc::indate, entered},
                                 {acc::tpricea, debit},
                                 {acc::tpriceb, credit}});
    }

    /// A closed period: March 2023's rent A1120301 (6101-000 debit 30, 1101-000 credit 30), after a carry-forward
    /// whose chart snapshot of 0112 opened 1101-000 at 400.
    static void closedMarch2023()
    {
        using sample::addRows;
        addRows(hitems::table, {hitems::itemyear, hitems::itemno, hitems::remaina}, {{"0112", "1101-000", 400}});
        addRows(hacc::table, {hacc::accno, hacc::accdate, hacc::indate},
                {{"A1120301", QDate(2023, 3, 1), QDate(2023, 3, 1)}});
        addRows(hacitem::table,
                {hacitem::accno, hacitem::accdate, hacitem::indate, hacitem::line_no, hacitem::itemno, hacitem::pricea,
                 hacitem::priceb, hacitem::memo},
                {{"A1120301", QDate(2023, 3, 1), QDate(2023, 3, 1), 1, "1101-000", 0, 30, "三月房租"},
                 {"A1120301", QDate(2023, 3, 1), QDate(2023, 3, 1), 2, "6101-000", 30, 0, "三月房租"}});
    }

    static void stockValue(QDate day, Decimal value)
    {
        db().insert(totst::table, {{totst::datadate, day}, {totst::stvalue, value}});
    }

    static QDate may(int day) { return {2024, 5, day}; }
};

} // namespace zf::test
