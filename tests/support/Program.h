#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <string>
#include <vector>

/// The real game's program, started without a display. It is killed with this object.
class Program {
public:
    explicit Program(const std::vector<std::string>& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        QStringList words;
        for (const std::string& argument : arguments)
            words << QString::fromStdString(argument);
        process.start(QCoreApplication::applicationDirPath() + "/corvantiske", words);
    }
    ~Program() {
        process.kill();
        process.waitForFinished();
    }

    /// Known only once Qt's events have run.
    bool hasEnded() const { return process.state() == QProcess::NotRunning; }
    int exitStatus() const { return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1; }

private:
    QProcess process;
};
