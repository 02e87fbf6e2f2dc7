/*
 * Runs other programs and reads workbooks through them. outputOf spawns a program, drains its
 * standard output through a pipe and then collects its exit; sheetRows has unzip print the shared
 * strings first and the sheet second, because text cells hold only indexes into those strings.
 */
#include "support/workbooks.h"

#include <QXmlStreamReader>

#include <cerrno>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zf::test {

QString outputOf(const QString& program, const QStringList& arguments)
{
    // Spawned, not started through QProcess: its clone shares the test's memory with the child, whose start the
    // thread sanitizer takes for a fork and records in the test's own state.
    std::vector<QByteArray> words{program.toLocal8Bit()};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    // The pointers lead into the buffers of words, so words must be complete before they are taken
    // and must outlive the spawn.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    // Close-on-exec keeps both ends out of the program; the copy made by dup2 lacks the flag and
    // stays open as its standard output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for " << program.toStdString();
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the writing end is open, read would never report the end of the output.
    close(pipeEnds[1]);
    QByteArray output;
    char chunk[4096];
    for (ssize_t got; !failed && (got = read(pipeEnds[0], chunk, sizeof chunk)) != 0;) {
        if (got > 0)
            output.append(chunk, got);
        else if (errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    int status = -1;
    // Any exit code passes; a program that could not start or was ended by a signal fails the
    // test.
    EXPECT_TRUE(!failed && waitpid(child, &status, 0) == child && WIFEXITED(status)) << program.toStdString();
    return QString::fromUtf8(output);
}

QStringList sheetRows(const QString& path)
{
    QStringList texts;
    for (QXmlStreamReader xml(outputOf("unzip", {"-p", path, "xl/sharedStrings.xml"})); !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"t")
            texts << xml.readElementText();
    }
    QList<QStringList> rows;
    bool isText = false;
    for (QXmlStreamReader xml(outputOf("unzip", {"-p", path, "xl/worksheets/sheet1.xml"})); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // With t="s" a value of 1 gives the second shared string; without it 12 gives "=12". An
        // index past the strings gives an empty text.
        if (xml.name() == u"row")
            rows.emplace_back();
        else if (xml.name() == u"c")
            isText = xml.attributes().value("t") == u"s";
        else if (xml.name() == u"v")
            rows.back() << (isText ? texts.value(xml.readElementText().toInt()) : u'=' + xml.readElementText());
    }
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(u'|');
    return lines;
}

} // namespace zf::test
