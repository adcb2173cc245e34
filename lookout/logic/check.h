// The check that an attached data file still exists before its data are read. When it does
// not, the user is helped out: a file of the same name in another folder is offered, the user
// may search for the file or go on without it, and standing rules can answer instead of the
// user. One object serves one command.
#pragma once

#include <string>
#include <vector>

namespace vg::lookout {

// The three texts the caller gives the check, handed on to its windows.
struct CheckTexts {
    std::string strAppEXENameForRegistry;     // settings application of the rules; empty: no "&Options ..."
    std::string strHowToViewOptionsDirectly;  // note at the foot of the rules dialog
    std::string strNameForCaption;            // program name in front of the captions
};

// The file dialog the user searches with.
struct FileSearchRequest {
    std::string title;
    std::vector<std::string> filters;  // name filters, the first one selected
    std::string defaultExtension;
    std::string startFileName;  // the missing file's full name
};

struct FileSearchOutcome {
    enum class Kind { chosen, cancelled, failed };
    Kind kind = Kind::cancelled;
    std::string fileName;  // chosen: the full name
};

// The windows of the check: the question, the file dialog, the rules dialog and a notice.
class LookoutWindows {
public:
    virtual ~LookoutWindows() = default;
    // The question about a missing file (found: the file of the same name elsewhere, or empty)
    // -> a MissingFileAnswer. The rules have been applied before; the window applies them again
    // after its "&Options ..." changed them.
    virtual int askAboutMissingFile(const CheckTexts& texts, const std::string& missing, const std::string& found) = 0;
    virtual FileSearchOutcome searchForFile(const CheckTexts& texts, const FileSearchRequest& request) = 0;
    // The rules dialog, modal -> true when the user confirmed it.
    virtual bool showOptions(const CheckTexts& texts) = 0;
    virtual void showNotice(const std::string& caption, const std::string& text) = 0;
};

// The windows in force: those installed (the desktop's, at start-up) or, until then, windows
// that ask nobody: the question goes on without the file, a search finds nothing, the rules
// dialog is not confirmed and a notice goes to the standard error stream.
LookoutWindows& lookoutWindows();
// nullptr returns to the windows that ask nobody.
void installLookoutWindows(LookoutWindows* windows);

// What CheckFileExists writes back.
struct FileCheckResult {
    std::string strNewFileName;
    bool blnSpecifiedFileExists = true;
    bool blnUseNewFileName = false;
    bool blnCancelSelected = false;
    bool blnError = false;
};

// How a file name fared when opened for reading.
struct FileReadability {
    enum class State { readable, missing, unreadable };
    State state = State::missing;
    std::string reason;  // unreadable: what stopped the reading
};
FileReadability TestFileForReading(const std::string& fileName);

// The file of the missing file's name in the other file's folder, or empty when the other
// name has no folder of its own.
std::string SameNameCandidate(const std::string& missingFile, const std::string& otherFile);
// The file dialog for a search for the missing file.
FileSearchRequest SearchRequestFor(const std::string& missingFile);

class Check {
public:
    // On the windows in force, or on the windows given.
    Check();
    explicit Check(LookoutWindows& windows);

    std::string strAppEXENameForRegistry;
    std::string strHowToViewOptionsDirectly;
    std::string strNameForCaption;

    // Reporting off: a missing file is only reported in the result. A file that is there but
    // cannot be read is never replaced by another: with reporting on the user is told why, and
    // the result has blnError.
    FileCheckResult CheckFileExists(bool blnReportIfFileNotExist, const std::string& strFileNameToFind,
                                    const std::string& strFileNameForOtherFolderToLookIn,
                                    bool blnNoSelectedLikeCancel = false);
    // The rules dialog.
    void ShowOptions();

private:
    CheckTexts texts() const;
    int ask(const std::string& missing, const std::string& found);
    void search(const std::string& missing, FileCheckResult& result);

    LookoutWindows& windows_;
};

}  // namespace vg::lookout
