#include "touch/orders/table_tile.h"

#include "core/big5.h"
#include "services/look.h"
#include "services/messages.h"
#include "touch/orders/order_display.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace zf::touch {
namespace {

constexpr int tableKeyWidth = 20;
constexpr int areaKeyWidth = 10;
const QString paid = QStringLiteral("已結帳");
const QString payLockMode = QStringLiteral("鎖定處理");

int integerOf(const Record& row, std::string_view field)
{
    return int(numberOf(row, field).toInteger());
}

QLabel* box(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

std::optional<TimeShare> timeShare(const QString& intime, int usetime, const QDateTime& now,
                                   const ParameterSource& parameters)
{
    if (usetime <= 0)
        return std::nullopt;
    const QString seatedText = intime.trimmed();
    QDateTime seated(now.date(), QTime(seatedText.left(2).toInt(), seatedText.mid(3, 2).toInt()));
    // Guests seated before midnight are still at the table after it.
    if (seated > now.addSecs(3600))
        seated = seated.addDays(-1);
    const qint64 minutes = seated.secsTo(now) / 60;
    TimeShare share;
    share.share = (Decimal(minutes) / usetime).truncated(4).abs();
    const int first = parameters.number(param::tableFirstOvertimePercent);
    const int second = parameters.number(param::tableSecondOvertimePercent);
    share.firstWarning = share.share > Decimal(first == 0 ? 80 : first) / 100;
    share.secondWarning = second != 0 && share.share > Decimal(second) / 100;
    return share;
}

TableTile::TableTile(TableMapHost& host, QWidget* parent, TableLayout storage)
    : QFrame(parent), host_(host), storage_(storage), body_(new QFrame(this)), tbname_(box(body_)),
      tbintime_(box(body_)), tbinpno_(box(body_)), tbnowcond_(box(body_)), timebar_(new QFrame(this)),
      notelight_(new QLabel(this)), notelight2_(new QLabel(this)), prnlight_(new QLabel(this))
{
    setCursor(Qt::PointingHandCursor);
    body_->setAutoFillBackground(true);
    tbname_->setWordWrap(true);
    auto* layout = new QVBoxLayout(body_);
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
    for (QWidget* part : std::initializer_list<QWidget*>{body_, timebar_, notelight_, notelight2_, prnlight_})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    notelight_->hide();
    notelight2_->hide();
    prnlight_->hide();
    setFrame(Frame::None);
}

void TableTile::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    body_->setGeometry(rect());
    notelight_->move(width() - 16, 2);
    notelight2_->move(width() - 32, 2);
    prnlight_->move(2, 2);
    placeBar();
}

void TableTile::placeBar()
{
    const int barWidth = int((Decimal(body_->width()) * barShare_).toInteger());
    timebar_->setGeometry(0, height() - 6, barWidth, 6);
}

void TableTile::setFrame(Frame frame)
{
    frame_ = frame;
    static const std::pair<QColor, int> looks[] = {
        {Qt::black, 0}, {QColor(255, 0, 0), 2}, {QColor(0, 0, 255), 3}, {QColor(0, 255, 0), 3}};
    const auto& [colour, width] = looks[int(frame)];
    setFrameShape(width == 0 ? QFrame::NoFrame : QFrame::Box);
    setLineWidth(width);
    QPalette own = palette();
    own.setColor(QPalette::WindowText, colour);
    setPalette(own);
}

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

void TableTile::drawState(const Record& row)
{
    const QString state = textOf(row, "nowcond").trimmed();
    const Decimal amount = numberOf(row, "tamount");
    const int percent = host_.parameters().number(param::tableServicePercent);
    const int places = host_.amountDecimals();
    const Decimal shown =
        state == paid || percent == 0 ? amount : (amount * (Decimal(1) + Decimal(percent) / 100)).rounded(places);
    pnowcond = state;
    tbnowcond_->setText(state);
    tbintime_->setText(textOf(row, "intime").trimmed());
    QString diners = QString::number(integerOf(row, "inpeople")) + "人";
    if (host_.parameters().is(param::tableShowsAmount, '1') && !amount.isZero())
        diners += "$" + shown.toString(places);
    tbinpno_->setText(diners);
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

void TableTile::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        touch();
}

bool TableTile::touch()
{
    TableMapState& state = host_.state();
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
        if (prunmode >= 1) {
            pickLayout();
            return true;
        }
        host_.setTimer(false);
        if (storage_ == TableLayout::PerArea) {
            switch (state.pcmdtype) {
            case TableCommand::Ordering: return openSlotForOrdering();
            case TableCommand::Clear: pickToClear(); break;
            case TableCommand::Change: return changeSlot();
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

namespace {

bool onList(const QString& list, int pkno)
{
    return ("," + list.trimmed() + ",").contains("," + QString::number(pkno) + ",");
}

void addToList(QString& list, int pkno)
{
    list = list.trimmed() + "," + QString::number(pkno);
}

} // namespace

void TableTile::timerOnAndReset()
{
    host_.setTimer(true);
    host_.state().pcmdtype = TableCommand::Ordering;
}

void TableTile::pickToClear()
{
    TableMapState& state = host_.state();
    setFrame(Frame::Blue);
    if (onList(state.ppklist, ppkno)) {
        msgbox(inSet("W本桌已選入,不必重覆選取", "WThis table has been selected,do not have to repeat the selected"));
        return;
    }
    addToList(state.ppklist, ppkno);
    if (storage_ == TableLayout::PerArea || ptablebind != 1)
        return;
    const QString table = pnowtableno.trimmed();
    const Sql merged = keyEquals("areano", state.pnowareano.trimmed(), areaKeyWidth) && equals("tablebind", 1) &&
                       (keyEquals("btableno", table, tableKeyWidth) || keyEquals("tableno", table, tableKeyWidth));
    for (const Record& row : host_.data().list("tstable", merged, {})) {
        const int pkno = integerOf(row, "pkno");
        if (onList(state.ppklist, pkno))
            continue;
        addToList(state.ppklist, pkno);
        if (TableTile* other = host_.tile(pkno))
            other->setFrame(Frame::Blue);
    }
}

void TableTile::pickToReserve()
{
    setFrame(Frame::Blue);
    addToList(host_.state().ppklist, ppkno);
}

bool TableTile::changeTable()
{
    TableMapState& state = host_.state();
    const QString condition = pnowcond.trimmed();
    const QString table = pnowtableno.trimmed();
    if (state.poldpkno == 0) {
        if (!condition.isEmpty() && condition != u"用餐中" && condition != paid) {
            msgbox("W本桌" + condition + ",無法執行換桌作業!");
        } else if (ptablebind == 1) {
            msgbox("W本桌已併桌,無法執行換桌作業!");
        } else {
            const std::optional<Record> order = host_.data().row("toutp", keyEquals("deskno", table, tableKeyWidth));
            const QString tradeno = order ? textOf(*order, "tradeno").trimmed() : QString();
            if (tradeno.isEmpty()) {
                msgbox("W本桌無點餐資料,不須執行換桌作業!");
            } else {
                state.poldpkno = ppkno;
                state.poldtradeno = tradeno;
                state.poldtableno = table;
                setFrame(Frame::Blue);
                return true;
            }
        }
        timerOnAndReset();
        return true;
    }
    if (!condition.isEmpty()) {
        msgbox("W本桌不是空桌,無法執行換桌作業,請重新點選");
        timerOnAndReset();
        return true;
    }
    if (ptablebind == 1) {
        msgbox("W本桌已併桌,無法執行換桌作業,請重新點選");
        timerOnAndReset();
        return true;
    }
    if (confirm("Y確定換桌至" + table + "?")) {
        // The order and both tables move together or not at all.
        bool readingSource = false;
        try {
            host_.data().transaction([&] {
                OrderData& data = host_.data();
                data.update("toutp", Sql("deskno = ?", table), keyEquals("tradeno", state.poldtradeno, 20));
                const Sql source = keyEquals("tableno", state.poldtableno, tableKeyWidth);
                readingSource = true;
                const std::optional<Record> row = data.row("tstable", source);
                readingSource = false;
                data.update("tstable",
                            Sql("nowcond = '', intime = '', btableno = '', inpeople = 0, tamount = 0, prncond = 0, "
                                "savemark = 0"),
                            source);
                data.update("tstable",
                            Sql("nowcond = ?, intime = ?, inpeople = ?, tamount = ?, btableno = ?, prncond = ?, "
                                "savemark = 0",
                                row ? textOf(*row, "nowcond") : QString(), row ? textOf(*row, "intime") : QString(),
                                row ? integerOf(*row, "inpeople") : 0, row ? numberOf(*row, "tamount") : Decimal(),
                                row ? textOf(*row, "btableno") : QString(), row ? integerOf(*row, "prncond") : 0),
                            keyEquals("tableno", table, tableKeyWidth));
            });
        } catch (const Error&) {
            msgbox(readingSource ? channelFailure + "x" : QStringLiteral("W通道無法建立,請重新進入"));
            return false;
        }
        msgbox("S換桌完成!");
        TableTile* source = host_.tile(state.poldpkno);
        if (source && state.poldtableno.left(1) == table.left(1)) {
            source->setFrame(Frame::None);
            source->barShare_ = {};
            source->placeBar();
            source->notelight_->hide();
            source->notelight2_->hide();
            source->prnlight_->hide();
        }
    }
    state.poldpkno = 0;
    state.poldtableno.clear();
    state.poldtradeno.clear();
    timerOnAndReset();
    return true;
}

bool TableTile::pickToMerge(bool checkout)
{
    TableMapState& state = host_.state();
    const QString condition = pnowcond.trimmed();
    const bool main = state.paddtableno.trimmed().isEmpty();
    if (condition == u"保留中" || condition == paid || (!main && !checkout && condition == u"用餐中")) {
        msgbox("W本桌" + condition + "無法執行併桌作業,請重新選擇");
        if (main)
            host_.setTimer(true);
        return true;
    }
    const std::optional<Record> row = host_.data().row(
        "tstable", keyEquals("areano", state.pnowareano.trimmed(), areaKeyWidth) && equals("pkno", ppkno));
    if (!row) {
        msgbox("W本桌已撤桌無法執行併桌作業,請重新選擇");
        return true;
    }
    if (integerOf(*row, "tablebind") == 1) {
        msgbox("W本桌已併桌,無法再執行併桌作業,請重新選擇");
        return true;
    }
    if (main) {
        state.paddtableno = textOf(*row, "tableno");
        state.paddtablepk = integerOf(*row, "pkno");
        setFrame(Frame::Blue);
    } else {
        setFrame(Frame::Green);
        addToList(state.ppklist, ppkno);
    }
    return true;
}

void TableTile::pickLayout()
{
    TableMapState& state = host_.state();
    if (state.ptablesize || state.ptablemove)
        return;
    if (state.pprepkno != 0)
        if (TableTile* before = host_.tile(state.pprepkno))
            before->setFrame(Frame::None);
    const std::optional<Record> row = storage_ == TableLayout::PerTable ? host_.layoutRow(ppkno) : std::nullopt;
    if (row) {
        host_.setLayoutFields({.tbtype = integerOf(*row, "tbtype"),
                               .tbwidth = numberOf(*row, "tbwidth"),
                               .tbheight = numberOf(*row, "tbheight"),
                               .tbcolor = integerOf(*row, "tbcolor"),
                               .tbfont = textOf(*row, "tbfont"),
                               .tableno = textOf(*row, "tableno"),
                               .tablename = textOf(*row, "tablename"),
                               .pkno = ppkno,
                               .tbleft = numberOf(*row, "tbleft"),
                               .tbtop = numberOf(*row, "tbtop")});
    }
    setFrame(Frame::Red);
    state.pprepkno = ppkno;
}

Sql TableTile::rowKey(bool trimmed) const
{
    const QString area = host_.state().pnowareano;
    return keyEquals("tableno", trimmed ? pnowtableno.trimmed() : big5::padRight(pnowtableno, tableKeyWidth),
                     tableKeyWidth) &&
           keyEquals("areano", trimmed ? area.trimmed() : big5::padRight(area, areaKeyWidth), areaKeyWidth);
}

bool TableTile::write(const Sql& assignments, const Sql& condition, int* changed)
{
    try {
        const int rows = host_.data().update("tstable", assignments, condition);
        if (changed)
            *changed = rows;
        return true;
    } catch (const Error&) {
        msgbox("W通道無法建立,請重新進入");
        return false;
    }
}

bool TableTile::openForOrdering()
{
    TableMapState& state = host_.state();
    const ParameterSource& parameters = host_.parameters();
    state.poldpkno = 0;
    if (pnowcond.trimmed() == u"保留中") {
        msgbox("W本桌保留中,無法執行點餐作業!");
        return true;
    }
    Waiter waiter;
    if (parameters.is(param::tableSkipsLogin, '0')) {
        waiter = host_.logIn(parameters.is(param::tableLoginForm, '0'));
    } else {
        // The user id is held to its field's width: found whatever blanks pad it.
        const std::optional<Record> user =
            host_.data().row("psusermark", Sql("rtrim(logno) = rtrim(?)", host_.currentUser()));
        waiter.cUserno = user ? textOf(*user, "salesno") : QString();
    }
    const bool known = !waiter.cUserno.trimmed().isEmpty();
    if (!known)
        msgbox("S 請輸入正確的資訊");
    const QString station = parameters.is(param::stationIdIsComputerName, '!')
                                ? host_.computerName().section(u'#', 0, 0).trimmed()
                                : host_.runId();

    const std::optional<Record> row = host_.data().row("tstable", rowKey(false));
    const int opmark = row ? integerOf(*row, "opmark") : 0;
    const QString holder = row ? textOf(*row, "opuser").trimmed() : QString();
    const int paylock = row && host_.data().remote() ? integerOf(*row, "paylock") : 0;
    bool refused = false;
    const bool lockFree = opmark != 1;
    if (!lockFree && holder != station) {
        msgbox("S 目前此桌" + holder + "已在點餐中");
        refused = true;
    }
    const QString table = pnowtableno.trimmed();
    // The pay lock changes only for a known waiter, and is announced only once written; a held one refuses anybody.
    if (host_.data().remote() && host_.lockMode() == payLockMode) {
        if (known) {
            const bool release = paylock == 1;
            if (!write(Sql("paylock = ?", release ? 0 : 1), rowKey(false))) {
                refused = true;
            } else if (release) {
                msgbox("S " + table + "用餐結帳鎖定已解鎖,目前可再加點餐!");
            } else {
                msgbox("S " + table + "用餐結帳鎖定,目前無法再加點餐!");
                refused = true;
            }
            state.paddlock = false;
            host_.clearLockMode();
        }
    } else if (host_.data().remote() && paylock == 1) {
        msgbox("S " + table + "目前此桌用餐結帳鎖定,無法加點餐!");
        state.paddlock = false;
        refused = true;
    }

    if (known && !refused) {
        if (!waiter.cSchno.trimmed().isEmpty())
            host_.setShift(waiter.cSchno);
        bool taken = false;
        bool opened = true;
        if (lockFree) {
            // Taken only while still free, so that two stations cannot both hold it.
            int changed = 0;
            opened = write(Sql("opmark = 1, opuser = ?", station), rowKey(false) && Sql("opmark <> 1"), &changed);
            taken = opened && changed > 0;
            if (opened && changed == 0 && row) {
                const std::optional<Record> now = host_.data().row("tstable", rowKey(false));
                msgbox("S 目前此桌" + (now ? textOf(*now, "opuser").trimmed() : QString()) + "已在點餐中");
                opened = false;
            }
        }
        if (opened) {
            const QTime time = host_.now().time();
            host_.openOrdering(
                {table, time.toString("hh:mm"), state.pnowareano.trimmed(), waiter.cUserno, state.paddmode});
            if (taken)
                write(Sql("opmark = 0, opuser = ''"), rowKey(false));
            state.paddmode = false;
            startDisplay(parameters, host_.secondScreen(), [this] { host_.startDisplayProgram(); });
        }
    }
    redraw();
    host_.setTimer(true);
    return true;
}

void TableTile::redraw()
{
    const std::optional<Record> row = host_.data().row("tstable", rowKey(true));
    if (!row)
        return;
    draw(*row);
    if (integerOf(*row, "tablebind") == 1 && !textOf(*row, "intime").trimmed().isEmpty())
        passOnToMerged(*row);
}

void TableTile::passOnToMerged(const Record& row)
{
    const Sql merged = keyEquals("areano", host_.state().pnowareano.trimmed(), areaKeyWidth) &&
                       keyEquals("btableno", pnowtableno.trimmed(), tableKeyWidth);
    write(Sql("nowcond = ?, tamount = ?, prncond = ?, intime = ?, inpeople = ?", textOf(row, "nowcond"),
              numberOf(row, "tamount"), integerOf(row, "prncond"), textOf(row, "intime"), integerOf(row, "inpeople")),
          merged);
    const std::optional<TimeShare> share =
        timeShare(textOf(row, "intime"), integerOf(row, "usetime"), host_.now(), host_.parameters());
    for (const Record& each : host_.data().list("tstable", merged, {})) {
        TableTile* other = host_.tile(integerOf(each, "pkno"));
        if (!other)
            continue;
        other->drawState(each);
        other->showTime(share.value_or(TimeShare{}));
        if (integerOf(each, "prncond") == 1)
            other->prnlight_->show();
    }
}

} // namespace zf::touch

namespace zf::touch {

void TableTile::place(Decimal top, Decimal left, Decimal width, Decimal height)
{
    setGeometry(int(left.toInteger()), int(top.toInteger()), int(width.toInteger()), int(height.toInteger()));
    show();
}

void TableTile::clearTime()
{
    barShare_ = {};
    placeBar();
    notelight_->hide();
    notelight2_->hide();
    prnlight_->hide();
}

void TableTile::drawHome(const Record& row)
{
    prunmode = 0;
    ppkno = integerOf(row, "pkno");
    pnowtableno = textOf(row, "tableno").trimmed();
    pusetime = integerOf(row, "usetime");
    pbtableno.clear();
    ptablebind = 0;
    setCompact(false);
    place(numberOf(row, "tbtop"), numberOf(row, "tbleft"), numberOf(row, "tbwidth"), numberOf(row, "tbheight"));
    setCaption(pnowtableno + textOf(row, "tablename").trimmed(), textOf(row, "tbfont"));
    drawState(row);
    clearTime();
}

void TableTile::drawPart(const Record& row, const SplitPart& part, const QString& fontText)
{
    prunmode = 0;
    ppkno = integerOf(row, "pkno");
    pnowtableno = part.tableno;
    pusetime = integerOf(row, "usetime");
    pbtableno.clear();
    ptablebind = 2;
    setCompact(host_.parameters().is(param::tableFullLayout, '0'));
    place(part.tbtop, part.tbleft, part.tbwidth, part.tbheight);
    setCaption(part.tableno, fontText);
    drawState(row);
    clearTime();
    if (!textOf(row, "intime").trimmed().isEmpty()) {
        showTime(timeShare(textOf(row, "intime"), part.usetime, host_.now(), host_.parameters()));
        prnlight_->setVisible(part.prncond == 1);
    }
}

bool TableTile::split()
{
    TableMapState& state = host_.state();
    OrderData& data = host_.data();
    const QString area = state.pnowareano.trimmed();
    const Sql areaRows = keyEquals("areano", area, areaKeyWidth);
    const std::optional<Record> row = data.row("tstable", areaRows && equals("pkno", ppkno));
    const QString condition = row ? textOf(*row, "nowcond").trimmed() : QString();
    const auto refuse = [&](const QString& message) {
        msgbox(message);
        timerOnAndReset();
        return true;
    };
    if (!row)
        return refuse("W本桌已撤桌無法執行拆桌作業,請重新選擇");
    if (integerOf(*row, "tablebind") == 1)
        return refuse("W本桌已併桌,無法再執行拆桌作業,請重新選擇");
    if (condition == u"保留中")
        return refuse("W本桌保留中,無法執行拆桌作業,請重新選擇");
    if (integerOf(*row, "appmark") == 1) {
        if (condition == u"用餐中")
            return refuse("W本桌用餐中,無法取消拆桌作業,請重新選擇");
        if (integerOf(*row, "mpkno") != ppkno) {
            // The command stays, so that the next touch can be the mother table's.
            msgbox("W還原拆桌請點選主桌,請重新選擇");
            return true;
        }
        if (!confirm("Y確定執行還原拆桌處理?")) {
            state.pcmdtype = TableCommand::Ordering;
            return true;
        }
        return undoSplit();
    }

    const Record mother = *row;
    const QString table = textOf(mother, "tableno").trimmed();
    pnowtableno = table;
    const std::optional<std::vector<SplitPart>> parts = host_.splitTable(table, area, ppkno);
    state.pcmdtype = TableCommand::Ordering;
    if (!parts) {
        msgbox("W放棄拆桌作業");
        host_.setTimer(true);
        return true;
    }
    const std::optional<Record> areaRow = data.row("tsarea", areaRows);
    const Records highest = data.list("tstable", areaRows, Sql("line_no DESC"), 1);
    const Records highestKey = data.list("tstable", areaRows, Sql("pkno DESC"), 1);
    // Above every key the area has given, whether or not its counter knows them.
    const int base = std::max(areaRow ? integerOf(*areaRow, "imaxno") : 0,
                              highestKey.empty() ? 0 : integerOf(highestKey[0], "pkno"));
    const Decimal lastLine = highest.empty() ? Decimal(1) : numberOf(highest[0], "line_no");
    std::vector<int> keys;
    try {
        data.transaction([&] {
            int added = 0;
            for (const SplitPart& part : *parts) {
                if (part.tableno.trimmed() == table) {
                    data.update("tstable",
                                Sql("sonmark = 0, appmark = 1, tablebind = 2, acttop = ?, actleft = ?, actwidth = ?, "
                                    "actheight = ?, mtableno = ?, mpkno = ?",
                                    part.tbtop, part.tbleft, part.tbwidth, part.tbheight, table, ppkno),
                                areaRows && equals("pkno", ppkno));
                    keys.push_back(ppkno);
                    continue;
                }
                ++added;
                const int pkno = base + added;
                data.insert("tstable", {{"areano", area},
                                        {"pkno", pkno},
                                        {"line_no", lastLine + added},
                                        {"tableno", part.tableno.trimmed()},
                                        {"tbtype", integerOf(mother, "tbtype")},
                                        {"tbcolor", integerOf(mother, "tbcolor")},
                                        {"tbfont", textOf(mother, "tbfont")},
                                        {"usetime", integerOf(mother, "usetime")},
                                        {"tbpamt", part.tbpamt},
                                        {"tbtop", part.tbtop},
                                        {"tbleft", part.tbleft},
                                        {"tbwidth", part.tbwidth},
                                        {"tbheight", part.tbheight},
                                        {"acttop", part.tbtop},
                                        {"actleft", part.tbleft},
                                        {"actwidth", part.tbwidth},
                                        {"actheight", part.tbheight},
                                        {"mpkno", ppkno},
                                        {"mtableno", table},
                                        {"sonmark", 1},
                                        {"appmark", 1},
                                        {"tablebind", 2}});
                keys.push_back(pkno);
            }
            if (added > 0)
                data.update("tsarea", Sql("imaxno = ?", base + added), areaRows);
        });
    } catch (const Error&) {
        msgbox("W通道無法建立,請重新進入");
        return false;
    }
    for (std::size_t index = 0; index < parts->size(); ++index) {
        const SplitPart& part = (*parts)[index];
        const int pkno = keys[index];
        const std::optional<Record> written = data.row("tstable", areaRows && equals("pkno", pkno));
        if (!written)
            continue;
        TableTile& tile = pkno == ppkno ? *this : host_.addTile(pkno);
        tile.drawPart(*written, part, textOf(mother, "tbfont"));
    }
    msgbox("W" + table + "拆桌作業完成!");
    host_.setTimer(true);
    return true;
}

bool TableTile::undoSplit()
{
    OrderData& data = host_.data();
    const Sql areaRows = keyEquals("areano", host_.state().pnowareano.trimmed(), areaKeyWidth);
    const Records rows = data.list("tstable", areaRows && equals("mpkno", ppkno), Sql("tableno DESC"));
    // A part still dining or awaiting checkout keeps the split, and so does the mother table.
    for (const Record& row : rows) {
        const QString condition = textOf(row, "nowcond").trimmed();
        if (condition == u"用餐中" || condition == u"待結帳") {
            msgbox("W桌位" + textOf(row, "tableno").trimmed() + condition + "無法取消拆桌!");
            timerOnAndReset();
            return true;
        }
    }
    try {
        data.transaction([&] {
            for (const Record& row : rows) {
                const Sql key = areaRows && equals("pkno", integerOf(row, "pkno"));
                if (integerOf(row, "pkno") == ppkno) {
                    data.update("tstable",
                                Sql("appmark = 0, tablebind = 0, acttop = 0, actleft = 0, actwidth = 0, "
                                    "actheight = 0, nowcond = '', intime = '', inpeople = 0, tamount = 0"),
                                key);
                } else {
                    data.remove("tstable", key);
                }
            }
        });
    } catch (const Error&) {
        msgbox("W通道無法建立,請重新進入");
        return false;
    }
    for (const Record& row : rows) {
        const int pkno = integerOf(row, "pkno");
        if (pkno != ppkno) {
            if (host_.tile(pkno))
                host_.removeTile(pkno);
            continue;
        }
        if (const std::optional<Record> home = data.row("tstable", areaRows && equals("pkno", pkno)))
            drawHome(*home);
        host_.setTimer(true);
    }
    msgbox("S桌位併桌已取消完成!");
    return true;
}

} // namespace zf::touch

namespace zf::touch {

namespace {

/// `column = value`, on a column that the tile names.
Sql assign(const std::string& column, const Value& value)
{
    return Sql::name(column) + Sql("= ?", value);
}

} // namespace

QString TableTile::inSet(const QString& chinese, const QString& english) const
{
    return host_.parameters().is(param::englishMessages, '!') ? english : chinese;
}

void TableTile::drawSlot(const Record& row, int slot)
{
    const auto column = [slot](std::string_view family) { return slotColumn(family, slot); };
    pbtrem = has(row, column("btrem")) ? textOf(row, column("btrem")) : QString();
    const QString seated = textOf(row, column("ttime")).trimmed();
    const QString state = seated.isEmpty() ? QString() : inSet("用餐中", "Dine In");
    pnowcond = state;
    tbnowcond_->setText(state);
    tbintime_->setText(seated);
    const Decimal amount = numberOf(row, column("tamo"));
    QString diners = QString::number(integerOf(row, column("tmqty"))) + "人";
    if (!amount.isZero())
        diners += "$" + amount.toString(host_.amountDecimals());
    tbinpno_->setText(diners);
    const TableColours& colours = host_.colours();
    const int own = integerOf(row, column("tabcolor"));
    const QColor colour = !seated.isEmpty() ? (pbtrem.trimmed().isEmpty() ? colours.use : colours.comb)
                          : own > 0         ? colourFromSetting(own)
                                            : colours.empty;
    QPalette body = body_->palette();
    body.setColor(QPalette::Window, colour);
    body_->setPalette(body);
    if (seated.isEmpty())
        return;
    // The slots have a bar but no warnings.
    if (std::optional<TimeShare> share =
            timeShare(seated, integerOf(row, "usetime"), host_.now(), host_.parameters())) {
        share->firstWarning = share->secondWarning = false;
        showTime(share);
    }
}

bool TableTile::openSlotForOrdering()
{
    TableMapState& state = host_.state();
    OrderData& data = host_.data();
    state.poldpkno = 0;
    const QString own = pnowtableno.trimmed();
    const bool merged = !pbtrem.trimmed().isEmpty();
    const QString area = merged ? pbtrem.trimmed().left(1) : state.pnowareano.trimmed();
    const Sql areaRow = keyEquals("areano", area, areaKeyWidth);
    int slot = ppkno;
    if (merged) {
        slot = 0;
        if (const std::optional<Record> row = data.row("tstable", areaRow)) {
            for (int each = 1; each <= 25 && slot == 0; ++each)
                if (textOf(*row, slotColumn("tabno", each)).trimmed() == own)
                    slot = each;
        }
        // A table that its main table's area does not hold cannot be opened.
        if (slot == 0) {
            host_.setTimer(true);
            return true;
        }
    }
    if (data.remote() && !host_.parameters().is(param::tableSkipsLock, '!')) {
        const QString identity = host_.computerName();
        const QString station =
            (host_.remoteDesktop() ? identity.section(u'#', 1) : identity.section(u'#', 0, 0)).trimmed();
        const std::optional<Record> row = data.row("tstable", areaRow);
        const QString holder = row ? textOf(*row, slotColumn("opuser", slot)).trimmed() : QString();
        if (!holder.isEmpty() && holder != station) {
            msgbox("S 目前此桌" + holder + "已在點餐中");
            host_.setTimer(true);
            return true;
        }
        if (row) {
            // Taken only while free or this station's, so that two stations cannot both hold it.
            const Sql lock = Sql::name(slotColumn("opuser", slot));
            const Sql takeable = Sql("coalesce(rtrim(") + lock + Sql("), '') IN ('', ?)", station);
            int changed = 0;
            if (!write(assign(slotColumn("opuser", slot), station), areaRow && takeable, &changed)) {
                host_.setTimer(true);
                return true;
            }
            if (changed == 0) {
                const std::optional<Record> now = data.row("tstable", areaRow);
                msgbox("S 目前此桌" + (now ? textOf(*now, slotColumn("opuser", slot)).trimmed() : QString()) +
                       "已在點餐中");
                host_.setTimer(true);
                return true;
            }
        }
    }
    const bool forMain = merged && pbtrem.trimmed() != own;
    host_.openOrdering({forMain ? pbtrem.trimmed() : own, host_.now().time().toString("hh:mm"),
                        forMain ? pbtrem.trimmed().left(1) : state.pnowareano.trimmed(), host_.currentUser(),
                        state.paddmode});
    state.paddmode = false;
    if (const std::optional<Record> row = data.row("tstable", areaRow))
        drawSlot(*row, slot);
    host_.setTimer(true);
    return true;
}

bool TableTile::changeSlot()
{
    TableMapState& state = host_.state();
    OrderData& data = host_.data();
    const QString condition = pnowcond.trimmed();
    const QString table = pnowtableno.trimmed();
    if (state.poldpkno == 0) {
        if (!condition.isEmpty() && condition != inSet("用餐中", "Dine In")) {
            msgbox(inSet("W本桌", "WThe table") + condition + inSet(",無法執行換桌作業!", ",can not change table!"));
        } else {
            const std::optional<Record> order = data.row("toutp", keyEquals("deskno", table, tableKeyWidth));
            const QString tradeno = order ? textOf(*order, "tradeno").trimmed() : QString();
            if (!tradeno.isEmpty()) {
                state.poldpkno = ppkno;
                state.poldtradeno = tradeno;
                state.poldtableno = table;
                setFrame(Frame::Blue);
                return true;
            }
            msgbox(inSet("W本桌無點餐資料,不須執行換桌作業!",
                         "WThis table without order item,not required to perform change table!"));
        }
        timerOnAndReset();
        return true;
    }
    if (!condition.isEmpty()) {
        msgbox(inSet("W本桌不是空桌,無法執行換桌作業,請重新點選",
                     "WThis table not empty table,can not perform,please choice another"));
        timerOnAndReset();
        return true;
    }
    if (confirm(inSet("Y確定換桌至", "YChange table to ") + table + "?")) {
        const bool counts = data.remote() && host_.editionCode() == u"PEROVANC";
        const Sql sourceArea = keyEquals("areano", state.poldtableno.left(1), areaKeyWidth);
        const Sql targetArea = keyEquals("areano", table.left(1), areaKeyWidth);
        bool reading = false;
        try {
            // The order and both slots move together or not at all.
            data.transaction([&] {
                data.update("toutp", Sql("deskno = ?", table), keyEquals("tradeno", state.poldtradeno, 20));
                reading = true;
                const std::optional<Record> source = data.row("tstable", sourceArea);
                reading = false;
                const int from = state.poldpkno;
                QString seated;
                int diners = 0;
                Decimal amount;
                int served = 0;
                if (source) {
                    seated = textOf(*source, slotColumn("ttime", from));
                    diners = integerOf(*source, slotColumn("tmqty", from));
                    amount = numberOf(*source, slotColumn("tamo", from));
                    served = counts ? integerOf(*source, slotColumn("serqty", from)) : 0;
                    Sql cleared = assign(slotColumn("ttime", from), QString()) + Sql(",") +
                                  assign(slotColumn("tmqty", from), 0) + Sql(",") + assign(slotColumn("tamo", from), 0);
                    if (counts)
                        cleared = cleared + Sql(",") + assign(slotColumn("serqty", from), 0);
                    data.update("tstable", cleared, sourceArea);
                }
                reading = true;
                const std::optional<Record> target = data.row("tstable", targetArea);
                reading = false;
                if (target) {
                    Sql moved = assign(slotColumn("ttime", ppkno), seated) + Sql(",") +
                                assign(slotColumn("tmqty", ppkno), diners) + Sql(",") +
                                assign(slotColumn("tamo", ppkno), amount);
                    if (counts)
                        moved = moved + Sql(",") + assign(slotColumn("serqty", ppkno), served);
                    data.update("tstable", moved, targetArea);
                }
            });
        } catch (const Error&) {
            msgbox(reading ? channelFailure : QStringLiteral("W通道無法建立,請重新進入"));
            return false;
        }
        msgbox(inSet("S換桌完成!", "SIn other tables to complete!"));
        TableTile* source = host_.tile(state.poldpkno);
        if (source && state.poldtableno.left(1) == table.left(1)) {
            source->setFrame(Frame::None);
            source->barShare_ = {};
            source->placeBar();
            source->pnowcond.clear();
        }
    }
    state.poldpkno = 0;
    state.poldtableno.clear();
    state.poldtradeno.clear();
    timerOnAndReset();
    return true;
}

} // namespace zf::touch
