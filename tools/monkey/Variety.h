#pragma once

#include "tests/support/Game.h"
#include "tools/monkey/Dice.h"

/// What the world may hand the game: mostly what it expects, and now and then something else.
namespace Variety {

/// Every remote setting with its built-in value.
Json remoteDefaults();
Json::Object remoteSettings(Dice& dice);
GameSetup setup(Dice& dice);

std::string text(Dice& dice);
std::string link(Dice& dice);
std::string launchData(Dice& dice);
std::string completionReply(Dice& dice);
TimeSpan calendarJump(Dice& dice);
Rooms::Event duelEvent(Dice& dice);

constexpr char friendsRoom[] = "ABC234";

} // namespace Variety
