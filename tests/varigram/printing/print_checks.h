// What the print tests share: the modal print windows answered from a timer, printed PDF files
// read back with poppler's pdfinfo, pdftotext and pdftoppm, the folder the pictures are left in,
// and the clipboard read by another program.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/shell/program_start.h"

namespace vg::testing {

// Answers the window of the name each time it is shown: once the event loop runs after its
// show, `before` looks at it or works it, then its button of the name is clicked (none: the
// window is left to `before`). The count says how many times the window came.
class ModalAnswer : public QObject {
public:
    ModalAnswer(QString window, QString button, std::function<void(QWidget&)> before = {})
        : window_(std::move(window)), button_(std::move(button)), before_(std::move(before)) {
        qApp->installEventFilter(this);
    }
    ~ModalAnswer() override { qApp->removeEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType() || watched->objectName() != window_) return false;
        auto* shown = static_cast<QWidget*>(watched);
        if (!shown->isWindow()) return false;
        ++count_;
        // Ahead of what the window's own show queues (the runner's job).
        QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(shown)] {
            if (window.isNull()) return;
            if (before_) before_(*window);
            if (button_.isEmpty() || window.isNull()) return;
            if (auto* button = window->findChild<QAbstractButton*>(button_)) button->click();
        });
        return false;
    }

private:
    QString window_;
    QString button_;
    std::function<void(QWidget&)> before_;
    int count_ = 0;
};

inline bool popplerInstalled() { return FindProgram("pdfinfo") && FindProgram("pdftotext") && FindProgram("pdftoppm"); }

// The page count pdfinfo reads from the file; -1 when it cannot read it.
inline int pdfPageCount(const std::string& pdf) {
    const ProgramRun run = RunProgram("pdfinfo", {pdf}, "", 30000, true);
    if (run.exitCode != 0) return -1;
    const std::string::size_type at = run.output.find("Pages:");
    if (at == std::string::npos) return -1;
    return std::stoi(run.output.substr(at + 6));
}

// The size of each page in points, as pdfinfo reads them from the file (width, height); empty
// when it cannot read it.
inline std::vector<std::pair<int, int>> pdfPageSizes(const std::string& pdf) {
    const int pages = pdfPageCount(pdf);
    if (pages < 1) return {};
    const ProgramRun run = RunProgram("pdfinfo", {"-f", "1", "-l", std::to_string(pages), pdf}, "", 30000, true);
    std::vector<std::pair<int, int>> sizes;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        double width = 0, height = 0;
        int page = 0;
        if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &width, &height) == 3)
            sizes.emplace_back(int(width + 0.5), int(height + 0.5));
    }
    return sizes;
}

// The text of one page (from 1), laid out as printed.
inline std::string pdfPageText(const std::string& pdf, int page) {
    const std::string n = std::to_string(page);
    const ProgramRun run = RunProgram("pdftotext", {"-layout", "-f", n, "-l", n, pdf, "-"}, "", 30000, true);
    EXPECT_EQ(run.exitCode, 0);
    return run.output;
}

// A word of a page as pdftotext places it, in points from the page's top left.
struct PdfWord {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The words of one page (from 1) with their boxes (pdftotext -bbox).
inline std::vector<PdfWord> pdfPageWords(const std::string& pdf, int page) {
    const std::string n = std::to_string(page);
    const ProgramRun run = RunProgram("pdftotext", {"-bbox", "-f", n, "-l", n, pdf, "-"}, "", 30000, true);
    EXPECT_EQ(run.exitCode, 0);
    std::vector<PdfWord> words;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        PdfWord w;
        char text[512] = {};
        if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%511[^<]", &w.left,
                        &w.top, &w.right, &w.bottom, text) == 5) {
            w.text = text;
            words.push_back(w);
        }
    }
    return words;
}

// One page rendered by pdftoppm at the resolution, written as <stem>.png and read back.
inline QImage renderPdfPage(const std::string& pdf, int page, int dpi, const std::string& stem) {
    const std::string n = std::to_string(page);
    const ProgramRun run = RunProgram(
        "pdftoppm", {"-png", "-r", std::to_string(dpi), "-f", n, "-l", n, "-singlefile", pdf, stem}, "", 30000, false);
    EXPECT_EQ(run.exitCode, 0);
    return QImage(QString::fromStdString(stem + ".png"));
}

// The folder the pictures are left in for a look by eye: $VG_SCREENSHOT_DIR, else
// $VG_PICTURE_DIR, else the temporary folder.
inline QString screenshotFolder() {
    for (const char* name : {"VG_SCREENSHOT_DIR", "VG_PICTURE_DIR"})
        if (const char* folder = std::getenv(name)) {
            QDir().mkpath(QString::fromLocal8Bit(folder));
            return QString::fromLocal8Bit(folder);
        }
    return QDir::tempPath();
}

// What another program (xclip) reads from the clipboard as the type (text when empty); the event
// loop runs meanwhile, since this program serves the clipboard.
inline QByteArray readClipboardThroughXclip(const QString& type = QString()) {
    QStringList arguments{QStringLiteral("-selection"), QStringLiteral("clipboard")};
    if (!type.isEmpty()) arguments << QStringLiteral("-t") << type;
    arguments << QStringLiteral("-o");
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), arguments);
    QElapsedTimer clock;
    clock.start();
    while (xclip.state() != QProcess::NotRunning && clock.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        xclip.waitForFinished(10);
    }
    return xclip.readAllStandardOutput();
}

}  // namespace vg::testing
