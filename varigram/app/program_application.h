// The program's Qt application. Its one difference from Qt's: an error that escapes an event
// handler never ends the program. It is caught where the event was delivered, shown in a message
// box that says what failed and where, and the program goes on with every open chart as it was.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <string>

namespace vg {

class ProgramApplication : public QApplication {
    Q_OBJECT
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The errors caught so far, for the program's end and for tests.
    int caughtErrors() const { return caught_; }

private:
    void report(const std::string& what, QObject* receiver, const QEvent* event);
    void showReport();

    int depth_ = 0;
    int caught_ = 0;
    std::string pending_;     // the report waiting for its box
    std::string lastShown_;   // the report of the last box, which a repeat does not show again
    bool boxShown_ = false;   // a report's box is up: later reports wait
    QElapsedTimer sinceBox_;  // since the last report's box closed
};

// Where an event went, as a report names it: "the Paint event of fgInput (QTableView) in frminput".
std::string EventPlace(const QObject* receiver, const QEvent* event);

// The report's text for an error caught at the place.
std::string EscapedErrorReport(const std::string& what, const std::string& place);

}  // namespace vg
