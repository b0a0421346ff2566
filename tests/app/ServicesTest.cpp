/*
 * Builds the application's services from parsed options and checks what construction leaves alone,
 * refuses and reports. Each test has a temporary folder of its own, under which the options place
 * the data folder and the accounts database.
 */
#include "app/Services.h"

#include "app/Options.h"
#include "platform/Deployment.h"
#include "platform/Device.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MemoryStore.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace {

struct AppServices : testing::Test {
    TempDir folder;
    // Built from the paths of `folder`, which must therefore stay declared before it.
    Options options = Options::parse({"--data-dir", folder / "data", "--accounts", folder / "accounts.sqlite"});
};

} // namespace

TEST_F(AppServices, LeaveInPlaceWhatIsServedAlready) {
    MemoryStore store;
    {
        const Services services(options);
        EXPECT_EQ(&KeyValueStore::get(), &store);
        EXPECT_TRUE(Device::get().isInternetReachable());
    }
    // The device was served by `services` alone, so it is gone once the block has destroyed them.
    EXPECT_FALSE(Device::isServed());
}

TEST_F(AppServices, ADataFolderThatCannotBeWrittenIsNamed) {
    folder.write("data", "a file in the way");
    EXPECT_THAT([&] { Services services(options); },
                testing::ThrowsMessage<std::runtime_error>("Cannot write to the folder " + options.dataDir));
}

TEST_F(AppServices, ADamagedDeploymentIsReportedAndOptionsStillCount) {
    LogCapture log;
    // A lone brace is not valid JSON, yet the room address given as an option must still reach
    // Deployment.
    options.deploymentFile = folder.write("deployment.json", "{");
    options.roomsUrl = "ws://127.0.0.1:9";

    const Services services(options);

    EXPECT_TRUE(log.contains(options.deploymentFile));
    EXPECT_EQ(Deployment::get().text("rooms.url"), options.roomsUrl);
}
