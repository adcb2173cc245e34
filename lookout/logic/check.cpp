#include "lookout/logic/check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "lookout/logic/file_not_found_rules.h"
#include "lookout/logic/missing_file_texts.h"
#include "runtime/seams.h"
#include "shared/paths/relative_paths.h"

namespace vg::lookout {

FileReadability TestFileForReading(const std::string& fileName) {
    if (fileName.empty()) return {FileReadability::State::missing, {}};
    // Without blocking, so that a named pipe cannot hold the check up.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {FileReadability::State::missing, {}};
        return {FileReadability::State::unreadable, std::strerror(error)};
    }
    struct stat info {};
    const bool folder = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    ::close(fd);
    if (folder) return {FileReadability::State::unreadable, "It is a folder, not a file."};
    return {FileReadability::State::readable, {}};
}

std::string SameNameCandidate(const std::string& missingFile, const std::string& otherFile) {
    // Only a full name says which folder is meant: a bare or relative name would be looked up
    // wherever the program happens to be.
    if (otherFile.empty() || otherFile.front() != '/') return {};
    const std::string folder = otherFile.substr(0, otherFile.rfind('/') + 1);
    const std::string filePart = GetFileNamePart(missingFile);
    if (filePart.empty()) return {};
    return folder + filePart;
}

FileSearchRequest SearchRequestFor(const std::string& missingFile) {
    FileSearchRequest request;
    request.title = "Find File";
    request.startFileName = missingFile;
    // The extension of the file part only: a dot in a folder name is no extension.
    const std::string filePart = GetFileNamePart(missingFile);
    const size_t dot = filePart.rfind('.');
    if (dot != std::string::npos && dot + 1 < filePart.size()) {
        request.defaultExtension = filePart.substr(dot + 1);
        request.filters.push_back("Like File (*." + request.defaultExtension + ")");
    }
    request.filters.push_back("All Files (*)");
    return request;
}

namespace {

class WindowsAskingNobody : public LookoutWindows {
public:
    int askAboutMissingFile(const CheckTexts&, const std::string&, const std::string&) override {
        return kAnswerDoNotSearch;
    }
    FileSearchOutcome searchForFile(const CheckTexts&, const FileSearchRequest&) override { return {}; }
    bool showOptions(const CheckTexts&) override { return false; }
    void showNotice(const std::string& caption, const std::string& text) override {
        std::cerr << caption << ": " << text << '\n';
    }
};

Hook<LookoutWindows*> installedWindows("installLookoutWindows");

}  // namespace

LookoutWindows& lookoutWindows() {
    static WindowsAskingNobody nobody;
    LookoutWindows* installed = installedWindows.get();
    return installed != nullptr ? *installed : nobody;
}

void installLookoutWindows(LookoutWindows* windows) { installedWindows.install(windows); }

Check::Check() : windows_(lookoutWindows()) {}

Check::Check(LookoutWindows& windows) : windows_(windows) {}

CheckTexts Check::texts() const { return {strAppEXENameForRegistry, strHowToViewOptionsDirectly, strNameForCaption}; }

FileCheckResult Check::CheckFileExists(bool blnReportIfFileNotExist, const std::string& strFileNameToFind,
                                       const std::string& strFileNameForOtherFolderToLookIn,
                                       bool blnNoSelectedLikeCancel) {
    FileCheckResult result;
    const FileReadability readability = TestFileForReading(strFileNameToFind);
    if (readability.state == FileReadability::State::readable) return result;

    result.blnSpecifiedFileExists = false;
    if (!blnReportIfFileNotExist) return result;
    if (readability.state == FileReadability::State::unreadable) {
        result.blnError = true;
        windows_.showNotice(WindowCaption(strNameForCaption, kUnreadableFileTitle),
                            UnreadableFileMessage(strFileNameToFind, readability.reason));
        return result;
    }

    std::string found = SameNameCandidate(strFileNameToFind, strFileNameForOtherFolderToLookIn);
    if (TestFileForReading(found).state != FileReadability::State::readable) found.clear();

    switch (ask(strFileNameToFind, found)) {
        case kAnswerUseFoundFile:
            if (found.empty()) {
                result.blnCancelSelected = true;
                break;
            }
            result.strNewFileName = found;
            result.blnUseNewFileName = true;
            break;
        case kAnswerSearch: search(strFileNameToFind, result); break;
        case kAnswerDoNotSearch: result.blnCancelSelected = blnNoSelectedLikeCancel; break;
        default: result.blnCancelSelected = true; break;
    }
    return result;
}

int Check::ask(const std::string& missing, const std::string& found) {
    if (const auto byRules = AnswerByRules(ReadFileNotFoundRules(strAppEXENameForRegistry), !found.empty())) {
        return *byRules;
    }
    return windows_.askAboutMissingFile(texts(), missing, found);
}

void Check::search(const std::string& missing, FileCheckResult& result) {
    const FileSearchOutcome outcome = windows_.searchForFile(texts(), SearchRequestFor(missing));
    switch (outcome.kind) {
        case FileSearchOutcome::Kind::chosen:
            result.strNewFileName = outcome.fileName;
            result.blnUseNewFileName = true;
            break;
        case FileSearchOutcome::Kind::cancelled: result.blnCancelSelected = true; break;
        case FileSearchOutcome::Kind::failed:
            result.blnCancelSelected = true;
            result.blnError = true;
            break;
    }
}

void Check::ShowOptions() { windows_.showOptions(texts()); }

}  // namespace vg::lookout
