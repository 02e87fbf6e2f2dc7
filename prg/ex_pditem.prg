// 分類明細帳的匯出程式:寫成 Excel 清單,最後一列由 pditem_e 寫入視窗算好的借貸合計。
cfunction = "分類明細帳";
nmidcol = 3;
// 日期寫成 2024.05.01。
function shown(day) {
    var two = function (n) { return (n < 10 ? "0" : "") + n; };
    return day.getUTCFullYear() + "." + two(day.getUTCMonth() + 1) + "." + two(day.getUTCDate());
}
nheadline = 1;
chead1 = "科目:" + lcItemno + " " + lcItemname + "    期間:" + shown(xBeginno) + " 至 " + shown(xEndno);
ncontentline = 1;
nlinetype = 3;
nfieldn = 6;
// 種類 (C 一般, S 合計),小數位數,欄寬,字型,字級,間距,欄名,欄位
cFldtype1 = "C,0,0012,21,10,01,傳票日期,accdate";
cFldtype2 = "C,0,0012,21,10,01,傳票編號,accno";
cFldtype3 = "C,0,0040,21,10,01,摘要,memo";
cFldtype4 = "S," + cPridec + ",0014,21,10,01,借方金額,pricea";
cFldtype5 = "S," + cPridec + ",0014,21,10,01,貸方金額,priceb";
cFldtype6 = "C," + cPridec + ",0016,21,10,01,餘額,presum";
cEndprg = "pditem_e";
eprint();
