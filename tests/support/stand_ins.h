#pragma once

#include "core/error.h"
#include "framework/window.h"
#include "platform/caller_id_box.h"
#include "platform/desktop.h"
#include "platform/dial_host.h"
#include "platform/invoice_printer_library.h"
#include "platform/keyboard.h"
#include "platform/mail_client.h"
#include "platform/page_printers.h"
#include "platform/raw_printing.h"
#include "platform/serial_ports.h"

#include <QBuffer>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <stop_token>
#include <utility>
#include <vector>

namespace zf::test {

/// Takes the place of the real thing for as long as it lives: declare one in the test or in its fixture.
template <class Interface>
class StandIn : public Interface {
public:
    StandIn() : previous_(std::exchange(standInFor<Interface>, this)) {}
    ~StandIn() override { standInFor<Interface> = previous_; }

    /// While set, every call fails. A call may come from a job beside a window.
    std::atomic<bool> broken = false;

protected:
    void failIfBroken() const
    {
        if (broken)
            throw Error("broken by the test");
    }

    template <class List, class Call>
    void record(List& calls, const Call& call) const
    {
        failIfBroken();
        calls.push_back(call);
    }

private:
    Interface* previous_;
};

/// What a test of a window that waits for a hanging stand-in sees of the hang.
class DeviceHang {
public:
    /// Whether a call hangs in it now whose job has not been given up, and which it has not let go by itself.
    virtual bool holdsACall() const = 0;

protected:
    ~DeviceHang() = default;
};

/// A device call that hangs, as a device that stops answering, until the test releases it or ten seconds have passed.
/// Meanwhile the window driver does not wait for the job that made the call; once that job is given up the call no
/// longer counts, so that the driver waits for the window's next job again.
class Hang : public DeviceHang {
public:
    enum class Held { AtOnce, Later };

    /// Later: only once hold() is called.
    explicit Hang(Held held = Held::AtOnce) : held_(held == Held::AtOnce) {}
    /// The jobs that it held end before the stand-in that holds it.
    ~Hang()
    {
        release();
        waitForWorkBeside();
    }

    /// On the job's thread.
    void wait() const
    {
        // Taken before the lock, which a job given up meanwhile takes to uncount its call.
        const std::stop_token givenUp = stopOfJobHere();
        std::unique_lock lock(mutex_);
        if (!held_)
            return;
        const int round = round_;
        ++inside_;
        ++waiting_;
        ++hanging;
        bool counted = true;
        // Released, the call was taken off the count at once; else its job was given up, or it ran out of time.
        const auto uncount = [this, round, &counted] {
            if (round_ == round && std::exchange(counted, false)) {
                --waiting_;
                --hanging;
            }
        };
        lock.unlock();
        {
            const std::stop_callback onGivingUp(givenUp, [this, &uncount] {
                const std::scoped_lock locked(mutex_);
                uncount();
            });
            lock.lock();
            released_.wait_for(lock, std::chrono::seconds(10), [this, round] { return round_ != round; });
            uncount();
            --inside_;
            lock.unlock();
        }
    }
    /// Every call that hangs now goes on, and so does every later call until held() again.
    void release()
    {
        {
            const std::scoped_lock lock(mutex_);
            if (!std::exchange(held_, false))
                return;
            ++round_;
            // Off the count before the threads wake: the driver must wait for what the calls now answer.
            hanging -= std::exchange(waiting_, 0);
        }
        released_.notify_all();
    }
    /// From now on calls hang again, as a device that stops answering once more.
    void hold()
    {
        const std::scoped_lock lock(mutex_);
        held_ = true;
    }

    bool holdsACall() const override
    {
        const std::scoped_lock lock(mutex_);
        return waiting_ > 0;
    }
    /// The calls in it now, given up or not: it has let none of them go.
    int callsInside() const
    {
        const std::scoped_lock lock(mutex_);
        return inside_;
    }

    /// The calls that hang now.
    static inline std::atomic<int> hanging = 0;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable released_;
    mutable int inside_ = 0;
    /// Those of them that count: not given up, nor let go.
    mutable int waiting_ = 0;
    bool held_;
    /// Each release ends a round: the calls of that round go on, and none of them counts any more.
    int round_ = 0;
};

struct RecordingDesktop : StandIn<Desktop> {
    void openDocument(const QString& path) override { record(documents, path); }
    void openWebAddress(const QString& address) override { record(addresses, address); }
    void startProgram(const QString& program, const QStringList& arguments) override
    {
        record(programs, QStringList(program) + arguments);
    }

    QStringList documents;
    QStringList addresses;
    /// Each with its arguments behind it.
    std::vector<QStringList> programs;
};

struct RecordingMailClient : StandIn<MailClient> {
    Outcome compose(const MailDraft& draft) override
    {
        record(drafts, draft);
        return outcome;
    }

    std::vector<MailDraft> drafts;
    Outcome outcome = Outcome::HandedOver;
};

struct RecordingKeyboard : StandIn<Keyboard> {
    void activate(Layout layout) override { record(layouts, layout); }

    std::vector<Layout> layouts;
};

/// Each opening of a port is a session that keeps what was written; reads take the scripted answers in turn. A port
/// that is open already refuses another opening, as the system's do. Jobs beside windows open and write it, a job given
/// up even while the next one does, so what they share passes a lock.
struct RecordingSerialPorts : StandIn<SerialPorts> {
    struct Session {
        int port = 0;
        Handshake handshake = Handshake::None;
        QByteArray written;
        bool closed = false;
    };

    std::unique_ptr<SerialConnection> open(int port, Handshake handshake) override
    {
        const std::scoped_lock locked(lock_);
        if (dead.contains(port))
            throw Error("序列埠 COM" + QString::number(port) + " 無法開啟");
        if (std::ranges::any_of(sessions, [port](const Session& s) { return s.port == port && !s.closed; }))
            throw Error("序列埠 COM" + QString::number(port) + " 無法開啟:使用中");
        record(sessions, Session{port, handshake});
        return std::make_unique<Connection>(*this, sessions.size() - 1);
    }

    /// What was written to the port since the last take, over all its sessions.
    QByteArray take(int port)
    {
        const std::scoped_lock locked(lock_);
        QByteArray written;
        for (Session& session : sessions) {
            if (session.port == port)
                written += std::exchange(session.written, {});
        }
        return written;
    }

    std::vector<Session> sessionsOn(int port) const
    {
        const std::scoped_lock locked(lock_);
        std::vector<Session> on;
        std::ranges::copy_if(sessions, std::back_inserter(on), [port](const Session& s) { return s.port == port; });
        return on;
    }

    std::vector<Session> sessions;
    std::deque<QByteArray> answers;
    /// Ports that cannot be opened and take no bytes, as when nothing is plugged in.
    std::set<int> dead;
    /// A write that holds these bytes fails, and so does every later one, as when the paper jams; ports still open
    /// and close.
    QByteArray jamsOn;
    bool jammed = false;
    /// The write that jams sends this many of its bytes first, as a printer that jams in the middle of a form; none, as
    /// one that refuses it whole.
    qsizetype jamsAfter = 0;
    /// A write that holds these bytes hangs until `hang` is released, as when the printer stops answering, and then
    /// fails; or, while `answersLate`, goes through, as a printer that answers at last.
    QByteArray hangsOn;
    std::atomic<bool> answersLate = false;
    /// The close of this port hangs until `hang` is released, as a printer that stops answering once its last form is
    /// cut.
    std::atomic<int> closeHangsOn = 0;

private:
    /// Before `hang`, which waits for the jobs that still write as it goes.
    mutable std::mutex lock_;

public:
    Hang hang;

private:
    class Connection : public SerialConnection {
    public:
        Connection(RecordingSerialPorts& ports, size_t session) : ports_(ports), session_(session) {}
        ~Connection() override
        {
            if (port() == ports_.closeHangsOn)
                ports_.hang.wait();
            const std::scoped_lock locked(ports_.lock_);
            ports_.sessions[session_].closed = true;
        }
        void write(const QByteArray& bytes) override
        {
            ports_.failIfBroken();
            std::unique_lock locked(ports_.lock_);
            const bool jamsHere = !ports_.jammed && !ports_.jamsOn.isEmpty() && bytes.contains(ports_.jamsOn);
            ports_.jammed = ports_.jammed || jamsHere;
            const bool hangs = !ports_.hangsOn.isEmpty() && bytes.contains(ports_.hangsOn);
            if (hangs) {
                locked.unlock();
                ports_.hang.wait();
                locked.lock();
            }
            Session& session = ports_.sessions[session_];
            if (ports_.dead.contains(session.port) || ports_.jammed || (hangs && !ports_.answersLate)) {
                const qsizetype sent = jamsHere ? std::min(ports_.jamsAfter, bytes.size()) : 0;
                session.written += bytes.left(sent);
                throw WriteFailure("序列埠 COM" + QString::number(session.port) + " 無法寫入", sent);
            }
            session.written += bytes;
        }
        QByteArray readWaiting(std::chrono::milliseconds) override
        {
            ports_.failIfBroken();
            const std::scoped_lock locked(ports_.lock_);
            if (ports_.answers.empty())
                return {};
            QByteArray answer = ports_.answers.front();
            ports_.answers.pop_front();
            return answer;
        }

    private:
        int port() const
        {
            const std::scoped_lock locked(ports_.lock_);
            return ports_.sessions[session_].port;
        }

        RecordingSerialPorts& ports_;
        size_t session_;
    };
};

struct RecordingRawPrinting : StandIn<RawPrinting> {
    struct Job {
        QString device;
        QByteArray bytes;
        bool operator==(const Job&) const = default;
    };

    void toPrinter(const QString& printer, const QByteArray& bytes) override
    {
        record(printerJobs, Job{printer, bytes});
    }
    /// Each write is a job of its own. While `opensHang`, the port opens only once `hang` is released, as a printer
    /// that does not answer.
    std::unique_ptr<ParallelConnection> openParallelPort(const QString& port) override
    {
        failIfBroken();
        if (opensHang)
            hang.wait();
        return std::make_unique<Port>(*this, port);
    }

    std::vector<Job> printerJobs;
    /// A write cut off keeps what it sent.
    std::vector<Job> parallelPortJobs;
    std::atomic<bool> opensHang = false;
    Hang hang;
    /// A write to a parallel port that holds these bytes sends its first `jamsAfter` and fails, as a printer whose
    /// paper jams in the middle of a form.
    QByteArray jamsOn;
    qsizetype jamsAfter = 0;

private:
    class Port : public ParallelConnection {
    public:
        Port(RecordingRawPrinting& printing, QString port) : printing_(printing), port_(std::move(port)) {}
        void write(const QByteArray& bytes) override
        {
            if (printing_.jamsOn.isEmpty() || !bytes.contains(printing_.jamsOn))
                return printing_.record(printing_.parallelPortJobs, Job{port_, bytes});
            const qsizetype sent = std::min(printing_.jamsAfter, bytes.size());
            if (sent > 0)
                printing_.record(printing_.parallelPortJobs, Job{port_, bytes.left(sent)});
            throw WriteFailure("無法寫入平行埠 " + port_.toUpper(), sent);
        }

    private:
        RecordingRawPrinting& printing_;
        QString port_;
    };
};

/// Each job's printer and how many pages were painted on it, on paper that is thrown away.
struct RecordingPagePrinters : StandIn<PagePrinters> {
    struct Job {
        PrinterChoice printer;
        int pages = 0;
    };

    void print(const PrinterChoice& printer, const std::function<bool(QPagedPaintDevice&)>& paint) override
    {
        failIfBroken();
        if (holds(findingHangsOn, printer))
            hang.wait();
        if (missing.contains(printer.name))
            throw Error("找不到印表機 " + printer.name);
        QBuffer paper;
        paper.open(QIODevice::WriteOnly);
        Sheets sheets(&paper);
        const bool painted = paint(sheets);
        if (holds(hangsOn, printer)) {
            hang.wait();
            throw Error("無法列印到 " + printer.shownName());
        }
        if (!painted || holds(refusesAtEnd, printer))
            throw Error("無法列印到 " + printer.shownName());
        record(jobs, Job{printer, sheets.count});
    }

    std::vector<Job> jobs;
    /// Printers that this computer has not.
    QSet<QString> missing;
    /// A job whose printer or title holds this hangs once the printer has its pages, until `hang` is released, and
    /// then fails.
    QString hangsOn;
    /// A job whose printer or title holds this hangs while its printer is looked for, before it has a page, as on a
    /// print server gone away, until `hang` is released; then it goes on.
    QString findingHangsOn;
    /// A job whose printer or title holds this has its pages painted and is then refused, as by a spooler at the end
    /// of the job.
    QString refusesAtEnd;
    Hang hang;

private:
    static bool holds(const QString& words, const PrinterChoice& printer)
    {
        return !words.isEmpty() && (printer.name.contains(words) || printer.title.contains(words));
    }

    struct Sheets : QPdfWriter {
        using QPdfWriter::QPdfWriter;
        bool newPage() override
        {
            ++count;
            return QPdfWriter::newPage();
        }
        /// The first needs no new page.
        int count = 1;
    };
};

/// The calls as "WPOpenPort 3 9600,N,8,1"; a row's bytes stay apart, in `rows`.
struct RecordingInvoicePrinterLibrary : StandIn<InvoicePrinterLibrary> {
    void openPort(int port, const QString& lineSettings) override
    {
        record(calls, "WPOpenPort " + QString::number(port) + " " + lineSettings);
    }
    void printRow(int port, const QByteArray& row) override
    {
        jammed = jammed || (!jamsOn.isEmpty() && row.contains(jamsOn));
        if (!hangsOn.isEmpty() && row.contains(hangsOn)) {
            hang.wait();
            throw Error("發票機卡紙");
        }
        failIfJammed();
        record(calls, "P20Prn " + QString::number(port) + " 0 1");
        rows.push_back(row);
    }
    void endForm(int port) override
    {
        failIfJammed();
        record(calls, "P20CutFom " + QString::number(port) + " 0");
    }
    void openDrawer(int port) override { record(calls, "P20Open " + QString::number(port)); }
    void closePort(int port) override
    {
        if (port == closeHangsOn)
            hang.wait();
        record(calls, "WPClosePort " + QString::number(port));
    }

    QStringList calls;
    std::vector<QByteArray> rows;
    /// A row that holds these bytes fails, and so does every later row and form end; the port still closes.
    QByteArray jamsOn;
    bool jammed = false;
    /// A row that holds these bytes hangs until `hang` is released, and then fails.
    QByteArray hangsOn;
    /// The close of this port hangs until `hang` is released, and then goes through.
    std::atomic<int> closeHangsOn = 0;
    Hang hang;

private:
    void failIfJammed() const
    {
        if (jammed)
            throw Error("發票機卡紙");
    }
};

/// A number waits on a line until the line is cleared. Each line asked and each cleared is noted.
struct RingingCallerIdBox : StandIn<CallerIdBox> {
    void start(quintptr) override { failIfBroken(); }
    QString waitingNumber(int line) override
    {
        record(asked, line);
        if (hangs)
            hang.wait();
        return waiting.at(line);
    }
    void clear(int line) override
    {
        record(cleared, line);
        waiting.at(line).clear();
    }
    void release() override {}

    std::array<QString, 4> waiting;
    std::vector<int> asked;
    std::vector<int> cleared;
    /// Asked for a line, the box answers once released, as a box that has stopped answering.
    std::atomic<bool> hangs = false;
    Hang hang;
};

/// The calls waiting for the station, and the numbers rung as "0223456789 from 12". It is called beside the windows, so
/// what the test tells it and what it notes pass a lock; and it can hang, as the share of a host that has gone away.
class ScriptedDialHost : public StandIn<DialHost>, public DeviceHang {
public:
    /// Lets a call that hangs go on, and waits for the jobs beside the windows, which may still be calling.
    ~ScriptedDialHost() override
    {
        release();
        waitForWorkBeside();
    }

    std::optional<QString> waitingCall(const QString&, const QString& extension) override
    {
        std::unique_lock lock(mutex_);
        extensions_ << extension;
        waitWhileHanging(lock);
        failIfBroken();
        return waiting_;
    }

    bool dial(const QString&, const QString& number, const QString& extension) override
    {
        std::unique_lock lock(mutex_);
        waitWhileHanging(lock);
        failIfBroken();
        if (!tablesPresent_)
            return false;
        if (!number.isEmpty())
            rung_ << number + " from " + extension;
        return true;
    }

    /// Nothing: the folder holds no status table. So it is at first.
    void setWaiting(std::optional<QString> number)
    {
        const std::scoped_lock lock(mutex_);
        waiting_ = std::move(number);
    }
    void setTablesPresent(bool present)
    {
        const std::scoped_lock lock(mutex_);
        tablesPresent_ = present;
    }
    /// From now on each call waits until released, or for ten seconds, before it answers.
    void hang() { hang_.hold(); }
    void release() { hang_.release(); }
    bool holdsACall() const override { return hang_.holdsACall(); }

    /// Of every status read, as it began.
    QStringList extensions() const
    {
        const std::scoped_lock lock(mutex_);
        return extensions_;
    }
    QStringList rung() const
    {
        const std::scoped_lock lock(mutex_);
        return rung_;
    }

private:
    void waitWhileHanging(std::unique_lock<std::mutex>& lock)
    {
        lock.unlock();
        hang_.wait();
        lock.lock();
    }

    mutable std::mutex mutex_;
    Hang hang_{Hang::Held::Later};
    std::optional<QString> waiting_ = QString();
    bool tablesPresent_ = true;
    QStringList extensions_;
    QStringList rung_;
};

} // namespace zf::test
