// Another program on the desktop's clipboard, for the tests that run under Xvfb: xclip runs to its
// end while this program keeps serving the clipboard it owns (its event loop runs meanwhile).
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vg::testing {

// Runs xclip with the arguments, the input on its standard input; its standard output.
inline QString RunXclip(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(QStringLiteral("xclip"), arguments);
    if (!input.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(10);
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The clipboard's text as xclip reads it, and text put on the clipboard by xclip.
inline QString ClipboardTextByXclip() {
    return RunXclip({QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
}
// It returns once this program sees the text: until it has handled the loss of the clipboard, it
// would still read what it owned before.
inline void PutOnClipboardByXclip(const QByteArray& text) {
    RunXclip({QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("clipboard")}, text);
    const QString wanted = QString::fromUtf8(text);
    QElapsedTimer timer;
    timer.start();
    while (QApplication::clipboard()->text() != wanted && timer.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace vg::testing
