// Converting a document with LibreOffice in headless mode: each run has a profile folder of its
// own, so that a LibreOffice the user has open is never touched, and a time limit, after which
// LibreOffice is stopped with every process it started; so it is when the user cancels the wait
// (runtime/long_wait.h), which the windows show meanwhile.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

struct OfficeRunOptions {
    // The program, looked up on PATH unless it holds a "/".
    QString program = QStringLiteral("soffice");
    int timeLimitMilliseconds = 60000;
    // The filter that reads the document; empty: LibreOffice tells the document's kind itself.
    QString importFilter;
    // Called about every 50 milliseconds while LibreOffice works.
    std::function<void()> whileWaiting;
};

// Converts the document into the folder (which must exist and should be empty) and gives the
// files written there. target is the conversion LibreOffice is asked for: a file type ("xlsx")
// or a type with its filter and options ("txt:Text - txt - csv (StarCalc):9,34,UTF8"). Errors:
// 429 when the program is not there; 440 when it could not be started, wrote nothing (it could
// not read the document) or did not end within the time limit, the description naming the
// document and what LibreOffice said; 18 when the user cancelled the wait.
QStringList ConvertWithOffice(const QString& document, const QString& target, const QString& outputFolder,
                              const OfficeRunOptions& options);

}  // namespace vg::tapline

#pragma GCC visibility pop
