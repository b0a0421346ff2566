/*
 * Tests the room rules twice over: against FakeRooms, where one delivered frame settles what was
 * asked, and over real web sockets, where answers take an unknown number of frames. In both, a
 * Diary registers as listener and turns callbacks into short texts, so a test can compare what was
 * heard and in which order. The socket tests take their addresses from the fixture's deployment
 * and either let the clients start a service or play the service themselves with a
 * QWebSocketServer.
 */
#include "platform/Deployment.h"
#include "platform/MainThread.h"
#include "platform/desktop/WebSocketRooms.h"
#include "tests/support/FakeRooms.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pump.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSslKey>
#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <gmock/gmock.h>
#include <thread>

using namespace std::chrono_literals;
using desktop::WebSocketRooms;
using testing::ElementsAre;

namespace {

// Records callbacks as text in the order they arrive. It registers itself on construction and
// unregisters on destruction, so the Rooms object has to outlive it.
class Diary : public Rooms::Listener {
public:
    explicit Diary(Rooms& rooms) : rooms(rooms) { rooms.addListener(*this); }
    ~Diary() override { rooms.removeListener(*this); }

    /// What was heard since the last call, after one frame.
    std::vector<std::string> nextFrame() {
        // Delivers once without waiting, so an empty result means that this frame brought nothing.
        // Taking the entries also clears them for the next call.
        MainThread::deliver();
        return std::exchange(entries, {});
    }

    /// The next thing heard, however many frames it takes.
    std::string next() {
        // Removes just the first entry; later ones stay for the following calls. If nothing comes,
        // the text "nothing" makes the caller's comparison fail with a readable message.
        if (!pumpUntil([&] { return !entries.empty(); }))
            return "nothing";
        std::string first = entries.front();
        entries.erase(entries.begin());
        return first;
    }

    // Holds the latest event alone, as the entry "event" does not carry its content. A second
    // event overwrites the first.
    Rooms::Event lastEvent;

private:
    void onConnected() override { entries.push_back("connected"); }
    void onDisconnected(Rooms::DisconnectCause cause) override { entries.push_back(Rooms::nameOf(cause)); }
    void onCreatedRoom() override { entries.push_back("created"); }
    void onCreateRoomFailed() override { entries.push_back("create failed"); }
    void onJoinedRoom() override { entries.push_back("joined"); }
    void onJoinRandomFailed() override { entries.push_back("random failed"); }
    void onJoinRoomFailed() override { entries.push_back("join failed"); }
    void onPlayerEntered(const Rooms::Player& player) override { entries.push_back(player.name + " entered"); }
    void onPlayerLeft(const Rooms::Player& player) override { entries.push_back(player.name + " left"); }
    void onEvent(const Rooms::Event& event) override {
        entries.push_back("event");
        lastEvent = event;
    }

    Rooms& rooms;
    std::vector<std::string> entries;
};

// Starts every test with a connected client and an emptied diary. `rooms` is declared before
// `diary` because the diary registers with it and must be destroyed first.
struct RoomsClient : testing::Test {
    RoomsClient() {
        rooms.connect("eu", "1");
        // The connection is not ready inside the call; the news of it comes with the next frame.
        EXPECT_FALSE(rooms.isReady());
        EXPECT_THAT(diary.nextFrame(), ElementsAre("connected"));
    }

    FakeRooms rooms;
    Diary diary{rooms};
};

TEST_F(RoomsClient, EachRefusalHasItsOwnCallbackAndOneRequestRunsAtATime) {
    rooms.takenNames = 1;
    rooms.fullRooms = {"ABC123"};
    EXPECT_TRUE(rooms.joinRandomRoom());
    // The random join is still waiting for its frame, so this request is turned down at once and
    // must leave no callback behind.
    EXPECT_FALSE(rooms.createRoom("Room1", Rooms::Listing::Listed));
    EXPECT_THAT(diary.nextFrame(), ElementsAre("random failed"));
    rooms.createRoom("Room1", Rooms::Listing::Listed);
    EXPECT_THAT(diary.nextFrame(), ElementsAre("create failed"));
    rooms.joinOrCreateRoom("ABC123", Rooms::Listing::Unlisted);
    EXPECT_THAT(diary.nextFrame(), ElementsAre("join failed"));

    // Being refused a seat ends the whole connection, unlike the three refusals above, after which
    // the client could ask again.
    rooms.canSeat = false;
    rooms.joinRandomRoom();
    EXPECT_THAT(diary.nextFrame(), ElementsAre("ServiceUnavailable"));
    EXPECT_TRUE(rooms.isClosed());
}

TEST_F(RoomsClient, NewsOfARoomThatWasLeftNeverReachesTheNextOne) {
    rooms.peerWaits("Ada");
    rooms.joinRandomRoom();
    EXPECT_THAT(diary.nextFrame(), ElementsAre("joined"));
    // Both pieces of news are caused before the client leaves but no frame has delivered them yet.
    // The next frame must therefore hold nothing but the news of the new room.
    rooms.peerRaises({4});
    rooms.peerLeaves();

    rooms.leaveRoom();
    // Outside a room there is nobody to send to, so the event is refused.
    EXPECT_FALSE(rooms.raiseEvent({2}));
    EXPECT_TRUE(rooms.createRoom("Room2", Rooms::Listing::Listed));
    EXPECT_THAT(diary.nextFrame(), ElementsAre("created", "joined"));
}

TEST_F(RoomsClient, NewsOfAnOldConnectionNeverReachesTheNextOne) {
    rooms.setPlayer("Bo", {{"avatar", "a"}});
    rooms.createRoom("Room1", Rooms::Listing::Listed);
    rooms.dropConnection();
    // Clearing the record makes the last check meaningful: the avatar can be there again only if
    // the second connection announced the player anew.
    rooms.announced = {};

    rooms.disconnect();
    EXPECT_TRUE(rooms.connect("us", "2"));
    // The drop was never delivered, so the requested disconnect is the one cause heard, followed
    // by the new connection.
    EXPECT_THAT(diary.nextFrame(), ElementsAre("Requested", "connected"));
    EXPECT_FALSE(rooms.isInRoom());
    EXPECT_EQ(rooms.announced.property("avatar"), "a");
}

TEST_F(RoomsClient, AListenerRemovedDuringACallbackIsNotCalled) {
    struct Remover : Rooms::Listener {
        // Removes `later` while the listeners are being called for this very refusal.
        void onJoinRandomFailed() override { Rooms::get().removeListener(*later); }
        Rooms::Listener* later = nullptr;
    } remover;
    rooms.addListener(remover);
    // Registered after the remover, so its turn would come after the removal. Its destructor
    // removes it a second time, which must do no harm.
    Diary later(rooms);
    remover.later = &later;

    rooms.joinRandomRoom();
    EXPECT_THAT(diary.nextFrame(), ElementsAre("random failed"));
    EXPECT_THAT(later.nextFrame(), ElementsAre());
}

TEST(RoomsEvent, ValuesOfOtherTypesReadAsMissing) {
    // Whole numbers within int and texts are kept. The fraction, 4294967296 (2^32, too large for
    // an int), the list and the null are dropped, and the text "3" is not turned into a number.
    const auto event = RoomsProtocol::eventFrom(
        *Json::parse(R"({"code":2,"data":{"a":3,"b":"3","c":1.5,"d":4294967296,"e":[1],"f":null}})"));
    EXPECT_EQ(event.content, (Rooms::Event::Content{{"a", 3}, {"b", "3"}}));
    EXPECT_EQ(event.integer("b"), std::nullopt);
    EXPECT_EQ(event.text("a"), std::nullopt);
}

struct RoomsOverSockets : testing::Test {
    static std::string unusedAddress() {
        // Listening without naming a port picks a free one. The probe closes on return, so the
        // address is left with nobody behind it.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        return "ws://127.0.0.1:" + std::to_string(probe.serverPort());
    }

    /// Makes `server` the service: it welcomes whoever says anything.
    void serveWith(QWebSocketServer& server) {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        deployment.set("rooms.regions.eu", server.serverUrl().toString().toStdString());
        QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
            // The server hands its sockets over: this one goes when the server does.
            accepted = server.nextPendingConnection();
            accepted->setParent(&server);
            // The handler keeps its own socket rather than reading `accepted`, which a later
            // connection replaces.
            QObject::connect(accepted, &QWebSocket::textMessageReceived,
                             [socket = accepted] { socket->sendTextMessage(R"({"op":"welcome"})"); });
        });
    }

    LogCapture log;
    Deployment deployment{Json::object({{"rooms", Json::object({{"app", "quiz"}, {"url", unusedAddress()}})}})};
    // Owned by the server it came from; null until a client has connected, and then the latest
    // connection.
    QWebSocket* accepted = nullptr;
};

TEST_F(RoomsOverSockets, TwoGamesStartingAtOnceShareOneServiceAndPlay) {
    WebSocketRooms ada({.serviceIdleExit = 10s});
    WebSocketRooms bo({.serviceIdleExit = 10s});
    Diary adaHeard(ada);
    Diary boHeard(bo);
    ada.setPlayer("Ada", {{"avatar", "ada.svg"}});
    bo.setPlayer("Bo", {});
    // Nothing listens at the fixture's address yet, and both clients ask before either is waited
    // for. That makes them compete to bring up the service, and they still have to end up on the
    // same one.
    ada.connect("eu", "1");
    bo.connect("eu", "1");
    ASSERT_EQ(adaHeard.next(), "connected");
    ASSERT_EQ(boHeard.next(), "connected");

    ada.createRoom("Room1", Rooms::Listing::Listed);
    EXPECT_EQ(adaHeard.next(), "created");
    EXPECT_EQ(adaHeard.next(), "joined");
    bo.joinRandomRoom();
    ASSERT_EQ(boHeard.next(), "joined");
    EXPECT_EQ(adaHeard.next(), "Bo entered");
    // Ada set her avatar before connecting, and Bo must see it as soon as he has joined.
    EXPECT_EQ(bo.currentRoom()->players.at(0).property("avatar"), "ada.svg");
    EXPECT_TRUE(ada.isMasterClient());
    EXPECT_FALSE(bo.isMasterClient());

    const Rooms::Event question{1, {{"question", "ما هذا؟"}, {"index", "2"}, {"score", -15}}};
    // The disconnect follows without a pause, so an event already raised must still reach Bo, and
    // before the news that Ada left. The content mixes Arabic, digits kept as text and a negative
    // number to show that each arrives with its kind unchanged.
    ada.raiseEvent(question);
    ada.disconnect();
    EXPECT_EQ(boHeard.next(), "event");
    EXPECT_EQ(boHeard.lastEvent.code, 1);
    EXPECT_EQ(boHeard.lastEvent.content, question.content);
    EXPECT_EQ(boHeard.next(), "Ada left");
    // The role passes to the player who remains.
    EXPECT_TRUE(bo.isMasterClient());

    bo.closeRoom();
    EXPECT_EQ(adaHeard.next(), "Requested");
    // The close goes over Bo's connection and the join over Ada's new one, which the service may read in either order
    // on a busy machine: the close gets a head start.
    const auto closeSent = std::chrono::steady_clock::now() + 300ms;
    EXPECT_TRUE(pumpUntil([&] { return std::chrono::steady_clock::now() > closeSent; }));
    ada.reconnect();
    EXPECT_EQ(adaHeard.next(), "connected");
    ada.joinOrCreateRoom("Room1", Rooms::Listing::Unlisted);
    // The room still exists but is closed, so the call must neither join it nor create another
    // under that name.
    EXPECT_EQ(adaHeard.next(), "join failed");
}

TEST_F(RoomsOverSockets, AnAddressThatLeadsNowhereEndsTheAttempt) {
    // With no program to start, an unanswered address cannot be rescued by a service of its own.
    // The other two addresses are no web socket address and none at all. One client goes through
    // all three, so a failed attempt must leave it able to try again.
    WebSocketRooms rooms({.serviceProgram = "/nonexistent"});
    Diary diary(rooms);
    for (const std::string& url : {unusedAddress(), std::string("http://127.0.0.1:1"), std::string()}) {
        deployment.set("rooms.url", url);
        rooms.connect("eu", "1");
        EXPECT_EQ(diary.next(), "CannotConnect") << url;
        EXPECT_TRUE(rooms.isClosed());
    }
}

TEST_F(RoomsOverSockets, AServiceThatHangsUpIsNoticed) {
    QWebSocketServer server("", QWebSocketServer::NonSecureMode);
    serveWith(server);
    WebSocketRooms rooms;
    Diary diary(rooms);
    rooms.connect("eu", "1");
    ASSERT_EQ(diary.next(), "connected");
    // Drops the connection without a closing handshake, so the client has to notice the loss by
    // itself.
    accepted->abort();
    EXPECT_EQ(diary.next(), "ConnectionLost");
}

TEST_F(RoomsOverSockets, AServiceThatFallsSilentIsNoticed) {
    QWebSocketServer server("", QWebSocketServer::NonSecureMode);
    serveWith(server);
    WebSocketRooms rooms({.pulse = 200ms});
    Diary diary(rooms);
    // With so quick a pulse, a busy machine may time out before it has connected.
    for (int tries = 0; tries < 20 && !rooms.isReady(); ++tries) {
        rooms.connect("eu", "1");
        diary.next();
    }
    ASSERT_TRUE(rooms.isReady());

    // The server lives on this thread, so it answers no ping while Qt's events wait.
    std::vector<std::string> heard;
    // nextFrame() delivers waiting callbacks without running Qt's events, unlike a pump, so the
    // server stays silent. The loop gives up after about 1000 times 10 ms.
    for (int i = 0; i < 1000 && (heard = diary.nextFrame()).empty(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_THAT(heard, ElementsAre("Timeout"));
}

TEST_F(RoomsOverSockets, WssNeedsATrustedCertificate) {
    const TempDir folder;
    const QString pem = QString::fromStdString(folder / "service.pem");
    ASSERT_EQ(QProcess::execute("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                                            "-nodes", "-subj", "/CN=127.0.0.1", "-addext",
                                            "subjectAltName=IP:127.0.0.1", "-keyout", pem, "-out", pem}),
              0);
    const auto text = QByteArray::fromStdString(folder.read("service.pem"));
    const auto original = QSslConfiguration::defaultConfiguration();
    // The default configuration belongs to the whole process, so it is put back even if an
    // assertion ends the test early.
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(original); });

    auto serving = original;
    serving.setLocalCertificate(QSslCertificate(text));
    serving.setPrivateKey(QSslKey(text, QSsl::Ec));
    serving.setPeerVerifyMode(QSslSocket::VerifyNone);
    QWebSocketServer server("", QWebSocketServer::SecureMode);
    server.setSslConfiguration(serving);
    serveWith(server);

    WebSocketRooms rooms;
    Diary diary(rooms);
    rooms.connect("eu", "1");
    // Nobody vouches for the certificate yet, so the connection must fail.
    EXPECT_EQ(diary.next(), "CannotConnect");

    auto trusting = original;
    trusting.addCaCertificate(QSslCertificate(text));
    // Once the certificate is among the trusted ones, the same client must connect: reconnect()
    // has to take up the new default, not settings kept from the first attempt.
    QSslConfiguration::setDefaultConfiguration(trusting);
    rooms.reconnect();
    EXPECT_EQ(diary.next(), "connected");
}

} // namespace
