// Several processes on one hive: concurrent writers lose nothing, and a writer killed in
// the middle of its writes leaves the hive readable with every value it had committed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/registry/hive.h"
#include "platform/registry/registry_user_settings.h"
#include "tests/platform/registry/temp_hives.h"

namespace vg {
namespace {

using HiveProcesses = testing::TempHives;

constexpr int kKeysPerWriter = 1000;

std::string valueFor(int writer, int i) { return "writer " + std::to_string(writer) + " value " + std::to_string(i); }

// A writer waits until the gate opens (every write end of the pipe is closed), so that
// both writers start at once.
pid_t startWriter(int writer, const int gate[2]) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::close(gate[1]);
    char byte;
    if (::read(gate[0], &byte, 1) != 0) ::_exit(4);
    RegistryUserSettings s;
    for (int i = 0; i < kKeysPerWriter; ++i) {
        s.save("Varigram", "Shared", "w" + std::to_string(writer) + "_" + std::to_string(i), valueFor(writer, i));
        if (s.lastCode() != 0) ::_exit(2);
    }
    ::_exit(0);
}

TEST_F(HiveProcesses, TwoWritersAtOnceLoseNoneOfTheirKeys) {
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    pid_t a = startWriter(1, gate);
    pid_t b = startWriter(2, gate);
    ::close(gate[1]);
    ::close(gate[0]);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    for (pid_t p : {a, b}) {
        int status = 0;
        ASSERT_EQ(::waitpid(p, &status, 0), p);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << p << " failed";
    }

    Hive fresh(userHiveFile());
    const HiveKey* section = fresh.root().findPath({"Software", "Varigram", "Shared"});
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->values().size(), 2u * kKeysPerWriter);
    int missing = 0;
    for (int writer = 1; writer <= 2; ++writer) {
        for (int i = 0; i < kKeysPerWriter; ++i) {
            const HiveValue* v = section->findValue("w" + std::to_string(writer) + "_" + std::to_string(i));
            if (!v || v->data != valueFor(writer, i) + '\0') ++missing;
        }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(fresh.damagedLines(), 0);
}

TEST_F(HiveProcesses, AWriterKilledMidWriteLeavesEveryCommittedValue) {
    // A few rounds, each killed after a different number of committed writes, so that the
    // kill lands at different points of a write (most of a write is spent writing the file).
    const int killAfter[] = {3, 40, 117};
    int next = 0;
    for (int round = 0; round < 3; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            RegistryUserSettings s;
            for (int i = next;; ++i) {
                // Long values make each write long, so the kill usually lands inside one.
                s.save("Varigram", "Killed", "k" + std::to_string(i), std::string(200, 'a' + i % 26));
                if (s.lastCode() != 0) ::_exit(2);
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(3);
            }
        }
        ::close(pipeFds[1]);
        int committed = next - 1;
        for (int n = 0; n < killAfter[round]; ++n) {
            int i = 0;
            ASSERT_EQ(::read(pipeFds[0], &i, sizeof i), static_cast<ssize_t>(sizeof i));
            committed = i;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Writes confirmed after the last one read are committed too.
        int i = 0;
        while (::read(pipeFds[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i)) committed = i;
        ::close(pipeFds[0]);

        Hive fresh(userHiveFile());
        const HiveKey* section = fresh.root().findPath({"Software", "Varigram", "Killed"});
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(fresh.damagedLines(), 0);
        for (int k = 0; k <= committed; ++k) {
            const HiveValue* v = section->findValue("k" + std::to_string(k));
            ASSERT_NE(v, nullptr) << "round " << round << ": committed value k" << k << " is missing";
            EXPECT_EQ(v->data, std::string(200, 'a' + k % 26) + '\0');
        }
        next = committed + 1;
    }

    // The hive still takes writes after the killed writers (stale lock and temporary file).
    RegistryUserSettings s;
    s.save("Varigram", "Killed", "after", "yes");
    EXPECT_EQ(s.lastCode(), 0);
    EXPECT_EQ(s.get("Varigram", "Killed", "k0", "missing"), std::string(200, 'a'));
}

off_t sizeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// Whether the hive file holds the whole value "Huge" of that many bytes.
bool hugeValueWritten(const std::string& hiveFile, std::size_t bytes) {
    Hive probe(hiveFile);
    const HiveKey* section = probe.root().findPath({"Software", "Varigram", "StartUp"});
    const HiveValue* v = section ? section->findValue("Huge") : nullptr;
    return v && v->data.size() == bytes + 1;
}

// The kill lands for certain between the start of the new file and its rename: the parent
// waits until the writer's temporary file has data in it and kills the writer then.
TEST_F(HiveProcesses, AWriterKilledWhileWritingTheFileLeavesTheEarlierHive) {
    RegistryUserSettings s;
    for (int i = 0; i < 5; ++i) s.save("Varigram", "StartUp", "Earlier" + std::to_string(i), std::to_string(i));
    ASSERT_EQ(s.lastCode(), 0);
    const std::string hiveFile = userHiveFile();
    const std::string temporary = hiveFile + ".tmp";
    const off_t sizeBefore = sizeOf(hiveFile);

    bool killedMidWrite = false;
    // A large value makes the write long; larger ones follow should the kill come too late.
    for (std::size_t megabytes : {32, 96, 192}) {
        ASSERT_EQ(sizeOf(temporary), -1);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RegistryUserSettings mine;
            mine.save("Varigram", "StartUp", "Huge", std::string(megabytes << 20, 'h'));
            ::_exit(0);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (sizeOf(temporary) <= 0 && sizeOf(hiveFile) == sizeBefore &&
               std::chrono::steady_clock::now() < deadline) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (!hugeValueWritten(hiveFile, megabytes << 20)) {
            killedMidWrite = true;
            break;
        }
        // The write was done before the kill: take the value out again and try a larger one.
        s.deleteKey("Varigram", "StartUp", "Huge");
        ASSERT_EQ(s.lastCode(), 0);
    }
    ASSERT_TRUE(killedMidWrite) << "no kill landed inside a write";

    Hive fresh(hiveFile);
    EXPECT_EQ(fresh.damagedLines(), 0);
    RegistryUserSettings after;
    EXPECT_EQ(after.get("Varigram", "StartUp", "Huge", "none"), "none");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(after.get("Varigram", "StartUp", "Earlier" + std::to_string(i), "lost"), std::to_string(i));

    EXPECT_GT(sizeOf(temporary), 0) << "the killed write should have left its temporary file";

    // The next writer replaces the cut-short temporary file and its write counts.
    after.save("Varigram", "StartUp", "Later", "yes");
    EXPECT_EQ(after.lastCode(), 0);
    EXPECT_EQ(sizeOf(temporary), -1);
    Hive again(hiveFile);
    EXPECT_EQ(again.damagedLines(), 0);
    ASSERT_NE(again.root().findPath({"Software", "Varigram", "StartUp"}), nullptr);
    EXPECT_EQ(again.root().findPath({"Software", "Varigram", "StartUp"})->values().size(), 6u);
}

}  // namespace
}  // namespace vg
