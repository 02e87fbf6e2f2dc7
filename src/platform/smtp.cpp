#include "platform/smtp.h"

#include "core/clock.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <memory>

namespace zf {
namespace {

constexpr int submissionPort = 465;
constexpr long patienceSeconds = 30;
static_assert(smtpTimedOut == CURLE_OPERATION_TIMEDOUT);
static_assert(smtpStopped == CURLE_ABORTED_BY_CALLBACK);

using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

List listOf(const QStringList& lines)
{
    curl_slist* list = nullptr;
    for (const QString& line : lines)
        list = curl_slist_append(list, qUtf8Printable(line));
    return {list, curl_slist_free_all};
}

/// A line break would let a value write headers or commands of its own.
void refuseLineBreaks(const QStringList& values)
{
    if (values.join(QString()).contains(QRegularExpression("[\\r\\n\\x00]")))
        throw SmtpError(CURLE_BAD_FUNCTION_ARGUMENT, "郵件的地址、主旨與附件名稱不可含有換行");
}

/// As RFC 2047 writes what is not plain ASCII, in words short enough for any server.
QString encodedWords(const QString& text, const QString& between = "\r\n ")
{
    if (!text.contains(QRegularExpression("[^ -~]")))
        return text;
    QStringList words;
    for (const auto& piece : QRegularExpression(".{1,11}").globalMatch(text))
        words << "=?UTF-8?B?" + piece.captured().toUtf8().toBase64() + "?=";
    return words.join(between);
}

struct Mailboxes {
    QStringList envelope;
    QStringList shown;
};

Mailboxes mailboxesIn(const QString& text)
{
    static const QRegularExpression form(R"(^(?|([^<>]*)<([^<>\s@]+@[^<>\s@]+)>|()([^<>\s@]+@[^<>\s@]+))$)");
    Mailboxes boxes;
    for (const QString& entry : text.trimmed().split(QRegularExpression("\\s*[,;]\\s*"), Qt::SkipEmptyParts)) {
        const auto match = form.match(entry);
        if (!match.hasMatch())
            throw SmtpError(CURLE_BAD_FUNCTION_ARGUMENT, "郵件地址不正確 " + entry);
        boxes.envelope << u'<' + match.captured(2) + u'>';
        boxes.shown << (encodedWords(match.captured(1).trimmed()) + u' ' + boxes.envelope.last()).trimmed();
    }
    return boxes;
}

Mime contentOf(CURL* curl, const OutgoingMail& mail)
{
    Mime mime(curl_mime_init(curl), curl_mime_free);
    curl_mimepart* body = curl_mime_addpart(mime.get());
    const QByteArray text = mail.body.toUtf8();
    curl_mime_data(body, text.constData(), text.size());
    curl_mime_type(body, mail.html ? "text/html; charset=unicode-1-1-utf-8" : "text/plain; charset=unicode-1-1-utf-8");
    curl_mime_encoder(body, "base64");

    for (const QString& path : mail.attachments) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        if (const CURLcode result = curl_mime_filedata(part, QFile::encodeName(path).constData()))
            throw SmtpError(result, "無法讀取附件 " + path);
        curl_mime_filename(part, qUtf8Printable(encodedWords(QFileInfo(path).fileName(), " ")));
        curl_mime_encoder(part, "base64");
    }
    return mime;
}

/// The server's last refusal, in its own words, which tell a wrong password from a full mailbox; it comes to libcurl's
/// log of what the server says.
class Refusal {
public:
    explicit Refusal(CURL* curl)
    {
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &Refusal::heard);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    }

    const QString& text() const { return text_; }

private:
    static int heard(CURL*, curl_infotype kind, char* data, size_t size, void* refusal)
    {
        if (kind != CURLINFO_HEADER_IN)
            return 0;
        for (const QByteArray& line : QByteArray(data, qsizetype(size)).split('\n')) {
            if (line.startsWith('4') || line.startsWith('5'))
                static_cast<Refusal*>(refusal)->text_ = QString::fromUtf8(line.trimmed());
        }
        return 0;
    }

    QString text_;
};

void aimAt(CURL* curl, const SmtpAccount& account)
{
    QUrl url("smtps://" + account.server.trimmed());
    if (url.host().isEmpty())
        throw SmtpError(CURLE_URL_MALFORMAT, "外寄郵件伺服器不正確 " + account.server);
    url.setPort(url.port(submissionPort));
    curl_easy_setopt(curl, CURLOPT_URL, url.toEncoded().constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, qUtf8Printable(account.user));
    curl_easy_setopt(curl, CURLOPT_PASSWORD, qUtf8Printable(account.password));
    // Mail goes on threads beside the windows, where a timeout's signal could reach any of them.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, patienceSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, patienceSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, patienceSeconds);
    if (const QByteArray authorities = qgetenv("SSL_CERT_FILE"); !authorities.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, authorities.constData());
}

/// libcurl asks between its reads and writes, waiting for the server too, whether to go on.
int goesOn(void* given, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent)
{
    const auto& limits = *static_cast<const SmtpLimits*>(given);
    if (sent > 0 && limits.contentGoes)
        *limits.contentGoes = true;
    return limits.stop.stop_requested() ? 1 : 0;
}

void limit(CURL* curl, const SmtpLimits& limits)
{
    using namespace std::chrono;
    if (limits.stop.stop_requested())
        throw SmtpError(CURLE_ABORTED_BY_CALLBACK, curl_easy_strerror(CURLE_ABORTED_BY_CALLBACK));
    if (limits.stop.stop_possible() || limits.contentGoes) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &goesOn);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &limits);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    if (limits.until == steady_clock::time_point::max())
        return;
    const auto left = ceil<milliseconds>(limits.until - steady_clock::now()).count();
    // libcurl takes none as no limit.
    if (left <= 0)
        throw SmtpError(CURLE_OPERATION_TIMEDOUT, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(left));
}

/// Whether the message's content had begun to go, the server's refusal of it not heard.
bool mayHaveGone(CURL* curl)
{
    curl_off_t sent = 0;
    long answer = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer);
    return sent > 0 && answer < 400;
}

} // namespace

void sendBySmtp(const SmtpAccount& account, const OutgoingMail& mail, const SmtpLimits& limits)
{
    refuseLineBreaks(QStringList{mail.from, mail.to, mail.blindCopy, mail.subject} + mail.attachments);
    const Mailboxes from = mailboxesIn(mail.from);
    const Mailboxes to = mailboxesIn(mail.to);
    if (from.envelope.size() != 1 || to.envelope.isEmpty())
        throw SmtpError(CURLE_BAD_FUNCTION_ARGUMENT, "須有一位寄件者及至少一位收件者");

    // Once for every thread that sends, before the first.
    static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (ready != CURLE_OK)
        throw SmtpError(ready, curl_easy_strerror(ready));
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    aimAt(curl, account);
    limit(curl, limits);
    const List recipients = listOf(to.envelope + mailboxesIn(mail.blindCopy).envelope);
    const List headers = listOf({
        "Date: " + clock::now().toString(Qt::RFC2822Date),
        "Message-ID: <" + QUuid::createUuid().toString(QUuid::Id128) + u'@' + from.envelope[0].section(u'@', 1),
        "From: " + from.shown[0],
        "To: " + to.shown.join(",\r\n "),
        "Subject: " + encodedWords(mail.subject),
    });
    const Mime content = contentOf(curl, mail);
    char reason[CURL_ERROR_SIZE] = "";
    const Refusal refusal(curl);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, qUtf8Printable(from.envelope[0]));
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, content.get());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    if (result == CURLE_OK)
        return;
    SmtpError failure(result, !refusal.text().isEmpty() ? refusal.text()
                              : *reason                 ? reason
                                                        : curl_easy_strerror(result));
    failure.mayHaveGone = mayHaveGone(curl);
    throw failure;
}

} // namespace zf
