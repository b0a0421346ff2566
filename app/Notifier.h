#pragma once

struct Options;

/// `corvantiske --notify`: delivers notifications while the game is closed.
namespace Notifier {

/// Shows what is due, of every profile unless the options name one. While any of it can still be clicked it stays, to
/// start the game on it. Gives the exit status. Needs a Qt application, but no display.
int run(const Options& options);

} // namespace Notifier
