/*
 * Checks how a command line becomes Options: folders, links and extras, refused input, and the
 * place of the site settings. Mistakes are tested at two levels, since parse throws
 * std::invalid_argument while parseOrExit ends the process with code 2 and so needs death tests.
 * Paths are compared in full, so a change of the folder layout shows up here.
 */
#include "app/Options.h"

#include "tests/support/ScopedVariable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(Options, ProfilesHaveTheirOwnDataAndShareTheAccounts) {
    // Fixes the base folder, so that the expected paths do not depend on the environment the tests
    // run in.
    const ScopedVariable home("XDG_DATA_HOME", "/data");
    const Options options = Options::parse({"--profile", "ann", "corvantiske://event?id=1", "--extra=link=a=b"});

    EXPECT_EQ(options.dataDir, "/data/corvantiske/profiles/ann");
    EXPECT_EQ(options.accountsFile, "/data/corvantiske/accounts.sqlite");
    EXPECT_EQ(options.link, "corvantiske://event?id=1");
    // Only the first '=' after the key separates it from the value, which may contain more of
    // them.
    EXPECT_EQ(options.extras.at("link"), "a=b");
    // An explicit data folder wins over the one derived from the profile.
    EXPECT_EQ(Options::parse({"--profile", "ann", "--data-dir", "/other"}).dataDir, "/other");
}

TEST(Options, AnotherProgramAddsItsOwn) {
    std::string seed;
    // A value may begin with a dash. The handler returns whether it accepts the value, here when
    // it is not empty.
    Options::parse({"--seed", "-7"}, {{"--seed", "N", "", [&](const std::string& n) { return !(seed = n).empty(); }}});
    EXPECT_EQ(seed, "-7");
}

TEST(Options, MistakesAreRefused) {
    // Each entry is a command line of its own. --seed is refused here because no caller adds it,
    // unlike in the test above.
    const std::vector<std::string> cases[] = {
        {"--seed", "7"}, {"--profile"},  {"--profile", "../other"}, {"--extra", "key"},
        {"--notify=no"}, {"one", "two"}, {"--rooms", "http://x"},   {"--data-dir", ""},
    };
    for (const auto& arguments : cases)
        EXPECT_THROW(Options::parse(arguments), std::invalid_argument) << arguments.front();
}

TEST(Options, AProfileNameMustFitAFolderName) {
    EXPECT_EQ(Options::parse({"--profile", std::string(255, 'a')}).profile, std::string(255, 'a'));
    std::string accented;
    // This letter takes two bytes in UTF-8, so 128 of them make 256 bytes, one over the limit,
    // although they are far fewer than 255 characters.
    for (int letter = 0; letter < 128; ++letter)
        accented += "\u00e9";
    try {
        Options::parse({"--profile", accented});
        // Reached only if parse accepted the name.
        ADD_FAILURE() << "a name of 128 characters and 256 bytes was taken";
    } catch (const std::invalid_argument& mistake) {
        EXPECT_STREQ(mistake.what(), "a NAME for --profile names a folder, so it may be at most 255 bytes long");
    }
}

TEST(Options, AMistakeEndsTheProgramWithTheUsage) {
    // In this style the child process runs the test program anew up to the death test, instead of
    // going on from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The arguments are kept in named strings because argv needs writable characters that stay
    // alive during the call.
    std::string program = "corvantiske";
    std::string option = "--fast";
    char* argv[] = {program.data(), option.data()};
    EXPECT_EXIT(Options::parseOrExit(2, argv), testing::ExitedWithCode(2), "unknown option --fast\nUsage: corvantiske");
}

TEST(Options, TheUsageFitsATerminalOfEightyColumns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string program = "corvantiske";
    std::string option = "--fast";
    char* argv[] = {program.data(), option.data()};
    const auto fits = [](const std::string& usage) {
        std::size_t widest = 0;
        for (std::size_t start = 0, end; start < usage.size(); start = end + 1) {
            // The last line may lack a line break; find then gives npos, which min turns into the
            // text's end. For "ab\nabcd" the widths are 2 and 4.
            end = std::min(usage.find('\n', start), usage.size());
            widest = std::max(widest, end - start);
        }
        // The phrase has to be there as well, so that an empty or cut-off usage does not pass for
        // a narrow one.
        return widest < 80 && usage.find("together with a new --accounts FILE.") != std::string::npos;
    };
    EXPECT_EXIT(Options::parseOrExit(2, argv), testing::ExitedWithCode(2), testing::Truly(fits));
}

TEST(Options, TheInstalledGameReadsTheSiteSettings) {
    // Assets in the share folder of the program's own prefix lead to the system's settings: /usr
    // goes with /etc, and /usr/local with /usr/local/etc. A slash at the end makes no difference.
    const struct {
        std::string assets, programFolder, deployment;
    } cases[] = {
        {"/usr/share/corvantiske/assets", "/usr/games", "/etc/corvantiske/deployment.json"},
        {"/usr/share/corvantiske/assets/", "/usr/games", "/etc/corvantiske/deployment.json"},
        {"/usr/local/share/corvantiske/assets", "/usr/local/games", "/usr/local/etc/corvantiske/deployment.json"},
        // Assets of one's own bring their own settings, as the build tree's do.
        {"/home/ann/assets", "/usr/games", "/home/ann/assets/deployment.json"},
        {"/src/assets", "/src/build/bin", "/src/assets/deployment.json"},
    };
    for (const auto& [assets, programFolder, deployment] : cases)
        EXPECT_EQ(Options::defaultDeployment(assets, programFolder), deployment) << assets;

    // Without arguments the test program expects the settings beside its assets, and --deployment
    // replaces that path.
    const Options built = Options::parse({});
    EXPECT_EQ(built.deploymentFile, built.assetsDir + "/deployment.json");
    EXPECT_EQ(Options::parse({"--deployment", "/site.json"}).deploymentFile, "/site.json");
}
