#include "core/clock.h"
#include "sample/firm.h"
#include "services/installation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <iostream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Makes an installation with an invented firm in a new or empty folder.");
    parser.addHelpOption();
    parser.addPositionalArgument("FOLDER", "Where the installation goes.");
    const QCommandLineOption years("years", "Years of trading of a large firm, in place of two months.", "N");
    parser.addOption(years);
    parser.process(application);

    bool isNumber = true;
    const int yearCount = parser.isSet(years) ? parser.value(years).toInt(&isNumber) : 0;
    if (parser.positionalArguments().size() != 1 || !isNumber || yearCount < 0 || yearCount > 20)
        parser.showHelp(2);

    const QDir folder(parser.positionalArguments().first());
    try {
        if (folder.exists() && !folder.isEmpty())
            throw zf::Error(folder.path() + " is not empty");
        // A firm to try the program on stands on the day it is made; the years that the benchmark and the stress
        // tool work on stand on their fixed day.
        const QDate booksDay = yearCount > 0 ? zf::sample::today() : QDate::currentDate();
        zf::clock::fix(QDateTime(booksDay, QTime(10, 30)));
        const zf::Installation installation(folder.absolutePath());
        zf::sample::makeFirm();
        if (yearCount > 0)
            zf::sample::addYears(yearCount);
        else
            zf::sample::addDocuments();
    } catch (const zf::Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
