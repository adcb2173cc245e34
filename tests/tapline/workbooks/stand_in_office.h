// Test helper: a stand-in for LibreOffice, a script named soffice in a folder of its own, that
// hangs (it starts a process of its own and waits for it, never ending) or fails (it says what
// LibreOffice says of a document it cannot load and writes nothing). Put first on PATH for a
// scope, the program's own reads meet it in LibreOffice's place.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QtGlobal>

namespace vg::tapline::testing {

// Whether the process is gone (or ended and waits only to be reaped).
inline bool ProcessEnded(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray fields = stat.readAll();
    const qsizetype close = fields.lastIndexOf(')');
    return close > 0 && fields.mid(close + 2, 1) == "Z";
}

class StandInOffice {
public:
    enum class Kind { Hangs, Fails };
    // What the failing one says, as LibreOffice does of a document it cannot load.
    static constexpr const char* kFailure = "Error: source file could not be loaded";

    explicit StandInOffice(Kind kind) {
        QFile script(program());
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        if (kind == Kind::Hangs)
            script.write(QStringLiteral("#!/bin/sh\nsleep 60 &\necho $! > '%1'\nwait\n").arg(pidFile()).toUtf8());
        else
            script.write(QByteArray("#!/bin/sh\necho '") + kFailure + "'\nexit 1\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~StandInOffice() {
        if (onPath_) qputenv("PATH", path_);
    }
    StandInOffice(const StandInOffice&) = delete;
    StandInOffice& operator=(const StandInOffice&) = delete;

    QString program() const { return folder.filePath(QStringLiteral("soffice")); }
    // Found as soffice on PATH, ahead of LibreOffice, until the stand-in goes.
    void putFirstOnPath() {
        if (onPath_) return;
        path_ = qgetenv("PATH");
        qputenv("PATH", folder.path().toUtf8() + ':' + path_);
        onPath_ = true;
    }
    // The process the hanging one started, once it has: it has ended when the read stopped it.
    bool childEnded() const {
        QFile pid(pidFile());
        if (!pid.open(QIODevice::ReadOnly)) return false;
        const pid_t child = pid.readAll().trimmed().toInt();
        if (child <= 0) return false;
        for (int i = 0; i < 40 && !ProcessEnded(child); ++i) QThread::msleep(50);
        return ProcessEnded(child);
    }
    QString pidFile() const { return folder.filePath(QStringLiteral("child.pid")); }

    QTemporaryDir folder;

private:
    bool onPath_ = false;
    QByteArray path_;
};

}  // namespace vg::tapline::testing
