// Each opener is watched by an object of its own under the application object: the file that
// becomes readable at the opener's end wakes it (where the system gives none, a look ten times a
// second), and it goes once the opener has ended or its time is up.
#include "shared/windows/opener_watch.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <utility>

#include "platform/shell/open_document.h"
#include "platform/shell/program_start.h"

namespace vg {

namespace {

// What an opener writes last to its error stream that a message shows.
constexpr std::size_t kMostOpenerErrors = 4096;
constexpr int kLookMilliseconds = 100;

int watched = 0;

class OneOpenerWatch : public QObject {
public:
    OneOpenerWatch(const WatchedProgram& opener, std::string path, std::function<void(const std::string&)> tell)
        : QObject(QCoreApplication::instance()),
          opener_(opener),
          path_(std::move(path)),
          tell_(std::move(tell)),
          end_(opener_) {
        ++watched;
        if (end_.file() >= 0) {
            ended_ = new QSocketNotifier(end_.file(), QSocketNotifier::Read, this);
            connect(ended_, &QSocketNotifier::activated, this, [this] { look(); });
        } else {
            looks_ = new QTimer(this);
            connect(looks_, &QTimer::timeout, this, [this] { look(); });
            looks_->start(kLookMilliseconds);
        }
        QTimer::singleShot(kOpenerWatchMilliseconds, this, [this] { deleteLater(); });
    }
    ~OneOpenerWatch() override {
        if (!done_) --watched;
        if (opener_.ended) return;
        StopWatchingProgram(opener_);
        TakeWatchedProgramErrors(opener_, 0);
    }
    OneOpenerWatch(const OneOpenerWatch&) = delete;
    OneOpenerWatch& operator=(const OneOpenerWatch&) = delete;

private:
    void look() {
        if (opener_.ended || CheckWatchedProgram(opener_)) return;
        done_ = true;
        --watched;
        if (ended_ != nullptr) ended_->setEnabled(false);
        if (looks_ != nullptr) looks_->stop();
        const std::string message =
            OpenerEndMessage(path_, opener_.exitCode, TakeWatchedProgramErrors(opener_, kMostOpenerErrors));
        const std::function<void(const std::string&)> tell = tell_;
        deleteLater();
        // The message's box runs events of its own: nothing of this watch is used after it.
        if (!message.empty() && tell) tell(message);
    }

    WatchedProgram opener_;
    std::string path_;
    std::function<void(const std::string&)> tell_;
    ProgramEndNotice end_;
    QSocketNotifier* ended_ = nullptr;
    QTimer* looks_ = nullptr;
    bool done_ = false;  // the opener has ended and its message, if any, is being told
};

}  // namespace

void InstallOpenerWatch(std::function<void(const std::string& message)> tell) {
    SetOpenerWatch([tell = std::move(tell)](const WatchedProgram& opener, const std::string& path) {
        if (QCoreApplication::instance() == nullptr) {
            WatchedProgram unwatched = opener;
            StopWatchingProgram(unwatched);
            TakeWatchedProgramErrors(unwatched, 0);
            return;
        }
        new OneOpenerWatch(opener, path, tell);
    });
}

void RemoveOpenerWatch() { SetOpenerWatch({}); }

int WatchedOpeners() { return watched; }

}  // namespace vg
