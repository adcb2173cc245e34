// Where the statistics routines put their messages for the user.
#pragma once

#include <functional>
#include <string>

namespace vg {

inline constexpr int kMessageExclamation = 48;  // exclamation icon, OK button
inline constexpr int kMessageInformation = 64;  // information icon, OK button

// Shows the message (no title); the statistics go on after it whatever the answer.
void ShowStatsMessage(const std::string& prompt, int buttons);

// Routes the messages elsewhere (tests collect them); an empty function restores the default.
using StatsMessageSink = std::function<void(const std::string& prompt, int buttons)>;
StatsMessageSink setStatsMessageSink(StatsMessageSink sink);

}  // namespace vg
