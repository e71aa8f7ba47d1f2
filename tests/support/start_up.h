#pragma once

#include "support/player.h"

namespace fennick {

/// Starts the shipped game, agrees to the consent form if it asks, and returns in the frame in which the splash has
/// gone: some six seconds later, with ads loaded and remote values activated. To prepare a save, write it first.
void StartPastSplash(PlayTest& game);
/// The last part of that.
void WaitOutSplash(GameTest& game);

// Each of these raises an error unless a full-screen ad is showing, or is about to.
void WatchAd(PlayTest& game);
void CloseAdEarly(PlayTest& game);

}  // namespace fennick
