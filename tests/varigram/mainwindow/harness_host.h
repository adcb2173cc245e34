// The host of the window harnesses: no web pages, an empty clipboard that takes anything.
#pragma once

#include <optional>
#include <string>

#include "varigram/startup/app_host.h"

namespace vg::testing {

class HarnessHost : public AppHost {
public:
    bool MakeWeb(bool, const std::string&) override { return true; }
    std::optional<std::string> ClipboardText(std::string&) override { return std::string(); }
    bool SetClipboardText(const std::string&, std::string&) override { return true; }
};

}  // namespace vg::testing
