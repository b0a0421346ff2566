/*
 * Checks which locale and language the desktop device reports for a machine's LC_ALL setting, and
 * how SDL audio behaves with the dummy driver and with one that does not exist. The environment
 * variable is set before the device or audio object is built.
 */
#include "platform/AudioSource.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdlAudio.h"
#include "tests/support/FakeFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>

using Group = Audio::Group;

TEST(Device, NamesTheLocaleAndItsLanguage) {
    // A bare language gains a region ("de" becomes "de_DE"), "C" counts as American English, and
    // an unknown language keeps its locale.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"pt_PT.UTF-8", "pt_PT", "Portuguese"},  {"be_BY@latin", "be_BY", "Belarusian"},
        {"ru-UA", "ru_UA", "Russian"},           {"de", "de_DE", "German"},
        {"C.UTF-8", "en_US", "English"},         {"xx_YY", "xx_YY", "Unknown"},
        {"zh_CN", "zh_CN", "ChineseSimplified"}, {"zh_TW", "zh_TW", "ChineseTraditional"},
    };
    for (const auto& [setting, locale, language] : cases) {
        const ScopedVariable machine("LC_ALL", setting);
        const desktop::DesktopDevice device("1", "");
        EXPECT_EQ(device.facts().locale, locale);
        EXPECT_EQ(device.facts().systemLanguage, language);
    }
}

TEST(Audio, TheGroupsStopApartAndAMissingClipIsReportedOnce) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    const FakeFiles files;
    LogCapture log;
    desktop::SdlAudio audio;
    const AudioSource effects{Group::Sounds, "tick", true};

    AudioSource{Group::Music, "music", true}.play();
    effects.play();
    EXPECT_TRUE(audio.isPlaying(Group::Sounds));

    // Stopping Sounds must leave the looping music alone, and two plays of the missing clip must
    // leave one log entry.
    effects.stop();
    effects.playOneShot("unheard");
    effects.playOneShot("unheard");
    EXPECT_FALSE(audio.isPlaying(Group::Sounds));
    EXPECT_TRUE(audio.isPlaying(Group::Music));
    EXPECT_EQ(log.count("unheard"), 1);
}

TEST(Audio, WithoutADeviceTheGameIsSilent) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "none-such");
    const FakeFiles files;
    LogCapture log;
    desktop::SdlAudio audio;

    // Neither an out-of-range volume nor a play may fail without a device; both calls together log
    // one message.
    audio.setVolume(Group::Music, -3);
    audio.play(Group::Music, "music", true);

    EXPECT_FALSE(audio.isPlaying(Group::Music));
    EXPECT_EQ(log.count("No sound device"), 1);
}
