// The Help menu's documents of the main window and the chart window.
#pragma once

#include <string>

namespace vg {

// The Help menu's documents, in the folder "Documents" beside the program.
enum class HelpDocument {
    gettingStarted,
    manual,
    taplineManual,
    addOnsFolder,
    multimakePresentation,
    slicingPresentation
};
std::string HelpDocumentPath(const std::string& programFolder, HelpDocument document);

}  // namespace vg
