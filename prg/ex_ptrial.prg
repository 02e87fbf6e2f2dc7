// 試算表的匯出程式:寫成 Excel 清單,最後一列由 ptrial_e 寫入視窗算好的六個合計。
cfunction = "試算表";
nmidcol = 2;
// 日期寫成 2024.05.01。
function shown(day) {
    var two = function (n) { return (n < 10 ? "0" : "") + n; };
    return day.getUTCFullYear() + "." + two(day.getUTCMonth() + 1) + "." + two(day.getUTCDate());
}
nheadline = 1;
chead1 = "試算期間:" + shown(xBeginno) + " 至 " + shown(xEndno) + "    (" + lcKtype + ")";
ncontentline = 1;
nlinetype = 3;
nfieldn = 8;
// 種類 (C 一般, S 合計),小數位數,欄寬,字型,字級,間距,欄名,欄位
cFldtype1 = "C,0,0010,21,10,01,科目代號,itemno";
cFldtype2 = "C,0,0030,21,10,01,科目名稱,items.itemname";
cFldtype3 = "S," + cPridec + ",0014,21,10,01,期初借方,pricea";
cFldtype4 = "S," + cPridec + ",0014,21,10,01,期初貸方,priceb";
cFldtype5 = "S," + cPridec + ",0014,21,10,01,本期借方,pricea1";
cFldtype6 = "S," + cPridec + ",0014,21,10,01,本期貸方,priceb1";
cFldtype7 = "S," + cPridec + ",0014,21,10,01,期末借方,tpricea";
cFldtype8 = "S," + cPridec + ",0014,21,10,01,期末貸方,tpriceb";
cEndprg = "ptrial_e";
eprint();
