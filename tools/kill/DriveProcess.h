#pragma once

#include "platform/Json.h"

#include <QProcess>

/// A corvantiske-drive of its own, which lies beside the running program. It gets SIGKILL when this object ends.
class DriveProcess {
public:
    explicit DriveProcess(const std::vector<std::string>& arguments);
    ~DriveProcess();

    /// Throws unless the command succeeds.
    Json ask(const std::string& command);
    /// Does not wait for the answers.
    void send(const std::string& commands);
    /// The number of answers that have come and were not asked for.
    int unreadAnswers();

private:
    QProcess process;
};
