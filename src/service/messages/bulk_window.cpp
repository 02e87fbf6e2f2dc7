#include "core/big5.h"
#include "core/error.h"
#include "framework/controls/range.h"
#include "framework/window.h"
#include "master/lookups.h"
#include "master/parties/party.h"
#include "platform/paths.h"
#include "service/messages/mail.h"
#include "service/messages/text_messages.h"
#include "service/windows.h"

namespace zf {
namespace {

constexpr IntegerField sendmark{"sendmark", type::integer()};

/// Customers or suppliers.
struct BulkParties {
    const Party& (*party)();
    Lookup lookup;
    /// Customers can be narrowed to a representative's.
    bool byRepresentative;
};

/// Text messages or mail.
struct BulkChannel {
    QString caption;
    TextField contact;
    QString contactHeader;
    QString markHeader;
    QString sendCaption;
    bool hasSubject;
    QString done;
};

struct Bulk {
    BulkParties parties;
    BulkChannel channel;
};

/// One mail to many addresses.
struct MailRun {
    QStringList addresses;
    QString subject;
    QString body;
    /// One deadline for the whole run, a mail's patience for each address; each mail has what is left of it.
    std::chrono::steady_clock::time_point ends;
};

/// One text or mail to many parties: they are found by the filters, ticked in the grid and sent one after another.
class BulkWindow : public Window {
public:
    BulkWindow(const Opening& opening, const Bulk& bulk)
        : Window(opening, {.caption = bulk.parties.party().word + "整批" + bulk.channel.caption}), bulk_(bulk),
          rows_(Shape(party().table).with({sendmark}))
    {
        range_.startingWithAllOf(party().code);
        const BulkChannel& channel = bulk.channel;
        list_.column(party().word + "代號", party().code)
            .lookUp(bulk.parties.lookup)
            .onEntered([this] { codeEntered_ = rows_.empty() ? QString() : rows_[party().code]; })
            .onLeft([this] { copyParty(); });
        list_.column(party().word + "名稱", party().name).readOnly().width(24);
        list_.column("電話", ctm::tel1).readOnly();
        list_.column("傳真", ctm::fax1).readOnly();
        list_.column("公司地址", ctm::addressc).readOnly().width(30);
        list_.column(channel.contactHeader, channel.contact).width(channel.hasSubject ? 24 : 14);
        list_.checkColumn(channel.markHeader, sendmark);
        list_.addTool("selectall", "ok", "全選/全不選", [this] { tickAll(); });
        for (const char* tool : {"scmdbtn1", "scmdbtn3"})
            findControl("xbrowse1." + QString(tool))->withdraw();
        representative_.visible(bulk.parties.byRepresentative);

        Button& quit = button("quitbtn", "結束作業", [this] { finish(); }).cancels();
        quit_ = &quit;
        std::vector<Pieces> filters{{range_}};
        if (bulk.parties.byRepresentative)
            filters.push_back({Row{representative_, Hint{"(空白表全部)"}, Stretch{}}});
        filters.push_back({Row{areaCode_, address_, Hint{"(空白表全部)"}}});
        setBody(Column{Group{Form(filters)}, Stretch{list_},
                       Group{Form(1, {subject_.visible(channel.hasSubject), text_})},
                       Row{button("scmdbtn4", "查詢資料", [this] { query(); }), Stretch{},
                           button("scmdbtn5", channel.sendCaption, [this] { send(); }), quit}});
    }

private:
    const Party& party() const { return bulk_.parties.party(); }

    void query()
    {
        const Table& table = party().table;
        Sql condition = range_.covers(party().code);
        if (bulk_.parties.byRepresentative && !isBlank(representative_.text()))
            condition = condition && (table[ctm::salesno] == representative_.text());
        if (!isBlank(areaCode_.text()))
            condition = condition && (table[ctm::areano] == areaCode_.text());
        if (!address_.text().trimmed().isEmpty())
            condition = condition && contains(table[ctm::addressc], address_.text().trimmed());
        rows_.clear();
        for (const Record& found :
             db().select(party().table, condition, listOf({party().code, rowIdOf(party().table)})))
            rows_.append(found).set(sendmark, 0);
        rows_.moveTo(0);
        if (rows_.empty()) {
            msgbox("W無此期間資料");
            quit_->focus();
        }
    }

    void copyParty()
    {
        Record& row = rows_.current();
        // The grid's own buttons bring the focus back to the code; passing through it keeps what was edited.
        if (isBlank(row[party().code]) || row[party().code] == codeEntered_)
            return;
        const Record found = db().find(party().code, row[party().code]);
        if (!found.isStored())
            return;
        const std::initializer_list<Field> copied{party().name, ctm::tel1, ctm::fax1, ctm::addressc,
                                                  bulk_.channel.contact};
        for (const Field& field : copied)
            row.set(field, found.value(field));
    }

    void tickAll()
    {
        if (rows_.empty())
            return;
        rows_.setAll(sendmark, rows_[0][sendmark] == 1 ? 0 : 1);
    }

    void send()
    {
        const TextField contact = bulk_.channel.contact;
        rows_.removeIf([&](const Record& row) {
            return isBlank(row[party().code]) || isBlank(row[contact]) || row[sendmark] == 0;
        });
        rows_.moveTo(0);
        if (rows_.empty())
            return void(msgbox("W傳送資料未建立!"));
        if (!bulk_.channel.hasSubject)
            return sendTexts();
        sendMails();
    }

    /// Each row that failed has been told already; the run is done only when something went.
    void sayDone(int went)
    {
        clearNotice();
        if (went == 0)
            return;
        const QString folder = workingFolder();
        msgbox(bulk_.channel.done + folder.mid(folder.indexOf(u':') + 1));
    }

    void sendTexts()
    {
        const QString text = text_.text().trimmed();
        if (text.isEmpty())
            return void(msgbox("S 簡訊內容未輸入"));
        if (const QString refusal = textRefusal(text); !refusal.isEmpty())
            return void(msgbox(refusal));
        if (!gatewaySends())
            return void(msgbox("S 所選的簡訊服務商無法傳送,簡訊未傳送"));
        if (std::exchange(sending_, true))
            return;
        QStringList mobiles;
        for (const Record& row : rows_)
            mobiles << row[ctm::mobtel];
        sendText(mobiles, 0, text, 0);
    }

    /// One after another, each answer coming as a step of the window.
    void sendText(const QStringList& mobiles, qsizetype index, const QString& text, int went)
    {
        if (index == mobiles.size()) {
            sending_ = false;
            return sayDone(went);
        }
        const QString mobile = mobiles[index];
        sendTextMessage(*this, mobile, text, [=, this](bool sent) {
            if (!sent)
                msgbox("S " + mobile.trimmed() + "傳送有誤,請檢查!");
            sendText(mobiles, index + 1, text, went + sent);
        });
    }

    void sendMails()
    {
        MailRun run{.subject = subject_.text(), .body = inMailLines(text_.text())};
        for (const Record& row : rows_)
            run.addresses << row[ctm::email];
        run.ends = mailRunEnd(run.addresses.size());
        sendMailTo(run, 0, 0);
    }

    /// One after another, each beside the window, all within the run's deadline.
    void sendMailTo(const MailRun& run, qsizetype index, int went)
    {
        const qsizetype total = run.addresses.size();
        if (index == total)
            return sayDone(went);
        // Once the run's time is up, the rows left are not tried; the user learns which they are.
        if (mailRunLeft(run.ends) <= std::chrono::milliseconds()) {
            clearNotice();
            QStringList untried;
            for (const QString& address : run.addresses.mid(index))
                untried << address.trimmed();
            msgbox(QString("S整批郵件的時限已到,下列 %1 筆未寄出:\n").arg(untried.size()) + untried.join(u'\n'));
            return sayDone(went);
        }
        const QString address = run.addresses[index];
        // The server's own words tell a wrong password from a wrong address.
        const auto failed = [address](const QString& reason) {
            return address.trimmed() + "傳送有誤,請檢查!\n" + reason;
        };
        msgbox(QString("C傳送郵件中,共%1筆/目前第%2筆").arg(total, 5).arg(index + 1, 5));
        sendMail(
            *this, {.recipient = address, .subject = run.subject, .body = run.body}, MailWindow::Never,
            {.deadline = mailRunLeft(run.ends), .late = failed(mailServerSilent)},
            [=, this](const MailOutcome& failure) {
                if (failure)
                    msgbox("S " + (failure->mayHaveGone ? failure->reason : failed(failure->reason)));
                // One that may have gone counts as gone: sent again, it would go twice.
                sendMailTo(run, index + 1, went + (!failure || failure->mayHaveGone));
            },
            [=, this](bool mayHaveGone) {
                // Esc ends the run there. The deadline gives a mail up only once the run's time is up, and
                // then the rows left are named.
                if (mailRunLeft(run.ends) <= std::chrono::milliseconds())
                    sendMailTo(run, index + 1, went + mayHaveGone);
            });
    }

    const Bulk& bulk_;
    bool sending_ = false;
    QString codeEntered_;
    Cursor rows_;
    Range& range_ = add<Range>("pchoice_w1", party().word + "代號 從", bulk_.parties.lookup);
    Input& representative_ =
        combo("combo1", "業務代號", {sales::salesno.type}, Choices::ofTable(sales::salesno, sales::salesname));
    Input& areaCode_ = input("getkey1", "郵遞區號", {type::text(10)});
    Input& address_ = input("getkey2", "地        址 從", {type::text(60)});
    Input& subject_ = input("getkey3", "主旨", {type::text(150)}).phrases();
    Input& text_ = memo("editbox1", "發送內容", {type::memo}, 4).phrases();
    Grid& list_ = grid("xbrowse1", rows_).rows(12);
    Button* quit_ = nullptr;
};

const BulkParties bulkCustomers{&customers, lookups::customer, true};
const BulkParties bulkSuppliers{&suppliers, lookups::supplier, false};
const BulkChannel customerTexts{"簡訊發送", ctm::mobtel, "行動電話", "發送", "發送簡訊", false, "S簡訊傳送完成!"};
const BulkChannel supplierTexts{"簡訊發送", ctm::mobtel, "行動電話", "通知", "發送簡訊", false, "S簡訊傳送完成!"};
const BulkChannel mails{"郵件發送", ctm::email, "E-MAIL", "通知", "E-Mail", true, "S通知郵件傳送完成!"};

} // namespace

void service::registerBulkWindows()
{
    registerDescribed<BulkWindow>("smsgctm", Bulk{bulkCustomers, customerTexts});
    registerDescribed<BulkWindow>("smsgsup", Bulk{bulkSuppliers, supplierTexts});
    registerDescribed<BulkWindow>("mailctm", Bulk{bulkCustomers, mails});
    registerDescribed<BulkWindow>("mailsup", Bulk{bulkSuppliers, mails});
}

} // namespace zf
