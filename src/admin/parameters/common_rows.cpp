/*
 * Builds the rows, groups and controls that several parameter windows share, by joining
 * parameters, globals and table fields with their captions. The builders only return descriptions
 * and keep no state; a Draft later loads and saves the values behind them. The order of captions
 * matters throughout, since an option's position is the digit that gets stored.
 */
#include "admin/parameters/common_rows.h"

#include "admin/parameters/page_buttons.h"

namespace zf::editor {

Row dateStyleRow()
{
    // Stored as 0 to 3 in this order, so 年月日 is 2. A new style belongs at the end, or stored
    // digits would change their meaning.
    return {"[01]日期型態", {options(param::dateStyle, {"台灣年", "月日年", "年月日", "日月年"})}};
}

Row windowColourRow(const QString& sample)
{
    return {"[02]背景顏色",
            {colour(setting::windowColour, sample), button("chooseWindowColour", "更改顏色", chooseWindowColour)}};
}

Row temporaryFolderRow()
{
    // `C:\TMP` becomes `C:\TMP\`, and a closed path stays as it is. That matters because the rule
    // runs both on loading and on saving.
    const auto closed = [](const QString& folder) { return folder.endsWith(u'\\') ? folder : folder + u'\\'; };
    return {"[03]暫存目錄", {box(setting::temporaryFolder).tidied(closed)}};
}

Row backupDriveRow(const QString& label)
{
    // Wide, since it also takes a folder.
    return {label, {box(setting::backupDrive, 120), "[例如 C ]"}};
}

Row backupFolderRow()
{
    return {"備份目錄", {box(setting::backupFolder), "[例如 DE_ZODE ]"}};
}

Control loginSwitch()
{
    return options(param::loginRequired, {"不使用", "啟動密碼"});
}

Control loginMethod()
{
    return options(param::loginByUserTable, {"單一", "多組"});
}

Group customPicturesGroup(const QString& title)
{
    return {.title = title,
            .rows = {{"[1]自訂系統圖面", {noYes(param::customPictures)}},
                     {"[2]圖檔存放目錄", {box(param::pictureFolder).orElse("jpg\\"), "(目錄總長度為40字元,例jpg\\)"}},
                     {"[3]標頭圖檔名", {box(param::titlePicture), "(尺寸:1024x71)"}},
                     {"[4]LOGO圖檔名", {box(param::logoPicture), "(尺寸:227x227)"}}},
            .footnote = "(圖檔名長度10字元含附檔名)"};
}

Group userFieldsGroup(const QString& title, const UserFields& fields, const QString& footnote)
{
    Group group{.title = title, .headings = {"自定欄位", "名    稱", "顯示"}, .footnote = footnote};
    // The pair holds the switch first, but the row puts the caption's box first, to match the
    // headings. The number is taken before the row is added, so the first is C1.
    for (const auto& [shown, caption] : fields)
        group.rows.push_back({QString("自定(C%1)").arg(group.rows.size() + 1), {box(caption), check(shown)}});
    return group;
}

// The three controls must keep this order, which numberingGroup() names in its headings. The
// counter is a table field and is written at once, while the scheme and the head wait for the
// save.
Row numberingRow(const QString& label, Control scheme, const Parameter& head, const TextField& counter)
{
    return {label, {std::move(scheme), box(head), box(counter)}};
}

Group numberingGroup(const QString& title, std::vector<Row> rows)
{
    return {title, std::move(rows), {"單號名稱", "功能選擇", "起始字元", "目前編號"}};
}

Control serialOrTyped(const Switch& scheme)
{
    return options(scheme, {"流水號", "自行輸入"});
}

// Digits 0 and 1 agree with serialOrTyped(): serial number, then typed by the user.
Control datedSchemes(const Switch& scheme)
{
    return options(scheme, {"流水號", "自定", "年月日", "年月"});
}

Control costRule(const Switch& rule)
{
    return options(rule, {"依標準成本", "依移動加權平均"});
}

// Changes only the settings passed in; storing them is left to the caller.
void resetReportOptions(Settings& settings)
{
    for (const Switch& option : {param::defaultReportFileType, param::listRuling})
        settings.set(option, '0');
    settings.set(param::writePaperSizeToLayouts, false);
}

} // namespace zf::editor
