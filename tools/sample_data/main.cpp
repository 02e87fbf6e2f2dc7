#include "core/clock.h"
#include "sample/firm.h"
#include "services/installation.h"

#include <QApplication>
#include <QDir>

#include <iostream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    if (application.arguments().size() != 2) {
        std::cerr
            << "Usage: sample-data FOLDER\nMakes an installation with an invented firm in a new or empty folder.\n";
        return 2;
    }

    const QDir folder(application.arguments().last());
    try {
        if (folder.exists() && !folder.isEmpty())
            throw zf::Error(folder.path() + " is not empty");
        zf::clock::fix(QDateTime(zf::sample::today(), QTime(10, 30)));
        const zf::Installation installation(folder.absolutePath());
        zf::sample::makeFirm();
        zf::sample::addDocuments();
    } catch (const zf::Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
