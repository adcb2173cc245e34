/*
 * Gathers the splash window's texts and decides what a key press on it does. LoadSplashTexts sets
 * the built-in values first, then lets the contact file replace the web line and supply the font
 * size and contact block. The built-in block is used only when that file cannot be opened.
 */
#include "varigram/splash/logic/splash_texts.h"

#include <fstream>

#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/version.h"

namespace vg {

namespace {

// A line without its end: the file may end its lines in CR LF or LF alone.
bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void readContactFile(std::istream& in, SplashTexts& texts) {
    std::string line;
    // An empty file still counts as opened: it gives an empty block, not the built-in one, and
    // leaves the web line as it was.
    if (!readLine(in, line)) {
        texts.contactBlock.clear();
        return;
    }
    if (IsNumeric(line)) texts.contactFontSize = Val(line);
    std::string block;
    if (readLine(in, line)) {
        texts.web = line;
        while (readLine(in, line)) block += line + kCrLf;
    }
    texts.contactBlock = block;
}

}  // namespace

std::string BuildVersionLine(int major, int minor, int revision) {
    return "(Build Version=" + std::to_string(major) + "-" + std::to_string(minor) + "-" + std::to_string(revision) +
           ")";
}

std::string BuiltInContactBlock() {
    const char* lines[] = {"12 Mill Lane",
                           "Riverside",
                           "Northbridge",
                           "NB4 7QT",
                           "Tel: 01632 960123",
                           "Fax: 01632 960124",
                           "E-mail: info@selvo-kelmor.example"};
    std::string block;
    for (const char* line : lines) {
        if (!block.empty()) block += kCrLf;
        block += line;
    }
    return block;
}

SplashTexts LoadSplashTexts(const std::string& programFolder) {
    SplashTexts texts;
    texts.registeredTrademark = "\u00AE";
    texts.version = "Version 4.0";
    texts.build = BuildVersionLine(build::kVersionMajor, build::kVersionMinor, build::kVersionPatch);
    // Set before the file is read, so that a file with fewer than two lines keeps this web line.
    texts.web = kSplashWebLine;
    std::ifstream in(programFolder + kContactFileName, std::ios::binary);
    if (in.is_open()) {
        readContactFile(in, texts);
    } else {
        texts.contactBlock = BuiltInContactBlock();
    }
    return texts;
}

bool SplashKeyCloses(char key) {
    // A null character, which stands for a non-ASCII key, closes the window too.
    if (key != 'i' && key != 'I') return true;
    ShowMessageBox(std::string("Current file path and file name:") + kCrLf + kCrLf + workingChart().strVarigramFileName,
                   kBoxOk + kBoxInformation);
    return false;
}

}  // namespace vg
