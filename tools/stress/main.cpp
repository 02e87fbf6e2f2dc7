// Several workers save, edit and delete documents on one folder while they are killed at random moments; then every
// acknowledged save must be there whole, and stock and balances must agree with the documents.

#include "check.h"
#include "core/clock.h"
#include "sample/firm.h"
#include "services/installation.h"
#include "subjects.h"
#include "worker.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>
#include <QThread>

#include <iostream>
#include <random>
#include <set>

namespace zf::stress {
namespace {

struct Options {
    QString folder;
    int operations = 5000;
    int kills = 200;
    int workers = 8;
    quint64 seed = 0;
    bool withoutTransactions = false;
    /// Set in a worker's own process.
    std::optional<int> worker;
};

// Returns only for a usable command line: process() and showHelp() end the program themselves, the
// latter here with code 2.
Options parsed(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Saves, edits and deletes documents in several processes on one folder while "
                                     "killing them, then checks that nothing acknowledged was lost or half written.");
    parser.addHelpOption();
    parser.addPositionalArgument("FOLDER", "An installation, or an empty folder for a new one with a sample firm.");
    const QCommandLineOption operations("operations", "Operations in all (5000).", "count", "5000");
    const QCommandLineOption kills("kills", "Workers killed with SIGKILL along the way (200).", "count", "200");
    const QCommandLineOption workers("workers", "Processes at work at once (8).", "count", "8");
    const QCommandLineOption seed("seed", "Makes a run repeat the same choices.", "number");
    const QCommandLineOption without("without-transactions",
                                     "Lets every statement commit on its own, to show that the check notices.");
    QCommandLineOption worker("worker", "Runs as that worker.", "index");
    worker.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({operations, kills, workers, seed, without, worker});
    parser.process(arguments);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    // toInt() gives 0 for text that is not a number, so "--workers abc" is turned away by the
    // check below. Without a seed a random one is drawn; runParent() prints it so that the run can
    // be repeated.
    Options options{.folder = QDir(parser.positionalArguments().first()).absolutePath(),
                    .operations = parser.value(operations).toInt(),
                    .kills = parser.value(kills).toInt(),
                    .workers = parser.value(workers).toInt(),
                    .seed = parser.isSet(seed) ? parser.value(seed).toULongLong() : std::random_device()(),
                    .withoutTransactions = parser.isSet(without)};
    if (parser.isSet(worker))
        options.worker = parser.value(worker).toInt();
    if (options.operations < 1 || options.kills < 0 || options.workers < 1)
        parser.showHelp(2);
    return options;
}

QString runFolderOf(const Options& options)
{
    return options.folder + "/stress";
}

// The first workers take one more each until the remainder is used up, so the shares add up to the
// total: 10 operations for 4 workers make 3, 3, 2 and 2.
int operationsOf(const Options& options, int worker)
{
    return options.operations / options.workers + (worker < options.operations % options.workers ? 1 : 0);
}

// Parent and workers are separate processes, and each must call this so that all of them work on
// the same date.
void fixClock()
{
    clock::fix(QDateTime(sample::today(), QTime(10, 30)));
}

// Runs in a worker's process. The options hold the totals of the whole run, and the worker's own
// part is worked out here from its index.
int runWorker(const Options& options)
{
    fixClock();
    const Installation installation(options.folder);
    // Must come before work(), so that it holds from the first operation on.
    commitEachStatementForTesting(options.withoutTransactions);
    work({.runFolder = runFolderOf(options),
          .worker = *options.worker,
          .operations = operationsOf(options, *options.worker),
          .seed = options.seed});
    return 0;
}

/// Runs the workers to the end, killing one now and then and starting it again.
class Workers {
public:
    // Starts all the workers at once. Their error output goes straight to the parent's, while
    // standard output stays with QProcess, where run() counts the dots. The options are kept by
    // reference and must outlive this object.
    explicit Workers(const Options& options) : options_(options), random_(options.seed)
    {
        for (int worker = 0; worker < options.workers; ++worker) {
            processes_.push_back(std::make_unique<QProcess>());
            processes_.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            start(worker);
        }
    }

    void run()
    {
        while (std::ranges::any_of(processes_,
                                   [](const auto& process) { return process->state() != QProcess::NotRunning; })) {
            // QProcess learns of output and of ended processes through events, so without this the
            // loop would not see its workers finish.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
            for (int worker = 0; worker < options_.workers; ++worker) {
                QProcess& process = *processes_[worker];
                // Each dot on a worker's output counts as one operation begun.
                begun_ += static_cast<int>(process.readAllStandardOutput().count('.'));
                if (process.state() == QProcess::NotRunning && !finished_.contains(worker))
                    ended(worker);
            }
            // Spreads the kills evenly over the run. With 5000 operations and 200 kills the first
            // is due at 5000 / 201 = 24 operations begun, the second at 49 and the last at 4975. A
            // pass of the loop makes one attempt at most.
            if (kills < options_.kills && begun_ >= (kills + 1) * options_.operations / (options_.kills + 1))
                killOne();
        }
    }

    int kills = 0;
    int unexpectedExits = 0;

private:
    // Runs this same program again with --worker, which leads main() to runWorker(). A restarted
    // worker gets the same arguments as at first.
    void start(int worker)
    {
        QStringList arguments{options_.folder,
                              "--worker",
                              QString::number(worker),
                              "--operations",
                              QString::number(options_.operations),
                              "--workers",
                              QString::number(options_.workers),
                              "--seed",
                              QString::number(options_.seed)};
        if (options_.withoutTransactions)
            arguments.append("--without-transactions");
        processes_[worker]->start(QCoreApplication::applicationFilePath(), arguments);
        if (!processes_[worker]->waitForStarted())
            throw Error("Cannot start a worker: " + processes_[worker]->errorString());
    }

    void ended(int worker)
    {
        QProcess& process = *processes_[worker];
        // Only a normal exit with code 0 finishes a worker. After anything else it is started
        // again, up to 20 times in all; the next such exit ends the run. Workers killed on purpose
        // do not come here, as killOne() restarts them itself.
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
            finished_.insert(worker);
            return;
        }
        std::cerr << "Worker " << worker << " stopped by itself with " << process.exitCode() << '\n';
        if (++unexpectedExits > 20)
            throw Error("Workers keep failing");
        start(worker);
    }

    /// At a random moment of some worker's operation.
    void killOne()
    {
        std::vector<int> running;
        for (int worker = 0; worker < options_.workers; ++worker) {
            if (processes_[worker]->state() == QProcess::Running)
                running.push_back(worker);
        }
        if (running.empty())
            return;
        // The wait of up to 30 ms moves the kill away from the moment at which the count was
        // reached, so that it can fall anywhere in an operation.
        QThread::msleep(std::uniform_int_distribution(0, 30)(random_));
        const int worker = running[std::uniform_int_distribution<size_t>(0, running.size() - 1)(random_)];
        QProcess& process = *processes_[worker];
        if (process.state() != QProcess::Running)
            return;
        process.kill(); // SIGKILL
        process.waitForFinished();
        // Collects the dots written just before the kill, before the same QProcess is started
        // anew.
        begun_ += static_cast<int>(process.readAllStandardOutput().count('.'));
        ++kills;
        start(worker);
    }

    const Options& options_;
    std::mt19937_64 random_;
    std::vector<std::unique_ptr<QProcess>> processes_;
    std::set<int> finished_;
    int begun_ = 0;
};

int runParent(const Options& options)
{
    fixClock();
    const QDir folder(options.folder);
    // Asked before the Installation is opened on the folder, so that the answer describes the
    // folder as it was given. Only a new one gets the sample firm.
    const bool isNew = !folder.exists() || folder.isEmpty();
    const Installation installation(options.folder);
    if (isNew) {
        sample::makeFirm();
        sample::addDocuments();
    }
    prepareCounter(options.operations);
    QDir run(runFolderOf(options));
    // Journal appends to its file, so journals left by an earlier run would be read as part of
    // this one.
    run.removeRecursively();
    if (!run.mkpath("."))
        throw Error("Cannot make " + run.path());

    std::cout << "seed " << options.seed << ", " << options.workers << " workers, " << options.operations
              << " operations, " << options.kills << " kills"
              << (options.withoutTransactions ? ", without transactions" : "") << '\n';
    // Taken before the first worker starts, so that check() can tell what was already there from
    // what the run has caused.
    const Unexplained before = unexplained();
    Workers workers(options);
    workers.run();
    return check({.folder = run.path(),
                  .workers = options.workers,
                  .kills = workers.kills,
                  .unexpectedExits = workers.unexpectedExits},
                 before)
               ? 0
               : 1;
}

} // namespace
} // namespace zf::stress

// Exit codes: 0 when the check passes or a worker is done, 1 when the check fails, 2 for wrong
// usage and 3 for an error. A worker that ends with 3 is counted by its parent as an unexpected
// exit.
int main(int argc, char** argv)
{
    // Must be set before the QApplication is made, which picks its platform then; this one needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    try {
        const zf::stress::Options options = zf::stress::parsed(application.arguments());
        return options.worker ? zf::stress::runWorker(options) : zf::stress::runParent(options);
    } catch (const zf::Error& error) {
        std::cerr << error.what() << '\n';
        return 3;
    }
}
