// Reading settings from the user hive: a look-up in memory, not a file parse.
// The figure that matters is the time of 10,000 reads (the goal: under 10 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "platform/settings/setting_readers.h"

namespace vg {
namespace {

// A user hive in a temporary folder with a start-up's worth of settings in a few sections.
class BenchHive {
public:
    BenchHive() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vg-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        setHiveFolder(HKEY_CURRENT_USER, folder_);
        previous_ = installRegistryUserSettings();
        for (const char* section : {"StartUp", "Defaults", "Graphs", "Jpeg", "DontShowAgain"})
            for (int i = 0; i < 60; ++i)
                SaveSetting("Varigram", section, "Key" + std::to_string(i), "value number " + std::to_string(i));
    }
    ~BenchHive() {
        installUserSettings(previous_);
        setHiveFolder(HKEY_CURRENT_USER, "");
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::string folder_;
    std::shared_ptr<UserSettings> previous_;
};

void BM_TenThousandGetSetting(benchmark::State& state) {
    BenchHive hive;
    std::string keys[60];
    for (int i = 0; i < 60; ++i) keys[i] = "Key" + std::to_string(i);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            std::string v = GetSetting("Varigram", "Defaults", keys[i % 60], "");
            benchmark::DoNotOptimize(v);
        }
    }
}
BENCHMARK(BM_TenThousandGetSetting)->Unit(benchmark::kMillisecond);

void BM_TenThousandNumberReads(benchmark::State& state) {
    BenchHive hive;
    SaveSetting("Varigram", "Defaults", "CalleeErrorShowMsgbox_END", "-1");
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            bool v = ReadFlagSetting("Varigram", "Defaults", "CalleeErrorShowMsgbox_END", true);
            benchmark::DoNotOptimize(v);
        }
    }
}
BENCHMARK(BM_TenThousandNumberReads)->Unit(benchmark::kMillisecond);

void BM_TenThousandMissingKeys(benchmark::State& state) {
    BenchHive hive;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            std::string v = ReadSetting("NoSuchSection", "NoSuchKey", "default");
            benchmark::DoNotOptimize(v);
        }
    }
}
BENCHMARK(BM_TenThousandMissingKeys)->Unit(benchmark::kMillisecond);

// One write: lock, compare, write the whole hive to a temporary file, fsync, rename.
void BM_OneSaveSetting(benchmark::State& state) {
    BenchHive hive;
    int n = 0;
    for (auto _ : state) SaveSetting("Varigram", "StartUp", "Changing", std::to_string(n++));
}
BENCHMARK(BM_OneSaveSetting)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vg
