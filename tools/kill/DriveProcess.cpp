/*
 * Runs a game in a process of its own and talks to it over pipes, with one command and one answer
 * to a line. ask() takes the next line as its answer, so it must not follow a send() whose answers
 * are still to come.
 */
#include "tools/kill/DriveProcess.h"

#include <QCoreApplication>

DriveProcess::DriveProcess(const std::vector<std::string>& arguments) {
    QStringList words;
    for (const std::string& argument : arguments)
        words << QString::fromStdString(argument);
    process.start(QCoreApplication::applicationDirPath() + "/corvantiske-drive", words);
    if (!process.waitForStarted())
        throw std::runtime_error("corvantiske-drive: " + process.errorString().toStdString());
}

DriveProcess::~DriveProcess() {
    process.kill();
    // Makes sure that the process is gone before another one opens the same files.
    process.waitForFinished();
}

Json DriveProcess::ask(const std::string& command) {
    send(command);
    while (!process.canReadLine())
        if (!process.waitForReadyRead(120'000))
            throw std::runtime_error("No answer to \"" + command + "\":\n" +
                                     process.readAllStandardError().right(2000).toStdString());
    Json answer = Json::parse(process.readLine().toStdString()).value_or(Json());
    if (!answer["ok"].asBool())
        throw std::runtime_error(command + ": " + answer["error"].asString());
    return answer;
}

void DriveProcess::send(const std::string& commands) {
    process.write(QByteArray::fromStdString(commands + '\n'));
    // QProcess buffers what is written, and no event loop runs here to pass it on.
    process.waitForBytesWritten();
}

int DriveProcess::unreadAnswers() {
    // Takes in what has come without waiting for more; the count uses it up.
    process.waitForReadyRead(0);
    return static_cast<int>(process.readAll().count('\n'));
}
