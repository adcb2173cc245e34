// The Help menu's documents of the main window and the chart window.
#pragma once

#include <string>

namespace vg {

// The Help menu's documents: pages in the package's documents folder, and the folder of the
// add-ons' pages.
enum class HelpDocument {
    gettingStarted,
    manual,
    taplineManual,
    addOnsFolder,
    multimakePresentation,
    slicingPresentation
};
inline constexpr HelpDocument kHelpDocuments[] = {
    HelpDocument::gettingStarted,        HelpDocument::manual,
    HelpDocument::taplineManual,         HelpDocument::addOnsFolder,
    HelpDocument::multimakePresentation, HelpDocument::slicingPresentation,
};
// The document's name in the documents folder.
std::string HelpDocumentName(HelpDocument document);
// The document of the program in programFolder (platform/shell/open_document.h says where).
std::string HelpDocumentPath(const std::string& programFolder, HelpDocument document);

}  // namespace vg
