#include "varigram/windowframe/logic/help_documents.h"

namespace vg {

std::string HelpDocumentPath(const std::string& programFolder, HelpDocument document) {
    const char* name = "";
    switch (document) {
        case HelpDocument::gettingStarted: name = "Getting Started Guide.pdf"; break;
        case HelpDocument::manual: name = "Varigram v4 Manual.pdf"; break;
        case HelpDocument::taplineManual: name = "Tapline manual for v3.pdf"; break;
        case HelpDocument::addOnsFolder: name = "Add-ons"; break;
        case HelpDocument::multimakePresentation: name = "Multimake Dicing Slicing.pps"; break;
        case HelpDocument::slicingPresentation: name = "Dicing & Slicing.pps"; break;
    }
    return programFolder + "Documents/" + name;
}

}  // namespace vg
