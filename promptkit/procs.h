// The library's public object: a message box and an input box that look like the rest
// of the program and answer like the system's. One object per call; it keeps no state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::promptkit {

class Procs {
public:
    // The standard flag word -> the standard answer code (1 OK .. 7 No; 0 for a button
    // without meaning in the set). An empty title gives the running program's internal name.
    int16_t ShowMsgBox(const std::string& strPrompt, int32_t intButtons = 0, const std::string& strTitle = {},
                       const std::optional<std::string>& HelpFile = std::nullopt,
                       const std::optional<int32_t>& Context = std::nullopt);

    // A one-line input box at XPos, YPos (twips; negative centres it) -> the text, or the
    // empty text when cancelled. With a help file the system input box is shown instead.
    std::string ShowInputBox(const std::string& strPrompt, const std::string& strTitle = {},
                             const std::string& strDefault = {}, float XPos = -1, float YPos = -1,
                             const std::optional<std::string>& HelpFile = std::nullopt,
                             const std::optional<int32_t>& Context = std::nullopt);
};

}  // namespace vg::promptkit

#pragma GCC visibility pop
