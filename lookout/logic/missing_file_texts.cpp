/*
 * Builds the caption and the message texts of the missing-file windows from plain strings, keeping
 * no state and leaving the display to the caller.
 */
#include "lookout/logic/missing_file_texts.h"

namespace vg::lookout {

namespace {

// Ends a line and leaves one empty line after it.
constexpr const char* kTwoLines = "\r\n\r\n";

}  // namespace

std::string WindowCaption(const std::string& programName, const std::string& title) {
    if (programName.empty()) return title;
    return programName + " - " + title;
}

std::string MissingFileMessage(const std::string& missingFile, const std::string& foundFile) {
    std::string text = std::string("Unable to find the file:") + kTwoLines + missingFile + kTwoLines;
    // An empty foundFile means that nothing was found, so the text names two choices, searching
    // and going on, and leaves out 'Use Found File'.
    if (foundFile.empty()) {
        return text + "Click on 'Search for File' to find the file yourself, or " +
               "click on 'Do Not Search' to continue without the file.";
    }
    // The found file is only of the same name: nothing says it is newer.
    return text + "However, there is a file with the same " + "name in the current folder:" + kTwoLines + foundFile +
           kTwoLines + "Click on 'Use Found File' to continue with this file, " +
           "click on 'Search for File' to find the file yourself, or " +
           "click on 'Do Not Search' to continue without the file.";
}

std::string UnreadableFileMessage(const std::string& fileName, const std::string& reason) {
    return std::string("Unable to read the file:") + kTwoLines + fileName + kTwoLines + reason + kTwoLines +
           "The file is there, so no other file is used in its place. Make it readable (or close the "
           "program that holds it) and try again.";
}

}  // namespace vg::lookout
