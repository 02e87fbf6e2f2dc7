/*
 * Builds a table's tile, paints it from a database row and sends a touch on it to the command in
 * force. The tile stacks a coloured body with four labels, a frame, a time bar and three small
 * lights, all letting the mouse through to the tile itself. Drawing runs from draw() through
 * drawState() for texts and colour to timeShare() and showTime() for the bar and warnings. touch()
 * stops the map's timer before a command runs, and timerOnAndReset() is the usual way to start it
 * again and return to ordering. The two storage layouts share all this and part ways inside
 * touch().
 */
#include "touch/orders/table_tile.h"

#include "services/look.h"
#include "services/messages.h"
#include "touch/orders/table_rows.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace zf::touch {

using namespace tables;

namespace {

// The labels ignore the mouse, so a click on a text still reaches the tile's mouseReleaseEvent.
QLabel* box(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

// Gives the part of the allowed time that has been used, or nothing when usetime is not positive,
// which also keeps the division sound. Seated at "18:30", now 19:45 and 90 minutes allowed: 75 /
// 90 gives 0.8333, over the default first limit of 80 percent.
std::optional<TimeShare> timeShare(const QString& intime, int usetime, const QDateTime& now,
                                   const ParameterSource& parameters)
{
    if (usetime <= 0)
        return std::nullopt;
    const QString seatedText = intime.trimmed();
    // Hours are characters 0 and 1, minutes 3 and 4; whatever stands between them is skipped.
    QDateTime seated(now.date(), QTime(seatedText.left(2).toInt(), seatedText.mid(3, 2).toInt()));
    // Guests seated before midnight are still at the table after it.
    if (seated > now.addSecs(3600))
        seated = seated.addDays(-1);
    // "23:30" read at 00:30 lies more than an hour ahead, so it moved to yesterday and counts 60
    // minutes. A time up to an hour ahead stays on today and gives negative minutes, which abs()
    // below turns positive.
    const qint64 minutes = seated.secsTo(now) / 60;
    TimeShare share;
    share.share = (Decimal(minutes) / usetime).truncated(4).abs();
    const int first = parameters.number(param::tableFirstOvertimePercent);
    const int second = parameters.number(param::tableSecondOvertimePercent);
    // Both limits must be exceeded, not just reached. A first percent of 0 stands for 80, while a
    // second of 0 switches that warning off.
    share.firstWarning = share.share > Decimal(first == 0 ? 80 : first) / 100;
    share.secondWarning = second != 0 && share.share > Decimal(second) / 100;
    return share;
}

// Children created later lie on top in Qt, so the frame, bar and lights, made after the body, are
// drawn over it.
TableTile::TableTile(TableMapHost& host, QWidget* parent, TableLayout storage)
    : FilledTile(parent), host_(host), storage_(storage), body_(new QFrame(this)), tbname_(box(body_)),
      tbintime_(box(body_)), tbinpno_(box(body_)), tbnowcond_(box(body_)), execbtn_(new QFrame(this)),
      timebar_(new QFrame(this)), notelight_(new QLabel(this)), notelight2_(new QLabel(this)),
      prnlight_(new QLabel(this))
{
    setCursor(Qt::PointingHandCursor);
    body_->setAutoFillBackground(true);
    tbname_->setWordWrap(true);
    auto* layout = new QVBoxLayout(body_);
    // The bottom margin of 8 keeps the labels clear of the bar, which placeBar() lays over the
    // lowest 6 pixels.
    layout->setContentsMargins(2, 2, 2, 8);
    layout->setSpacing(0);
    for (QLabel* part : {tbname_, tbintime_, tbinpno_, tbnowcond_})
        layout->addWidget(part);
    timebar_->setAutoFillBackground(true);
    QPalette bar = timebar_->palette();
    bar.setColor(QPalette::Window, QColor(0, 128, 255));
    timebar_->setPalette(bar);
    notelight_->setPixmap(icon("apppoint").pixmap(14, 14));
    notelight2_->setPixmap(icon("apppoint").pixmap(14, 14));
    prnlight_->setPixmap(icon("appbook1").pixmap(14, 14));
    for (QWidget* part : std::initializer_list<QWidget*>{body_, execbtn_, timebar_, notelight_, notelight2_, prnlight_})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    notelight_->hide();
    notelight2_->hide();
    prnlight_->hide();
    setFrame(Frame::None);
}

// Only the labels inside the body have a layout. The body, frame, lights and bar are placed by
// hand and must follow each new size here.
void TableTile::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    body_->setGeometry(rect());
    execbtn_->setGeometry(rect());
    notelight_->move(width() - 16, 2);
    notelight2_->move(width() - 32, 2);
    prnlight_->move(2, 2);
    placeBar();
}

// Works from the stored barShare_, so a resize needs no new time reading. A body 120 wide with
// share 0.25 gets a bar of 30; a share above 1 runs past the edge, where the parent clips it.
void TableTile::placeBar()
{
    const int barWidth = int((Decimal(body_->width()) * barShare_).toInteger());
    timebar_->setGeometry(0, height() - 6, barWidth, 6);
}

void TableTile::setFrame(Frame frame)
{
    frame_ = frame;
    // Indexed by the value of the Frame enumerator, so the entries must keep the order of that
    // enumeration. Width 0 means no frame.
    static const std::pair<QColor, int> looks[] = {
        {Qt::black, 0}, {QColor(255, 0, 0), 2}, {QColor(0, 0, 255), 3}, {QColor(0, 255, 0), 3}};
    const auto& [colour, width] = looks[int(frame)];
    execbtn_->setFrameShape(width == 0 ? QFrame::NoFrame : QFrame::Box);
    execbtn_->setLineWidth(width);
    QPalette own = execbtn_->palette();
    own.setColor(QPalette::WindowText, colour);
    execbtn_->setPalette(own);
}

// "Sans,14" sets family and size; "Sans,x" sets the family and keeps the present size, as only a
// size above 0 counts.
void TableTile::setCaption(const QString& caption, const QString& fontText)
{
    tbname_->setText(caption);
    const QString text = fontText.trimmed();
    const QString name = text.section(u',', 0, 0).trimmed();
    // A font text names the font and its size; one without a comma or a name changes neither.
    if (!text.contains(u',') || name.isEmpty())
        return;
    QFont font = tbname_->font();
    font.setFamily(name);
    if (const int size = text.section(u',', 1, 1).trimmed().toInt(); size > 0)
        font.setPointSize(size);
    tbname_->setFont(font);
}

void TableTile::setCompact(bool compact)
{
    tbname_->setAlignment(compact ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
    tbnowcond_->setVisible(!compact);
    tbinpno_->setVisible(!compact);
}

QString TableTile::caption() const
{
    return tbname_->text();
}

QString TableTile::seatedText() const
{
    return tbintime_->text();
}

QString TableTile::dinersText() const
{
    return tbinpno_->text();
}

QString TableTile::stateText() const
{
    return tbnowcond_->text();
}

// isHidden() asks whether the label itself was hidden, so the answer holds even while the tile or
// its window is not on screen. isVisible() would be false then. The light queries below rely on
// the same.
bool TableTile::stateAndDinersShown() const
{
    return !tbnowcond_->isHidden() && !tbinpno_->isHidden();
}

QColor TableTile::bodyColour() const
{
    return body_->palette().color(QPalette::Window);
}

bool TableTile::firstWarningShown() const
{
    return !notelight_->isHidden();
}

bool TableTile::secondWarningShown() const
{
    return !notelight2_->isHidden();
}

bool TableTile::printedShown() const
{
    return !prnlight_->isHidden();
}

// Sets pnowcond, which later commands test, along with the texts and the body colour. It leaves
// the bar and warnings to its callers.
void TableTile::drawState(const Record& row)
{
    const QString state = textOf(row, "nowcond").trimmed();
    const Decimal amount = numberOf(row, "tamount");
    const int percent = host_.parameters().number(param::tableServicePercent);
    const int places = host_.amountDecimals();
    // An open bill is shown with the service percent added: 1000 at 10 percent reads 1100. A paid
    // one shows the stored amount as it is.
    const Decimal shown =
        state == paid || percent == 0 ? amount : (amount * (Decimal(1) + Decimal(percent) / 100)).rounded(places);
    pnowcond = state;
    tbnowcond_->setText(state);
    tbintime_->setText(textOf(row, "intime").trimmed());
    QString diners = QString::number(integerOf(row, "inpeople")) + "人";
    if (host_.parameters().is(param::tableShowsAmount, '1') && !amount.isZero())
        diners += "$" + shown.toString(places);
    tbinpno_->setText(diners);
    // Turned on here but not off; draw() and drawPart() set the light both ways when the row has a
    // seating time.
    if (integerOf(row, "prncond") == 1)
        prnlight_->show();
    const TableColours& colours = host_.colours();
    QColor colour;
    if (state == u"保留中")
        colour = colours.save;
    else if (state == u"用餐中" || state == u"待結帳")
        colour = colours.use;
    else if (state == paid)
        colour = colours.pay;
    else
        colour = integerOf(row, "tbcolor") > 0 ? colourFromSetting(integerOf(row, "tbcolor")) : colours.empty;
    QPalette body = body_->palette();
    body.setColor(QPalette::Window, colour);
    body_->setPalette(body);
}

// Without a share, as when usetime is 0, the bar and warnings stay as they were.
void TableTile::showTime(const std::optional<TimeShare>& share)
{
    if (!share)
        return;
    barShare_ = share->share;
    placeBar();
    notelight_->setVisible(share->firstWarning);
    notelight2_->setVisible(share->secondWarning);
}

void TableTile::draw(const Record& row)
{
    drawState(row);
    if (textOf(row, "intime").trimmed().isEmpty())
        return;
    showTime(timeShare(textOf(row, "intime"), integerOf(row, "usetime"), host_.now(), host_.parameters()));
    prnlight_->setVisible(integerOf(row, "prncond") == 1);
}

QStringList TableTile::standsFor() const
{
    return {host_.state().pnowareano.trimmed(), QString::number(ppkno), pnowtableno.trimmed(), pbtrem.trimmed()};
}

// Acts on release, and only inside the tile, so a finger that slides off before lifting cancels
// the touch.
void TableTile::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        touch();
}

// Returns false when a command failed or the remote channel broke, and true for all else, refusals
// included.
bool TableTile::touch()
{
    TableMapState& state = host_.state();
    // A paid table accepts nothing but clearing. This stands before the timer is stopped, so the
    // refusal has nothing to restart.
    if (stateText().trimmed() == paid && state.pcmdtype != TableCommand::Clear) {
        msgbox("S  請先清桌後,再行點餐!");
        return true;
    }
    if (storage_ == TableLayout::PerArea) {
        QPalette shown = tbnowcond_->palette();
        shown.setColor(QPalette::WindowText, stateText().trimmed() == paid ? QColor(0, 255, 0) : QColor(Qt::black));
        tbnowcond_->setPalette(shown);
    }
    try {
        // While prunmode is 1 or more a touch picks the tile for layout, whatever command is set,
        // and the timer is left alone.
        if (prunmode >= 1) {
            pickLayout();
            return true;
        }
        // From here the timer is off. Each command must start it again itself, unless it waits for
        // a second touch as changeSlot() does after picking its source.
        host_.setTimer(false);
        if (storage_ == TableLayout::PerArea) {
            switch (state.pcmdtype) {
            case TableCommand::Ordering: return openSlotForOrdering();
            case TableCommand::Clear: pickToClear(); break;
            case TableCommand::Change: return changeSlot();
            // Tables kept one row an area know only ordering, clearing and changing; other
            // commands do nothing on them.
            default: break;
            }
            return true;
        }
        switch (state.pcmdtype) {
        case TableCommand::Ordering: return openForOrdering();
        case TableCommand::Clear: pickToClear(); break;
        case TableCommand::Reserve: pickToReserve(); break;
        case TableCommand::Change: return changeTable();
        case TableCommand::Merge: return pickToMerge(false);
        case TableCommand::MergedCheckout: return pickToMerge(true);
        case TableCommand::Split: return split();
        }
        return true;
    } catch (const RemoteFailure&) {
        msgbox(channelFailure);
        return false;
    }
}

void TableTile::timerOnAndReset()
{
    host_.setTimer(true);
    host_.state().pcmdtype = TableCommand::Ordering;
}

// The parameter value '!' selects English; any other leaves the Chinese text.
QString TableTile::inSet(const QString& chinese, const QString& english) const
{
    return host_.parameters().is(param::englishMessages, '!') ? english : chinese;
}

QString TableTile::writeFailure() const
{
    return inSet("W通道無法建立,請重新進入", "WConnection can not be established, please re-enter the");
}

// Reports a failed update itself, so callers only pass the false on. True means that the statement
// ran, even if it matched no row; a caller to whom that matters must look at changed, which is set
// on success alone.
bool TableTile::write(const Sql& assignments, const Sql& condition, int* changed)
{
    try {
        const int rows = host_.data().update("tstable", assignments, condition);
        if (changed)
            *changed = rows;
        return true;
    } catch (const Error&) {
        msgbox(writeFailure());
        return false;
    }
}

} // namespace zf::touch
