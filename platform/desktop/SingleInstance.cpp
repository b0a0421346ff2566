/*
 * Keeps a data folder to one running game by a lock on the folder itself, and passes the intent of
 * a later start to the lock's holder over a local socket. The constructor takes the lock and so
 * settles the role of this process: the first calls listen, the others call handOver. handOver
 * sends one line of JSON; serve, at the other end, reads it, gives it to Launch and answers.
 */
#include "platform/desktop/SingleInstance.h"

#include "platform/Json.h"
#include "platform/PlatformLog.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/QtText.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace desktop {
namespace {

constexpr qint64 longestMessage = 4 << 20;
constexpr int patienceMs = 10'000;

// One line of JSON, answered by an empty line.
std::string lineOf(const Launch::Intent& intent) {
    Json message = Json::object({{"link", intent.link}});
    if (intent.notification)
        message.set("notification", *intent.notification);
    return message.dump() + '\n';
}

Launch::Intent intentIn(const QByteArray& line) {
    const Json message = Json::parse(line.toStdString()).value_or(Json());
    Launch::Intent intent{.link = message["link"].asString()};
    if (message["notification"].isString())
        intent.notification = message["notification"].asString();
    return intent;
}

void serve(QLocalSocket* caller) {
    QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
    // The signal may come with only part of a message. Nothing is read before the newline is
    // there, so the pieces gather in the socket's buffer.
    QObject::connect(caller, &QLocalSocket::readyRead, caller, [caller] {
        if (caller->canReadLine()) {
            Launch::get().arrive(intentIn(caller->readLine()));
            caller->write("\n");
            caller->flush();
            caller->disconnectFromServer();
        } else if (caller->bytesAvailable() > longestMessage) {
            caller->abort();
        }
    });
}

} // namespace

SingleInstance::SingleInstance(const std::string& dataDir) {
    Disk::requireWritableFolder(dataDir);
    // The lock lasts until this descriptor is closed. O_CLOEXEC keeps it out of programs that the
    // game starts, which could otherwise hold the folder after the game has ended.
    folder = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Where a folder cannot be locked at all, the game starts all the same.
    first = flock(folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    // The socket lies in the folder. It is named through the descriptor, because its path may be 107 bytes at most.
    socketPath = "/proc/self/fd/" + std::to_string(folder) + "/running.socket";
}

SingleInstance::~SingleInstance() {
    ::close(folder);
}

std::shared_ptr<void> SingleInstance::listen() const {
    auto server = std::make_shared<QLocalServer>();
    // A game that crashed leaves its socket file behind, and listen would fail on it. Only the
    // holder of the lock may remove it, or a running game would lose its socket.
    QLocalServer::removeServer(toQString(socketPath));
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(toQString(socketPath)))
        PlatformLog::error("Links will not reach this game while it runs: " + server->errorString().toStdString());
    QObject::connect(server.get(), &QLocalServer::newConnection, [server = server.get()] {
        while (QLocalSocket* caller = server->nextPendingConnection())
            serve(caller);
    });
    return server;
}

void SingleInstance::handOver(const Launch::Intent& intent) const {
    QLocalSocket game;
    // It may still be starting.
    for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired(); QThread::msleep(50)) {
        game.connectToServer(toQString(socketPath));
        if (!game.waitForConnected(patienceMs))
            continue;
        game.write(toQBytes(lineOf(intent)));
        if (game.waitForReadyRead(patienceMs))
            return;
        // Once the message is written there is no second try: the game may have taken it, and a
        // repeat would arrive twice.
        break;
    }
    throw std::runtime_error("The game is running on this profile already, and does not answer");
}

} // namespace desktop
