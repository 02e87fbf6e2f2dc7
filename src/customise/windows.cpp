/*
 * Shows an Adjustment as radio buttons and check boxes and, on confirmation, opens the layout
 * designer or the program editor on what was chosen. Building the body stores pointers to the
 * controls; adjust() and variant() read the user's choice back through them. registerWindows()
 * ties each record to a window name, while the general window fits its offers to the window that
 * opened it. A separate small window resets the stored printer settings.
 */
#include "customise/windows.h"

#include "core/big5.h"
#include "customise/adjustments.h"
#include "framework/report_window.h"
#include "platform/paths.h"
#include "report/designer/designer.h"
#include "script/program_editor.h"
#include "services/program_editing.h"
#include "services/reports/stored_printer_settings.h"

#include <QBoxLayout>
#include <QFile>
#include <QRadioButton>

namespace zf::customise {
namespace {

// The captions are indexed by the value of Target, so they must stay in the order of that enum.
QString captionOf(const Offer& offer)
{
    static constexpr std::array usual{"報表格式調整(Report)", "欄位名稱調整(Screen)", "匯出程式調整(Export)"};
    return offer.caption.isEmpty() ? usual.at(static_cast<size_t>(offer.target)) : offer.caption;
}

class AdjustWindow : public Window {
public:
    // The base class is initialised first, so the caption is read before the record is moved into
    // the member.
    AdjustWindow(const Opening& opening, Adjustment adjustment)
        : Window(opening, {.caption = adjustment.caption, .firmColour = false}), adjustment_(std::move(adjustment))
    {
        // Only the general record comes without an owner. Opened with the key "ctm", the window
        // then edits scr_ctm.
        if (adjustment_.owner.isEmpty())
            adjustment_.owner = opening.key.trimmed();
        Pieces choices{Group{Column{label("slabel1", "調  整  項  目"), targets(), Stretch{}}}};
        // Without variants the second group is left out, and the targets become the last group,
        // which is stretched below.
        if (const Pieces controls = variants(); !controls.empty())
            choices.push_back(Group{Column(controls)});
        // A window widened for its title gives the room to the last group, which then ends where the buttons do.
        choices.back() = Stretch{choices.back()};
        setBody(Column{Row(choices),
                       Row{Stretch{}, button("scmdbtn1", "確定", [this] { adjust(); }).icon("ok").key('O').confirms(),
                           button("scmdbtn2", "離開", [this] { finish(); }).icon("quit").key('C').cancels()}});
    }

private:
    // The control's values count from 1 and the record's indexes from 0, hence the + 1 here and
    // the - 1 in adjust().
    Input& targets()
    {
        QStringList captions;
        for (const Offer& offer : adjustment_.offers)
            captions << captionOf(offer);
        target_ = &options("opkey1", {}, captions, {type::integer(), adjustment_.firstOffer + 1}, Qt::Vertical);
        // Buttons and offers are paired by position, so the buttons must be found in the order of
        // the captions.
        for (int index = 0; QRadioButton * option : target_->widget()->findChildren<QRadioButton*>())
            option->setEnabled(adjustment_.offers[index++].enabled);
        return *target_;
    }

    Pieces variants()
    {
        Pieces pieces;
        const bool headed = !adjustment_.optionsTitle.isEmpty();
        if (headed)
            pieces.push_back(label("slabel2", adjustment_.optionsTitle));
        if (!adjustment_.options.isEmpty()) {
            option_ = &options("opkey2", {}, adjustment_.options, {type::integer(), adjustment_.firstOption + 1},
                               Qt::Vertical);
            pieces.push_back(adjustment_.notes.isEmpty() ? Piece(option_) : Row{option_, notes()});
        }
        if (!adjustment_.box1.isEmpty())
            pieces.push_back(box1_ = &checkBox("chkbox1", adjustment_.box1));
        if (!adjustment_.box2.isEmpty())
            pieces.push_back(box2_ = &checkBox("chkbox2", adjustment_.box2));
        // A heading alone is no control: with just the label in the list, the whole group is
        // dropped.
        if (pieces.size() == (headed ? 1 : 0))
            return {};
        // Without a heading of their own the variants start beside the first target, to which they belong.
        if (!headed)
            pieces.insert(pieces.begin(), Piece(" "));
        pieces.push_back(Stretch{});
        return pieces;
    }

    /// Each level with its option.
    Piece notes() const
    {
        auto* panel = new QWidget;
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins({});
        column->setSpacing(0);
        // Every option gets a row of equal stretch, even without a note, so that the notes stay
        // level with their options. value() gives an empty text past the end of the notes.
        for (qsizetype index = 0; index < adjustment_.options.size(); ++index)
            column->addWidget(Hint(adjustment_.notes.value(index)).widget, 1);
        return panel;
    }

    // A control that was not created leaves its pointer null and counts as the first option, or as
    // unticked.
    Variant variant() const
    {
        return {option_ ? option_->integer() - 1 : 0, box1_ && box1_->isChecked(), box2_ && box2_->isChecked()};
    }

    void adjust() const
    {
        // The layout is called in its own case only, since records without a Layout offer may
        // leave it unset.
        switch (adjustment_.offers.at(target_->integer() - 1).target) {
        case Target::Layout: return adjustLayout(adjustment_.layout(variant()));
        case Target::FieldNames: return adjustFieldNames();
        case Target::Export: return adjustExport();
        }
    }

    static void adjustLayout(const QString& name)
    {
        // A choice can name a stored program, such as "prg\\plabelcset.prg", in place of a layout.
        // An empty name opens nothing and shows no message.
        if (name.endsWith(".prg"))
            editAndCompile(name);
        else if (!name.isEmpty())
            designLayout(name);
    }

    void adjustFieldNames() const
    {
        // A record with its own choice of program takes the variant into account; the others use
        // `scr_` and the owner.
        const QString name = adjustment_.fieldNames ? adjustment_.fieldNames(variant()) : "scr_" + adjustment_.owner;
        const QString file = "prg\\" + name + ".prg";
        if (!QFile::exists(resolvePath(file)))
            msgbox("S欄位名稱調整檔(" + file + "),不存在");
        else if (adjustment_.compilesFieldNames)
            editAndCompile(file);
        else
            editProgram(resolvePath(file));
    }

    void adjustExport() const
    {
        // The key the window was opened with goes before the owner. With a blank key, phacc looks
        // for ex_phacc.prg.
        const QString name = "ex_" + (isBlank(opening().key) ? adjustment_.owner : opening().key.trimmed()) + ".prg";
        const QString file = "prg\\" + name;
        if (QFile::exists(fileInFolder("prg", name)))
            editAndCompile(file);
        else
            msgbox("S匯出檔(" + file + "),不存在");
    }

    Adjustment adjustment_;
    Input* target_ = nullptr;
    Input* option_ = nullptr;
    Input* box1_ = nullptr;
    Input* box2_ = nullptr;
};

std::unique_ptr<Window> makeGeneralAdjustWindow(const Opening& opening)
{
    Adjustment adjustment = generalAdjustment();
    // The cast gives null for any opener that is not a report window, and for none at all. The
    // field names come first in the list, so the initial selection still holds once the export is
    // gone.
    if (!dynamic_cast<const ReportWindow*>(opening.opener))
        std::erase_if(adjustment.offers, [](const Offer& offer) { return offer.target == Target::Export; });
    return std::make_unique<AdjustWindow>(opening, adjustment);
}

class PrinterSettingsResetWindow : public Window {
public:
    explicit PrinterSettingsResetWindow(const Opening& opening) : Window(opening, {.caption = "報表整批重置處理"})
    {
        setBody(
            Column{Group{label("slabel1", "系統需在專用模式下方可使用本功能，請確認無使用者使用")}, okAndQuit(reset)});
    }

private:
    static void reset()
    {
        // The reset goes on record by its failures: an empty list means success, otherwise the
        // message names each one on its own line.
        const QStringList failures = clearStoredPrinterSettings();
        msgbox(failures.isEmpty() ? "S 重置已完成" : "W下列格式檔未能重置:\n" + failures.join(u'\n'));
    }
};

} // namespace

void registerWindows()
{
    for (const Adjustment& adjustment : adjustments())
        registerDescribed<AdjustWindow>("scr_" + adjustment.owner, adjustment);
    registerWindow("scr_stdadj", makeGeneralAdjustWindow);
    registerWindow<PrinterSettingsResetWindow>("allrptset");
}

} // namespace zf::customise
