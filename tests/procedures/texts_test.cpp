#include "procedures/program_test.h"
#include "services/login.h"

namespace zf::test {
namespace {

using TextProcedures = ProgramTest;

TEST_F(TextProcedures, CapitalNumeralsWriteOneZeroForEachInnerRunOfZeros)
{
    expectResults({
        {"capprice(12345)", "壹萬貳仟參佰肆拾伍圓整"},
        {"capprice(15005)", "壹萬伍仟零伍圓整"},
        {"capprice(10500)", "壹萬零伍佰圓整"},
        {"capprice(1050)", "壹仟零伍拾圓整"},
        {"capprice(1005)", "壹仟零伍圓整"},
        {"capprice(10010)", "壹萬零壹拾圓整"},
        {"capprice(100001)", "壹拾萬零壹圓整"},
        {"capprice(10500042)", "壹仟零伍拾萬零肆拾貳圓整"},
        {"capprice(50000)", "伍萬圓整"},
        {"capprice(20000000)", "貳仟萬圓整"},
        {"capprice(0)", "圓整"},
        {"capprice(12.5)", "壹拾參圓整"},
        {"capprice(-250)", "＜負＞貳佰伍拾圓整"},
        {"capprice(300000007)", "參億零柒圓整"},
        {"capprice(1000010000)", "壹拾億零壹萬圓整"},
    });
}

TEST_F(TextProcedures, CheckDigits)
{
    const std::pair<const char*, bool> cases[] = {
        {"'C', ' 04595257 '", true}, // 0+8+5+9+5+4+2+7 = 40
        {"'C', '04595252'", true},   // 35
        {"'C', '04595258'", false},  // 41
        {"'C', '10458574'", true},   // 19 without the seventh digit, which counts as 1
        {"'C', '10458575'", true},   // 20: it counts as 0
        {"'C', '10458576'", false},   {"'C', '1X458575'", true},   {"'C', 'X4595257'", false},
        {"'C', '045952570'", false},  {"'P', 'A123456789'", true}, {"'P', 'a123456789'", true},
        {"'P', 'A123456788'", false}, {"'P', 'I100000003'", true}, // 3+36+8+3
        {"'P', '1123456789'", false}, {"'P', ''", false},          {"'X', '04595257'", false},
    };
    for (const auto& [arguments, passes] : cases)
        EXPECT_EQ(ScriptHost().run(QString("chkid(%1)").arg(arguments)), Value(passes)) << arguments;
}

TEST_F(TextProcedures, CodesAndPieces)
{
    expectResults({
        {"ntop(-120.5, 'ABCDEFGHIJKLM', '2')", "MBCAKFA"},
        {"ntop(10, '5BCDEFGHIJ', '0')", "BF"},
        {"ntop(1.9, 'AB', '1') + '|'", "B  |"},
        {"[2, 3, 4, 0].map(n => getspnote(',', ' a,b,c, ', n)).join('|')", "b|c||"},
        {"getmemotrim(' one\\r\\ntwo ')", "onetwo"},
        {"var a = new Array(4); M_Carray(';x ;y', ' ; ', a); a.join('|')", "|x |y|"},
        {"var a = new Array(2); M_Carray('a b c', '', a); a.join('|')", "a|b"},
    });
}

TEST_F(TextProcedures, GoodsUserFieldsAndChartData)
{
    settings().set(param::goodsUserFieldShown3, true);
    settings().set(param::goodsUserFieldCaption3, " 產地");
    EXPECT_EQ(run("var nColumn = 7; getcolumn(); [nColumn, lcCaption8, lcField8].join()"), "8,產地,udcname3");

    db().insert(goods::table, {{goods::goodno, "A"}, {goods::quantity, 2.5_d}, {goods::listprice, 90}});
    EXPECT_EQ(run("Gengraph('goods', 2, '貨號', 'goodno', 'quantity, listprice', 'chart')"),
              " \t貨號\r\nDISC\t0\t0\r\nA\t3\t90\r\n");
    EXPECT_TRUE(QFile::exists(path("chart.txt")));
}

TEST_F(TextProcedures, ParameterChangesAreListedButPasswordsAreNot)
{
    EXPECT_EQ(run("chksysMark('INIT')"), "INIT");
    EXPECT_EQ(run("chksysMark('COMP')"), "");

    settings().set(param::dateStyle, '1');
    settings().set(param::englishMessages, true);
    settings().write('a', 1, 1, "1");
    settings().write('4', 501, 1, "x");
    EXPECT_EQ(run("chksysMark('COMP')"),
              "<參 >  31:0/1,<Parameter4>Original length:500New length:501, 501:^/x,<Parameter0>  97:0/!,");

    settings().set(param::englishMessages, false);
    settings().set(param::showParameterChanges, true);
    run("chksysMark('INIT'); chksysMark('COMP')");
    EXPECT_THAT(messages(), ElementsAre("參數無異動"));

    settings().set(setting::singlePasswordHash, loginPasswordHash("zzz"));
    settings().set(param::gatewayPassword, "zzz");
    const QString changes = run("chksysMark('COMP')");
    EXPECT_TRUE(changes.startsWith("<參2>  11:*/*,  12:*/*,"));
    EXPECT_THAT(changes, HasText("  25:*/*,<參5>  73:*/*,"));
    EXPECT_FALSE(changes.contains(u'z'));
    EXPECT_THAT(messages(), ElementsAre(changes));
}

} // namespace
} // namespace zf::test
