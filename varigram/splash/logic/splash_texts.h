// What the splash window shows: the product, version and build lines, the maker's contact
// details (from the contact file in the program's folder, else the built-in ones), and what a
// key press on it does.
#pragma once

#include <optional>
#include <string>

namespace vg {

// The maker's own texts.
inline constexpr const char* kSplashMakerName1 = "SELVO";
inline constexpr const char* kSplashMakerName2 = "Kelmor";
inline constexpr const char* kSplashLegalNotice =
    "This program is protected by copyright law. Copying or passing it on without permission is not allowed.";
inline constexpr const char* kSplashSupportLine = "Technical support: support@selvo-kelmor.example";
inline constexpr const char* kSplashWebLine = "On the web: www.selvo-kelmor.example";

// The contact file of the program's folder.
inline constexpr const char* kContactFileName = "ABinfo.txt";

struct SplashTexts {
    std::string registeredTrademark;        // the registered-trademark sign
    std::string version;                    // "Version 4.0"
    std::string build;                      // "(Build Version=6-0-0)"
    std::string web;                        // the web line
    std::string contactBlock;               // the contact block, lines joined by CR LF
    std::optional<double> contactFontSize;  // the contact block's font size, when the file gave one
};

// The build line of a version: "(Build Version=" major "-" minor "-" revision ")".
std::string BuildVersionLine(int major, int minor, int revision);

// The built-in contact block: street, district, town, post code, telephone, fax and e-mail,
// joined by CR LF with none after the last.
std::string BuiltInContactBlock();

// The splash's texts for this build, with the contact file of the program's folder (ending in
// "/") when it can be read: line 1 the block's font size (skipped when it is no number), line 2
// the web line, each further line part of the block followed by CR LF.
SplashTexts LoadSplashTexts(const std::string& programFolder);

// A key pressed on the splash window. "I" or "i" shows the current chart's path and file name
// in a box and keeps the window; true when the window is to close (every other key).
bool SplashKeyCloses(char key);

}  // namespace vg
