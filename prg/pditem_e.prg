// 分類明細帳匯出的總計列:筆數,及第 4、5 欄的借貸合計 (nTotpricea、nTotpriceb),取自視窗而非逐列加總。
var totals = {4: nTotpricea, 5: nTotpriceb};
var count = String(ncounter);
while (count.length < 4)
    count = " " + count;
var cells = "#" + afstyle[1] + "," + afsize[1] + ",@總計:共" + count + " 筆#";
for (var column = 2; column <= nfieldn; column++) {
    var summed = aftype[column] == "S" || aftype[column] == "T";
    var value = "NULL";
    if (summed && totals[column] !== undefined) {
        value = Number(totals[column]).toFixed(Number(afdec[column]));
        while (value.length < 14)
            value = " " + value;
        value = "$" + value;
    }
    cells += afstyle[column] + "," + afsize[column] + "," + value + "#";
}
listdata(nfieldn, cells, 2);
