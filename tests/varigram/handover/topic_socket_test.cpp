// The topic over a real local socket: the server in this process, its clients in a thread of
// their own (or a child process of another user), as a second start would talk to it.
#include "varigram/handover/topic_socket.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "varigram/handover/handover_server.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

// Stands in for the main window that the server is given by Serve. It reports no chart window, and
// keeps only the files opened and the number of activations.
class RecordingMainWindow : public HandOverMainWindow {
public:
    bool ChartWindowOpen() override { return false; }
    void CloseChartWindowForOpen() override {}
    void OpenChartFile(const std::string& fileName) override { opened.push_back(fileName); }
    void EnableChartTabs() override {}
    void RecordUserAction() override {}
    void DoNow(const std::string&) override {}
    void ActivateMainWindow() override { ++activations; }
    std::vector<std::string> opened;
    int activations = 0;
};

// Runs work in a thread of its own while this thread's events run (the server answers here).
template <class Work>
auto whileServing(Work work) {
    // The launch policy matters: a deferred task would never become ready, and the loop below
    // would spin for ever. Work blocks on answers that only this thread's event loop can give, so
    // a client called directly from here would wait on itself.
    auto future = std::async(std::launch::async, work);
    while (future.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return future.get();
}

// The first line a raw connection to path reads after sending text; for the child processes,
// which must not use Qt.
std::string rawExchange(const std::string& path, const std::string& text) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed above and one byte is held back, so the path stays terminated even
    // when it has to be cut.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return std::string("connect failed: ") + std::strerror(errno);
    }
    if (write(fd, text.data(), text.size()) < 0) return "write failed";
    std::string line;
    // Reads a byte at a time and stops at the line feed, which is left out of the result. If the
    // peer closes first, what came so far is returned, perhaps nothing.
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    close(fd);
    return line;
}

class TopicSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The busy state is global to the process, so a test that leaves it busy would change the
        // answers in the next one.
        resetCoreState();
        // mkdtemp writes the final name over the X characters, so it needs a string it may change.
        std::string pattern = (fs::temp_directory_path() / "vgsockXXXXXX").string();
        folder = mkdtemp(pattern.data());
        path = HandOverSocketPath(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Lets the server see the end of the conversations that its clients closed.
    void settle() {
        // Gives up without a failure after 400 rounds of 5 ms, about two seconds; a test that
        // depends on the count reaching zero checks openLinks itself.
        for (int i = 0; i < 400 && server.topic().openLinks() > 0; ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::unique_ptr<TopicConversation> connectFromThread() {
        return whileServing([this] { return LocalTopicConnector(path, 2000).Connect(); });
    }

    std::string folder;
    std::string path;
    HandOverServer server;
    RecordingMainWindow window;
};

TEST_F(TopicSocketTest, ASecondStartReadsStatusAndQueuesItsFileThroughTheSocket) {
    std::string why;
    ASSERT_TRUE(server.Claim(path, why)) << why;
    EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    server.Serve(window);

    // Set before the client connects, because Status is sampled when the conversation is accepted
    // and not when it is asked for.
    SetBusyAll();
    auto busy = whileServing([this] {
        auto c = LocalTopicConnector(path).Connect();
        return c ? c->Request("Status").value_or("failed") : "no conversation";
    });
    EXPECT_EQ(busy, "Busy");
    SetNotBusy();
    // Only one conversation may be open at a time, so the server has to notice the end of the
    // first before the next client connects.
    settle();

    auto sent = whileServing([this] {
        auto c = LocalTopicConnector(path).Connect();
        if (!c) return std::string("no conversation");
        std::string status = c->Request("Status").value_or("failed");
        bool poked = c->Poke("Command", "Open>/m /data/line\nbreak.vgc");
        bool unknown = c->Request("Colour").has_value();
        return status + (poked ? " poked" : " refused") + (unknown ? " colour" : "");
    });
    // The missing " colour" shows that an unknown item gives no value, while the conversation
    // still answered the poke before it.
    EXPECT_EQ(sent, "Ready poked");
    EXPECT_EQ(server.topic().openQueue(), std::deque<std::string>{"/m /data/line\nbreak.vgc"});
    EXPECT_TRUE(server.queueTimer()->isActive());
    settle();
    EXPECT_EQ(server.topic().openLinks(), 0);
}

TEST_F(TopicSocketTest, ConversationsAreRefusedUntilTheMainWindowServesAndWhileAnotherIsOpen) {
    std::string why;
    ASSERT_TRUE(server.Claim(path, why)) << why;
    // Between Claim and Serve the socket already listens, so another start can tell that a copy is
    // there, yet a conversation with it is refused.
    EXPECT_TRUE(whileServing([this] { return CopyListensOn(path); }));
    EXPECT_EQ(connectFromThread(), nullptr);

    server.Serve(window);
    auto held = connectFromThread();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(connectFromThread(), nullptr);
    // Dropping the client closes its end; the server frees the place only once settle has run its
    // events.
    held.reset();
    settle();
    EXPECT_NE(connectFromThread(), nullptr);
}

TEST_F(TopicSocketTest, APeerOfAnotherUserIsRefusedForgedThroughTheCredentialCheck) {
    std::string why;
    ASSERT_TRUE(server.Claim(path, why)) << why;
    server.Serve(window);
    // One above the real user id differs from it whoever runs the test, so this needs no root.
    server.socket().SetPeerUserReader([](qintptr) { return std::optional<uid_t>(getuid() + 1); });
    // Both lines go out in one write, so the POKE is already on its way when the TOPIC is refused.
    // It must not be carried out.
    auto answer = whileServing([this] { return rawExchange(path, "TOPIC System\nPOKE Command Open>/etc/x.vgc\n"); });
    EXPECT_EQ(answer, "REFUSED another user");
    // Gives a POKE that was wrongly accepted the chance to reach the queue before the queue is
    // checked.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(server.topic().openQueue().empty());
    EXPECT_EQ(server.topic().openLinks(), 0);
}

TEST_F(TopicSocketTest, APeerOfAnotherUserIsRefusedByItsRealUserId) {
    if (getuid() != 0) GTEST_SKIP() << "needs root to run a client as another user";
    std::string why;
    ASSERT_TRUE(server.Claim(path, why)) << why;
    server.Serve(window);
    // Only for this test may others reach the socket, so that the user id check is what refuses.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    // Connecting to a local socket needs write permission on its file, and the folder needs its
    // execute bit for the path to be walked.
    chmod(path.c_str(), 0666);
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user id is no longer root, the process may not change its
        // group. Exit code 3 tells this failure from a wrong answer, which gives 1.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        const std::string answer = rawExchange(path, "TOPIC System\nPOKE Command Open>/etc/x.vgc\n");
        _exit(answer == "REFUSED another user" ? 0 : 1);
    }
    // Polls instead of blocking, since the child waits for a refusal that this thread's events
    // have to send.
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) QCoreApplication::processEvents();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(server.topic().openQueue().empty());
}

TEST_F(TopicSocketTest, ASocketLeftByACopyThatDiedIsTakenOver) {
    // The child says on a pipe when it listens: its socket file exists from bind on, before that.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        // Each process closes the pipe end it does not use. If the child dies before it writes,
        // the parent's read then returns 0 and the test fails instead of hanging.
        close(ready[0]);
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) _exit(1);
        if (write(ready[1], "l", 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    EXPECT_TRUE(CopyListensOn(path));
    // SIGKILL cannot be caught, so the child gets no chance to remove its socket file. Waiting for
    // it ensures that its listening descriptor is closed before the next check.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(fs::exists(path));  // the dead copy's socket file stays
    // The file alone does not count as a running copy; somebody has to be listening on it.
    EXPECT_FALSE(CopyListensOn(path));

    std::string why;
    ASSERT_TRUE(server.Claim(path, why)) << why;
    server.Serve(window);
    EXPECT_NE(connectFromThread(), nullptr);
}

TEST(HandOverFolder, TheRuntimeFolderServesOnlyWhenNobodyElseMayEnterIt) {
    std::string pattern = (fs::temp_directory_path() / "vgrunXXXXXX").string();
    const std::string base = mkdtemp(pattern.data());
    const std::string runtime = base + "/runtime", tmp = base + "/tmp";
    fs::create_directory(runtime);
    fs::create_directory(tmp);
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    // Copied because setenv below may invalidate the pointer from getenv. Afterwards the pointer
    // only tells whether the variable was set at all, which an empty copy could not.
    const std::string savedRuntime = oldRuntime ? oldRuntime : "";
    setenv("TMPDIR", tmp.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    std::string why;

    chmod(runtime.c_str(), 0700);
    EXPECT_EQ(HandOverFolder(why), runtime);

    chmod(runtime.c_str(), 0755);  // open to others: a private folder of the user's own instead
    const std::string own = tmp + "/varigram-" + std::to_string(getuid());
    EXPECT_EQ(HandOverFolder(why), own);
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);

    chmod(own.c_str(), 0777);  // someone opened it up: not trusted
    // The runtime folder is still open to others here, so the choice falls on the private folder
    // again. That one is now refused too, and the result is no folder, with the reason in why.
    EXPECT_FALSE(HandOverFolder(why));
    EXPECT_NE(why.find("open to other users"), std::string::npos) << why;

    if (oldRuntime)
        setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    unsetenv("TMPDIR");
    fs::remove_all(base);
}

}  // namespace
}  // namespace vg
