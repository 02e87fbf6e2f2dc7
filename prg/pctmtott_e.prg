// 客戶總計清單的結尾程式:取代內建的總計列,寫入「合計：」與清單已格式化好的各欄合計 (nfuntot)。
// 每格都以文字寫入,試算表不會再加總或改格式。
msgbox("C MS.Excel資料轉檔中,處理 [ 合計 ] 請稍待...........");
var cells = "#" + afstyle[1] + "," + afsize[1] + ",@合計：";
for (var column = 2; column <= nfieldn; column++) {
    var total = nfuntot[column] === undefined ? "" : String(nfuntot[column]).trim();
    cells += "#" + afstyle[column] + "," + afsize[column] + ",@" + total;
}
listdata(nfieldn, cells + "#", 3);
