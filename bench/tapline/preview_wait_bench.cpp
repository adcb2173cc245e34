// The data wizard's preview of a PostgreSQL table of 10,000,000 records with the lines "All"
// (View, F5), as a user waits for it: the process's peak memory (and the most while the wait was
// up), what it keeps once the wizard is closed, the longest gap between two repaints of the wait
// window and between two rounds of the wait (how soon it takes Cancel), and how long a Cancel
// pressed in the middle of the read takes to end it. Beside it the yardstick: a wait that does
// nothing but let the windows run, whose longest gap between repaints is what the display and the
// machine's load give any wait. Start the servers first (scripts/test_servers.sh start FILE) and
// run under Xvfb with VG_TEST_SERVERS_ENV=FILE; VG_BENCH_ROWS gives another number of records.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "promptkit/wait_window.h"
#include "runtime/long_wait.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/qt_database.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/wizard/frm_tapline.h"
#include "tests/support/scratch_databases.h"
#include "tests/tapline/wizard/fake_connection_wizard.h"

namespace {

using namespace vg;
using namespace vg::tapline;
using Clock = std::chrono::steady_clock;

long records() {
    const char* given = std::getenv("VG_BENCH_ROWS");
    return given != nullptr ? std::atol(given) : 10'000'000L;
}

double megabytes(long kilobytes) { return static_cast<double>(kilobytes) / 1024.0; }

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The table, in a database of the bench's own that main() makes and drops.
const test::ScratchDatabase* benchDatabase = nullptr;

std::unique_ptr<test::ScratchDatabase> makeDatabase() {
    auto made = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::PostgreSQL);
    made->execute(
        {"CREATE TABLE \"Measures\" AS SELECT g AS \"Day\", g * 0.5 AS \"Width\", "
         "(g % 97) * 0.125 AS \"Height\", 'op' || (g % 7) AS \"Note\" FROM generate_series(1, " +
         std::to_string(records()) + ") g"});
    return made;
}

// The repaints of the wait window, as the platform asks for them.
class WaitRepaints : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window()->objectName() == QLatin1String("frmWait")) {
                times.push_back(Clock::now());
                mostResidentWhileWaiting = std::max(mostResidentWhileWaiting, residentKilobytes());
            }
        }
        return false;
    }
    double longestGapMs() const {
        double longest = 0;
        for (std::size_t i = 1; i < times.size(); ++i)
            longest = std::max(longest, std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count());
        return longest;
    }
    // Where the longest gap began, in seconds after the first repaint.
    double longestGapAtSeconds() const {
        double longest = 0, at = 0;
        for (std::size_t i = 1; i < times.size(); ++i) {
            const double gap = std::chrono::duration<double>(times[i] - times[i - 1]).count();
            if (gap > longest) {
                longest = gap;
                at = std::chrono::duration<double>(times[i - 1] - times.front()).count();
            }
        }
        return at;
    }
    std::vector<Clock::time_point> times;
    long mostResidentWhileWaiting = 0;
};

// The wait window's rounds, taken on their way to it.
class RoundsOnTheirWay : public WaitWatcher {
public:
    explicit RoundsOnTheirWay(std::shared_ptr<WaitWatcher> window) : window_(std::move(window)) {}
    void waiting(LongWait& wait) override {
        times.push_back(Clock::now());
        window_->waiting(wait);
    }
    void waitOver(const LongWait& wait) override { window_->waitOver(wait); }
    double longestGapMs() const {
        double longest = 0;
        for (std::size_t i = 1; i < times.size(); ++i)
            longest = std::max(longest, std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count());
        return longest;
    }
    std::vector<Clock::time_point> times;

private:
    std::shared_ptr<WaitWatcher> window_;
};

void chooseTable(frmTapline& w, const char* table) {
    auto* list = w.findChild<QComboBox*>(QStringLiteral("cmbTable"));
    const int entry = list->findText(QString::fromLatin1(table));
    if (entry < 0) std::abort();
    list->showPopup();
    QAbstractItemView* popup = list->view();
    if (!QTest::qWaitFor([popup] { return popup->isVisible(); })) std::abort();
    const QModelIndex item = popup->model()->index(entry, 0);
    popup->scrollTo(item);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(item).center());
    if (!QTest::qWaitFor([popup] { return !popup->isVisible(); })) std::abort();
}

// The wizard on the table, its preview asked for with F5; a Cancel on the wait window after
// cancelAfterSeconds (0: none). Gives the seconds the preview took.
double preview(benchmark::State& state, double cancelAfterSeconds, Clock::time_point& cancelled) {
    clsData link;
    testing::RegisteredConn<> hookup("Hookup.clsConn", [](testing::FakeConn<true>& conn) {
        conn.ExDataFileType = kSourceConnectionString;
        conn.ExDataOtherBeforeFileName = benchDatabase->connectionString();
    });
    auto w = std::make_unique<frmTapline>(link);
    w->FormLoad();
    w->resize(900, 560);
    w->show();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    chooseTable(*w, "Measures");
    QTimer cancel;
    if (cancelAfterSeconds > 0) {
        cancel.setSingleShot(true);
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            // The wait's own timer pumps this one: the window is up by now.
            QWidget* window = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String("frmWait") && top->isVisible()) window = top;
            if (window == nullptr) {
                cancel.start(100);
                return;
            }
            cancelled = Clock::now();
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        });
        cancel.start(static_cast<int>(cancelAfterSeconds * 1000));
    }
    const auto started = Clock::now();
    // The key goes to the control that has the focus, as a user's does.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : w.get(), Qt::Key_F5);
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    state.counters["preview_lines"] = w->wizard().grid.rows() - 1;
    w->close();
    w.reset();
    QApplication::processEvents();
    return seconds;
}

void BM_PreviewAllLines(benchmark::State& state) {
    for (auto _ : state) {
        const long before = residentKilobytes();
        WaitRepaints repaints;
        qApp->installEventFilter(&repaints);
        const auto rounds = std::make_shared<RoundsOnTheirWay>(installWaitWatcher(nullptr));
        installWaitWatcher(rounds);
        Clock::time_point unused;
        const double seconds = preview(state, 0, unused);
        qApp->removeEventFilter(&repaints);
        state.counters["longest_round_gap_ms"] = rounds->longestGapMs();
        state.counters["seconds"] = seconds;
        state.counters["resident_before_MB"] = megabytes(before);
        state.counters["peak_MB"] = megabytes(peakKilobytes());
        state.counters["kept_after_MB"] = megabytes(residentKilobytes());
        state.counters["wait_window_repaints"] = static_cast<double>(repaints.times.size());
        state.counters["longest_repaint_gap_ms"] = repaints.longestGapMs();
        state.counters["longest_gap_at_s"] = repaints.longestGapAtSeconds();
        state.counters["most_resident_while_waiting_MB"] = megabytes(repaints.mostResidentWhileWaiting);
    }
}
BENCHMARK(BM_PreviewAllLines)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The yardstick: a wait that does nothing but let the windows run, every 20 ms for 10 seconds,
// over the same window. Its longest gap between repaints is what the display and the machine's
// load give any wait.
void BM_IdleWaitYardstick(benchmark::State& state) {
    for (auto _ : state) {
        QWidget owner;
        owner.resize(900, 560);
        owner.show();
        QApplication::setActiveWindow(&owner);
        QApplication::processEvents();
        WaitRepaints repaints;
        qApp->installEventFilter(&repaints);
        {
            LongWait wait("Waiting for nothing", 0);
            while (wait.secondsWaited() < 10) {
                wait.round();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        qApp->removeEventFilter(&repaints);
        state.counters["wait_window_repaints"] = static_cast<double>(repaints.times.size());
        state.counters["longest_repaint_gap_ms"] = repaints.longestGapMs();
        state.counters["longest_gap_at_s"] = repaints.longestGapAtSeconds();
    }
}
BENCHMARK(BM_IdleWaitYardstick)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_CancelInTheMiddle(benchmark::State& state) {
    for (auto _ : state) {
        WaitRepaints repaints;
        qApp->installEventFilter(&repaints);
        Clock::time_point cancelled;
        const auto started = Clock::now();
        preview(state, 5.0, cancelled);
        const auto ended = Clock::now();
        qApp->removeEventFilter(&repaints);
        state.counters["seconds"] = std::chrono::duration<double>(ended - started).count();
        state.counters["cancel_to_end_ms"] = cancelled == Clock::time_point{}
                                                 ? -1.0
                                                 : std::chrono::duration<double, std::milli>(ended - cancelled).count();
    }
}
BENCHMARK(BM_CancelInTheMiddle)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installUserSettings(std::make_shared<MemoryUserSettings>());
    SaveSetting(kTaplineName, "Defaults", "NumLinesDB", "All");
    // The boxes the wizard shows are answered at once; the wait window is the program's.
    promptkit::setUnattended(true);
    SetAddOnMessageBox([](const std::string&, int, const std::string&) { return kAddOnAnswerOk; });
    db::InstallQtDatabaseBackend();
    promptkit::InstallWaitWindow();
    const std::unique_ptr<test::ScratchDatabase> database = makeDatabase();
    benchDatabase = database.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
