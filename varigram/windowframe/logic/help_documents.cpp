/*
 * Turns an entry of the Help menu into a file or folder name and puts the program's documents
 * folder in front of it.
 */
#include "varigram/windowframe/logic/help_documents.h"

#include "platform/shell/open_document.h"

namespace vg {

std::string HelpDocumentName(HelpDocument document) {
    switch (document) {
        case HelpDocument::gettingStarted: return "Getting Started Guide.html";
        case HelpDocument::manual: return "Varigram v4 Manual.html";
        case HelpDocument::taplineManual: return "Tapline manual for v3.html";
        case HelpDocument::addOnsFolder: return "Add-ons";
        case HelpDocument::multimakePresentation: return "Multimake Dicing Slicing.html";
        case HelpDocument::slicingPresentation: return "Dicing & Slicing.html";
    }
    // Reached only by a value outside the enumeration; the path is then the documents folder
    // alone.
    return {};
}

std::string HelpDocumentPath(const std::string& programFolder, HelpDocument document) {
    // No separator is added here, so the folder must come with its own at the end.
    return DocumentsFolderOfProgram(programFolder) + HelpDocumentName(document);
}

}  // namespace vg
