/*
 * Carries the rooms protocol over a web socket that lives on a thread of its own. open, send and
 * close only post tasks to the Worker, which run there in the order of posting, so a Link is made,
 * used and destroyed on that thread, and calls its inbox there too. A Link dials, sends its hello
 * once connected, and counts the pulses that pass without an answer. When a loopback address
 * refuses the connection, it starts the service itself and dials again at short intervals.
 */
#include "platform/desktop/WebSocketRooms.h"

#include "platform/Deployment.h"
#include "platform/PlatformLog.h"
#include "platform/Url.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

namespace desktop {
namespace {

constexpr int mostSilentPulses = 3;
/// Room for the largest event that the service relays.
constexpr quint64 largestMessage = 32 * 1024;
constexpr std::chrono::milliseconds startUpPoll{50};
/// Ten seconds, which a busy machine may need to start a program.
constexpr int mostStartUpPolls = 200;

// A region without an address of its own gets the general one. If that is empty too, dial fails
// with CannotConnect.
QUrl addressOf(const std::string& region) {
    const Json& rooms = Deployment::get().value("rooms");
    const std::string& regional = rooms["regions"][region].asString();
    return QUrl(QString::fromStdString(regional.empty() ? rooms["url"].asString() : regional));
}

} // namespace

/// One connection, on the worker's thread.
class WebSocketRooms::Link final : public QObject {
public:
    Link(QUrl url, const Settings& settings, std::string hello, Inbox inbox)
        : url(std::move(url)), settings(settings), hello(std::move(hello)), inbox(std::move(inbox)) {
        pulse.callOnTimeout(this, [this] { onPulse(); });
        pulse.start(settings.pulse);
        dial();
    }

    ~Link() override { hangUp(); }

    void send(const std::string& message) {
        // Without a socket, as between two dials or after a failure, the message is dropped.
        if (socket)
            socket->sendTextMessage(QString::fromStdString(message));
    }

private:
    void dial() {
        if (url.host().isEmpty() || (url.scheme() != "ws" && url.scheme() != "wss"))
            return fail(DisconnectCause::CannotConnect, "not a ws or wss address");
        socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
        socket->setMaxAllowedIncomingFrameSize(largestMessage);
        socket->setMaxAllowedIncomingMessageSize(largestMessage);
        // A proxy would take a loopback address to mean its own machine.
        if (isLoopback)
            socket->setProxy(QNetworkProxy::NoProxy);

        connect(socket, &QWebSocket::connected, this, [this] { send(hello); });
        // Pongs count only after the first text message. A service that accepts the socket but
        // never answers the hello therefore still runs into the timeout.
        connect(socket, &QWebSocket::pong, this, [this] {
            if (hasAnswered)
                silentPulses = 0;
        });
        connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString& message) {
            hasAnswered = true;
            silentPulses = 0;
            inbox.message(message.toStdString());
        });
        connect(socket, &QWebSocket::disconnected, this, [this] { onBroken(); });
        connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] { onBroken(); });
        socket->open(url);
    }

    void onBroken() {
        if (socket->error() == QAbstractSocket::ConnectionRefusedError && !hasAnswered && awaitsOwnService()) {
            hangUp();
            QTimer::singleShot(startUpPoll, this, [this] {
                // The pulse goes on while the service starts. If it has given up in the meantime,
                // fail has stopped it, and there must be no new dial.
                if (pulse.isActive())
                    dial();
            });
        } else {
            fail(hasAnswered ? DisconnectCause::ConnectionLost : DisconnectCause::CannotConnect,
                 socket->errorString().toStdString());
        }
    }

    bool awaitsOwnService() {
        if (!isLoopback || url.scheme() != "ws")
            return false;
        // The first refusal starts the service, and the later ones only wait for it. With 50
        // milliseconds between dials, the 201st refusal is final.
        return ++startUpPolls == 1 ? startService() : startUpPolls <= mostStartUpPolls;
    }

    /// When two games do this at once, the service that comes second cannot listen and exits.
    bool startService() const {
        const QString host = url.host() == "localhost" ? "127.0.0.1" : url.host();
        QProcess service;
        service.setProgram(QString::fromStdString(settings.serviceProgram));
        service.setArguments({"--listen", host + ":" + QString::number(url.port(80)), "--exit-when-idle",
                              QString::number(settings.serviceIdleExit.count())});
        // It outlives the game, and must not keep the game's pipes or folder in use.
        service.setWorkingDirectory("/");
        service.setStandardInputFile(QProcess::nullDevice());
        service.setStandardOutputFile(QProcess::nullDevice());
        service.setStandardErrorFile(QProcess::nullDevice());
        const bool hasStarted = service.startDetached();
        PlatformLog::info((hasStarted ? "Started " : "Cannot start ") + settings.serviceProgram);
        return hasStarted;
    }

    void onPulse() {
        // The fourth pulse in a row without an answer ends the link. At the default of 3 seconds
        // that is 12 seconds after the start, or 9 to 12 after the last answer.
        if (++silentPulses > mostSilentPulses)
            fail(DisconnectCause::Timeout, "no answer");
        else if (hasAnswered)
            socket->ping();
    }

    void fail(DisconnectCause cause, const std::string& why) {
        // User info and query stay out of the log, since they can carry credentials.
        PlatformLog::warning("Rooms service at " +
                             url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toStdString() + ": " + why);
        pulse.stop();
        hangUp();
        inbox.closed(cause);
    }

    void hangUp() {
        if (!socket)
            return;
        // This comes before close, whose disconnected signal would otherwise lead back into
        // onBroken and report a failure. It also keeps one break from being reported twice, by
        // error and by disconnected.
        socket->disconnect(this);
        if (socket->isValid())
            socket->close();
        // The call may come from one of the socket's own signals, so the socket cannot be deleted
        // on the spot.
        std::exchange(socket, nullptr)->deleteLater();
    }

    const QUrl url;
    // Computed from url, which must therefore stay declared above it.
    const bool isLoopback = Url::isLoopback(url.toString().toStdString());
    const Settings settings;
    const std::string hello;
    const Inbox inbox;
    QWebSocket* socket = nullptr;
    QTimer pulse;
    int silentPulses = 0;
    int startUpPolls = 0;
    bool hasAnswered = false;
};

struct WebSocketRooms::Worker {
    Worker() {
        context.moveToThread(&thread);
        thread.start();
    }

    ~Worker() {
        // The timer and the socket belong to the worker's thread, so the link has to end there.
        // The wait then makes sure that context is destroyed only after the thread has stopped
        // using it.
        run([this] {
            link.reset();
            thread.quit();
        });
        thread.wait();
    }

    void run(std::function<void()> task) { QMetaObject::invokeMethod(&context, std::move(task)); }

    QThread thread;
    QObject context;
    std::unique_ptr<Link> link;
};

WebSocketRooms::WebSocketRooms() : WebSocketRooms(Settings{}) {}

WebSocketRooms::WebSocketRooms(Settings given)
    : RoomsProtocol(Deployment::get().text("rooms.app")), settings(std::move(given)) {
    if (settings.serviceProgram.empty())
        settings.serviceProgram = QCoreApplication::applicationDirPath().toStdString() + "/corvantiske-rooms";
}

// Defined here because Worker is an incomplete type in the header, and unique_ptr needs the whole
// type to delete it.
WebSocketRooms::~WebSocketRooms() = default;

void WebSocketRooms::open(std::string hello, Inbox inbox) {
    if (!worker)
        worker = std::make_unique<Worker>();
    // The region is read on the caller's thread, but settings on the worker's. That holds because
    // worker is declared after settings: it is destroyed first, and waits for its tasks.
    worker->run([this, &link = worker->link, url = addressOf(region()), hello = std::move(hello),
                 inbox = std::move(inbox)] { link = std::make_unique<Link>(url, settings, hello, inbox); });
}

void WebSocketRooms::send(std::string message) {
    worker->run([&link = worker->link, message = std::move(message)] { link->send(message); });
}

void WebSocketRooms::close() {
    worker->run([&link = worker->link] { link.reset(); });
}

} // namespace desktop
