// 分類明細帳匯出的總計列:筆數,及第 4、5 欄的借貸合計 (nTotpricea、nTotpriceb),取自視窗而非逐列加總。
var totals = {4: nTotpricea, 5: nTotpriceb};
// 四捨五入取十進位的位數:toFixed 依二進位的值,0.15 會成為 0.1。
function rounded(amount, places) {
    var whole = Math.round(Number(Math.abs(amount) + "e" + places));
    return (amount < 0 && whole != 0 ? "-" : "") + Number(whole + "e-" + places).toFixed(places);
}
var count = String(ncounter);
while (count.length < 4)
    count = " " + count;
var cells = "#" + afstyle[1] + "," + afsize[1] + ",@總計:共" + count + " 筆#";
for (var column = 2; column <= nfieldn; column++) {
    var summed = aftype[column] == "S" || aftype[column] == "T";
    var value = "NULL";
    if (summed && totals[column] !== undefined) {
        value = rounded(Number(totals[column]), Number(afdec[column]));
        while (value.length < 14)
            value = " " + value;
        value = "$" + value;
    }
    cells += afstyle[column] + "," + afsize[column] + "," + value + "#";
}
listdata(nfieldn, cells, 2);
