/*
 * Composes the About box's texts and starts the system-information program, with message boxes as
 * its only display. LoadAboutTexts joins the version information passed in with the installed
 * versions that the caller's function looks up. StartSysInfo reads the registry through
 * GetKeyValue and hands what it finds to a starter and a file test, both of which a caller can
 * replace.
 */
#include "varigram/about/logic/about_texts.h"

#include <cstdio>
#include <filesystem>

#include "platform/shell/program_start.h"
#include "runtime/strings.h"
#include "varigram/ports/window_ports.h"
#include "varigram/version.h"

namespace vg {

namespace {

bool startDetached(const std::string& program) { return StartDetachedProgram(program, {}); }

bool fileExists(const std::string& path) {
    // With the error code passed in, a path that cannot be examined gives false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A folder and a file name in it, whichever separator the stored folder ends in.
std::string inFolder(const std::string& folder, const std::string& file) {
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder + file;
    return folder + "/" + file;
}

}  // namespace

ProgramVersionInfo ThisProgramVersionInfo() {
    ProgramVersionInfo info;
    info.title = "Varigram";
    info.fileDescription = "Varigram: control charts for Statistical Process Control";
    info.copyright = "Copyright (C) SELVO Kelmor";
    info.trademarks = "Varigram is a registered trademark of SELVO Kelmor";
    info.major = build::kVersionMajor;
    info.minor = build::kVersionMinor;
    info.revision = build::kVersionPatch;
    return info;
}

AboutTexts LoadAboutTexts(const ProgramVersionInfo& info,
                          const std::function<std::string(const std::string& product)>& installedVersion) {
    // The message does not stop the work: the texts are still built from whatever is there.
    if (info.fileDescription.empty() || info.copyright.empty() || info.trademarks.empty())
        ShowMessageBox("set filedescription, copyright and trademarks", kBoxOk);
    AboutTexts texts;
    texts.caption = "About " + info.title;
    std::string addOns = installedVersion("VGCombinedAddons");
    // Only the add-ons get this wording; an empty version of the program itself leaves its place
    // in the line blank.
    if (addOns.empty()) addOns = "not installed";
    texts.version = "Install Version: " + installedVersion("Varigram") + std::string(10, ' ') + "Build Version " +
                    std::to_string(info.major) + "." + std::to_string(info.minor) + "." +
                    std::to_string(info.revision) + kCrLf + "(Add-Ons install version: " + addOns + ")";
    texts.description = info.fileDescription + kCrLf + info.copyright;
    if (!info.trademarks.empty()) texts.description += std::string(kCrLf) + "Trademarks:" + info.trademarks;
    texts.disclaimer = kAboutWarning;
    return texts;
}

bool GetKeyValue(RegKey root, const std::string& keyName, const std::string& valueName, std::string& value) {
    RegKey key = 0;
    if (regOpenKey(root, keyName, key) != regcode::kSuccess) {
        value.clear();
        return false;
    }
    RegData data;
    if (regQueryValue(key, valueName, data, 1024) != regcode::kSuccess) {
        value.clear();
        // The key is open by now, so this way out has to close it too.
        regCloseKey(key);
        return false;
    }
    std::string bytes = data.bytes;
    // A text's closing NUL goes; a number keeps all four of its bytes.
    if (data.type != regtype::kDword && !bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    if (data.type == regtype::kString) {
        value = bytes;
    } else if (data.type == regtype::kDword) {
        std::string text = "&h";
        for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
            char digits[4];
            std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned char>(*it));
            text += digits;
        }
        value = text;
    }
    regCloseKey(key);
    return true;
}

void StartSysInfo(const std::function<bool(const std::string& program)>& start,
                  const std::function<bool(const std::string& path)>& exists) {
    // An empty std::function throws when called, so the defaults take its place here.
    const auto run = start ? start : startDetached;
    const auto there = exists ? exists : fileExists;
    std::string program;
    // The folder is looked up only when PATH cannot be read: a PATH whose program does not start
    // leads straight to the message.
    if (GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", program)) {
        if (run(program)) return;
    } else if (GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", program)) {
        const std::string file = inFolder(program, "MSINFO32.EXE");
        // The registry gives just the folder here, so the file is looked for before it is started.
        if (there(file) && run(file)) return;
    }
    ShowMessageBox("System Information Is Unavailable At This Time", kBoxOk);
}

}  // namespace vg
