#pragma once

#include "app/Options.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class App;
class Clock;
namespace local {
class ManualCalendar;
}

/// Plays the whole game without a window, through the inputs a player has. What a player could not do throws.
class Driver {
public:
    struct Settings {
        std::optional<std::uint64_t> seed;
        /// Local time at the start; the machine's when there is none.
        std::optional<DateTime> now;
        /// Otherwise time moves only with the frames that are asked for.
        bool realTime = false;
        /// Otherwise only a screenshot draws.
        bool drawFrames = false;
    };
    struct Dump {
        /// Name to label, for all that a player could tap now.
        std::map<std::string, std::string> controls;
        /// Name to text without markup, for all visible labels, as it is drawn: cut short with an ellipsis, if so.
        std::map<std::string, std::string> texts;
        /// The visible labels whose text does not fit.
        std::vector<std::string> clipped;
    };
    enum class Key { Tab, BackTab, Enter, Left, Right, Back };

    static constexpr double frameSeconds = 1.0 / 60;
    /// The longest frame that the engine does not shorten: the cheapest way to let time pass.
    static constexpr int slowFrame = 20;

    /// Starts the game, up to but not including its first frame. Needs the Qt application.
    Driver(Options options, Settings settings);
    ~Driver();

    /// Ends the game as a closed window does, and starts it again with the options as they are then.
    void restart();

    /// One frame, which on a slow machine lasts as long as several.
    void frame(int length = 1);
    void wait(double seconds);
    /// Scrolls the control into view, presses and releases it, and runs a frame.
    void tap(const std::string& name);
    /// Presses and releases wherever that lands; `x` and `y` are shares of the window, from its top left corner.
    void tapAt(double x, double y);
    /// Into the field that has the keyboard.
    void type(const std::string& text);
    void press(Key key);
    void back() { press(Key::Back); }
    void pause();
    void resume();
    /// As when a second start hands the link over.
    void link(const std::string& url);

    bool canTap(const std::string& name);
    /// The names of all that a player could tap now. Far cheaper than a dump.
    std::vector<std::string> controls();
    bool canType() const;
    /// Active, and neither faded out nor shrunk to nothing.
    bool isShown(const std::string& name);
    /// The name of the control that has the keyboard; empty when none has.
    std::string focused();
    Dump dump();
    void draw();
    void shot(const std::string& file);
    bool isPaused() const;
    bool hasQuit() const;

    local::ManualCalendar& calendar() { return *date; }

    Options options;
    /// With `drawFrames`, the milliseconds that each frame took, together with the input before it.
    std::vector<double> frameWork;

protected:
    void stop();
    void start();

private:
    Settings settings;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<local::ManualCalendar> date;
    double dateSetAt = 0;
    double inputWork = 0;
    std::unique_ptr<App> app;
};
