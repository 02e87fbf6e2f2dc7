// 試算表匯出的總計列:筆數,及第 3 到 8 欄視窗算好的六個合計,不逐列加總。
var totals = {3: nTotpricea, 4: nTotpriceb, 5: nTotalpa1, 6: nTotalpb1, 7: nTotalpa, 8: nTotalpb};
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
