// 客戶應收對帳總表的匯出程式:寫成 Excel 清單,最後一列由 pctmtott_e 寫入各欄合計。
cfunction = "客戶應收對帳總表";
nmidcol = 2;
nheadline = 1;
chead1 = "對帳月份:" + lcMonthsec;
ncontentline = 1;
nlinetype = 3;
nfieldn = 11;
// 種類 (C 一般, S 合計),小數位數,欄寬,字型,字級,間距,欄名,欄位
cFldtype1 = "C,0,0012,21,10,01,客戶代號,ctmno";
cFldtype2 = "C,0,0030,21,10,01,客戶名稱,ctm.ctmname";
cFldtype3 = "S," + nAmountPlaces + ",0014,21,10,01,上期未收,punpay";
cFldtype4 = "S," + nAmountPlaces + ",0014,21,10,01,本期銷貨,nowamo";
cFldtype5 = "S," + nAmountPlaces + ",0014,21,10,01,本期退貨,nowback";
cFldtype6 = "S," + nAmountPlaces + ",0014,21,10,01,本期已收,nowpay";
cFldtype7 = "S," + nAmountPlaces + ",0014,21,10,01,本期未收,nowunpay";
cFldtype8 = "S," + nAmountPlaces + ",0014,21,10,01,次期銷貨,nextamo";
cFldtype9 = "S," + nAmountPlaces + ",0014,21,10,01,次期退貨,nextback";
cFldtype10 = "S," + nAmountPlaces + ",0014,21,10,01,次期已收,nextpay";
cFldtype11 = "S," + nAmountPlaces + ",0014,21,10,01,應收總計,subtot";

// 各欄合計,格式化成文字交給 pctmtott_e:千分位,及公司的金額小數位數。
function formatted(amount) {
    var text = Math.abs(amount).toFixed(nAmountPlaces);
    var point = text.indexOf(".");
    var whole = point < 0 ? text : text.substring(0, point);
    var grouped = "";
    for (var i = 0; i < whole.length; i++) {
        if (i > 0 && (whole.length - i) % 3 == 0)
            grouped += ",";
        grouped += whole.charAt(i);
    }
    return (amount < 0 ? "-" : "") + grouped + (point < 0 ? "" : text.substring(point));
}
var summed = ["", "", "punpay", "nowamo", "nowback", "nowpay", "nowunpay", "nextamo", "nextback", "nextpay", "subtot"];
nfuntot = [""];
for (var column = 1; column <= nfieldn; column++) {
    var field = summed[column - 1];
    var sum = 0;
    for (cursor.go(1); field != "" && !cursor.eof(); cursor.skip())
        sum += Number(cursor[field]);
    nfuntot[column] = field == "" ? "" : formatted(sum);
}
cursor.go(1);
cEndprg = "pctmtott_e";
eprint();
