// The chart model's messages go through this seam; the program connects it to its message
// box routine at start-up, tests connect a recorder.
#pragma once

#include <functional>
#include <string>

namespace vg {

// The message-box codes the chart model passes: an OK button with an icon.
inline constexpr int kMessageExclamation = 48;
inline constexpr int kMessageInformation = 64;

using ModelMessageHandler = std::function<void(const std::string& prompt, int buttons)>;

// Installs the handler and returns the one it replaces. Until one is installed the
// messages go to the standard error stream, so none is lost.
ModelMessageHandler setModelMessageHandler(ModelMessageHandler handler);

void ShowModelMessage(const std::string& prompt, int buttons);

}  // namespace vg
