/*
 * Exercises the SQLite store and the disk files in a temporary folder, under restarts, a killed
 * process, damaged content and a full disk. A restart is played by letting one SqliteStore go out
 * of scope and opening another on the same file.
 */
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/SqliteStore.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>

using namespace std::string_literals;
using desktop::SqliteStore;

namespace {

// `folder` comes first because the other paths are built from it, and it is destroyed last.
struct Storage : testing::Test {
    TempDir folder;
    LogCapture log;
    std::string storeFile = folder / "store.sqlite";
    desktop::DiskFiles files{folder / "assets", folder / "data"};
};

} // namespace

TEST_F(Storage, ValuesKeepTheirKindOverARestart) {
    {
        SqliteStore store(storeFile);
        store.setInt("gems", -3);
        store.setFloat("volume", 0.8f);
        store.setFloat("whole", 1);
        // The key would break a statement pasted together from text, and the value holds a zero
        // byte, which is why it needs the `s` literal.
        store.setString("'; --", "12\0Ж"s);
        store.setString("empty", "");
        store.setInt("gone", 1);
        store.commit();
        // Deleted after the commit, so closing the store has to save it.
        store.deleteKey("gone");
    }
    const SqliteStore store(storeFile);
    EXPECT_EQ(store.getInt("gems"), -3);
    EXPECT_EQ(store.getFloat("whole"), 1);
    // 1 stored as a float stays a float: asked for as an integer, it gives the fallback.
    EXPECT_EQ(store.getInt("whole", 7), 7);
    EXPECT_EQ(store.getAsText("volume"), "0.8");
    EXPECT_EQ(store.getString("'; --"), "12\0Ж"s);
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_FALSE(store.hasKey("gone"));
}

TEST_F(Storage, AKilledGameKeepsWholeFrames) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        SqliteStore store(storeFile);
        for (int frame = 1;; ++frame) {
            store.setInt("spent", frame);
            store.setInt("bought", frame);
            store.commit();
            // Closing the pipe tells the parent that 50 frames are committed; the child then
            // writes on until it is killed.
            if (frame == 50)
                close(started[1]);
        }
    }
    // The parent must close its own copy too, or the read below would never see the end of the
    // pipe.
    close(started[1]);
    char nothing = 0;
    EXPECT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const SqliteStore store(storeFile);
    EXPECT_GE(store.getInt("spent"), 50);
    // Both values are set before one commit, so a kill may lose a frame but never split one.
    EXPECT_EQ(store.getInt("spent"), store.getInt("bought"));
}

TEST_F(Storage, EachDamagedStoreIsSetAside) {
    SqliteStore(storeFile).setString("long", std::string(20'000, 'x'));
    const std::string cutShort = folder.read("store.sqlite").substr(0, 9000);

    // The second damaged store finds the first name taken and gets "-2", so neither copy is
    // overwritten.
    for (const auto& [content, aside] :
         {std::pair(cutShort, "store.sqlite.damaged"s), std::pair(std::string(500, '?'), "store.sqlite.damaged-2"s)}) {
        folder.write("store.sqlite", content);
        SqliteStore(storeFile).setInt("gems", 5);

        EXPECT_TRUE(folder.read(aside) == content);
        EXPECT_TRUE(log.contains(aside));
        EXPECT_EQ(SqliteStore(storeFile).getInt("gems"), 5);
    }
}

TEST_F(Storage, AFullDiskIsReportedOnceAndLosesNothing) {
    SqliteStore store(storeFile);
    ASSERT_TRUE(files.writeData("items.json", "old"));
    bool replaced = true;
    {
        const FullDisk full;
        for (const char* key : {"first", "second"}) {
            store.setInt(key, 1);
            store.commit();
        }
        replaced = files.writeData("items.json", "new");
        EXPECT_TRUE(store.isBehind());
    }
    EXPECT_EQ(log.count("cannot be saved"), 1);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(files.readData("items.json"), "old");

    // Space alone does not save the waiting values; the flush does.
    EXPECT_TRUE(store.isBehind()) << "until the next write or flush";
    store.flush();
    store.commit();
    EXPECT_FALSE(store.isBehind());
    EXPECT_EQ(SqliteStore(storeFile).getInt("first"), 1);
}

TEST_F(Storage, ANameCannotLeaveItsFolder) {
    folder.write("assets/db/bank.json", "[1]");
    folder.write("private.json", "[2]");

    EXPECT_EQ(files.resource("db/bank"), "[1]");
    // This path leads to private.json, which exists, so a refusal cannot be mistaken for a missing
    // file.
    EXPECT_FALSE(files.resource("db/../../private"));
    EXPECT_FALSE(files.readAsset("db"));
    EXPECT_FALSE(files.writeData("../private.json", ""));
    EXPECT_FALSE(files.writeTemporary("../../private.json", ""));
    EXPECT_EQ(folder.read("private.json"), "[2]");
}

TEST_F(Storage, ADamagedResourceIsNullAndNamedInTheLog) {
    folder.write("assets/db/bank.json", "[1");

    EXPECT_TRUE(files.jsonResource("db/bank").isNull());
    EXPECT_TRUE(log.contains("db/bank"));
}
