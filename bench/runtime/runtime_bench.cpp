// Costs of the runtime routines that chart files and labels call for every value.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/conversions.h"
#include "runtime/cp1252.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"

namespace {

// Whole words are appended until the text has at least the length asked for, counted in bytes. The
// wide word takes 10 bytes for 9 characters, so 80 gives 81 bytes of plain text, or 80 bytes and
// 72 characters of wide text.
std::string lineOf(std::size_t length, bool wide) {
    std::string text;
    while (text.size() < length) text += wide ? "Diam\xC3\xA8tre " : "Diameter ";
    return text;
}

// Reading a text one character at a time, as label and field code does with Mid.
void BM_MidEachCharacter(benchmark::State& state) {
    const std::string text = lineOf(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    const vg::Long length = vg::Len(text);
    for (auto _ : state) {
        std::size_t total = 0;
        for (vg::Long i = 1; i <= length; ++i) total += vg::Mid(text, i, 1).size();
        benchmark::DoNotOptimize(total);
    }
}
// The first argument is the length in bytes, the second picks the wide text. A time that grows far
// more than 25 times from 80 to 2000 shows a cost that rises with the position.
BENCHMARK(BM_MidEachCharacter)->Args({80, 0})->Args({80, 1})->Args({2000, 0})->Args({2000, 1});

void BM_InStr(benchmark::State& state) {
    // The mark occurs only at the very end, so a search from the front has to pass the whole text.
    const std::string text = lineOf(2000, state.range(0) != 0) + "|end";
    for (auto _ : state) benchmark::DoNotOptimize(vg::InStr(text, "|end"));
}
BENCHMARK(BM_InStr)->Arg(0)->Arg(1);

void BM_FileNumberTextSingle(benchmark::State& state) {
    float v = 0.1f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vg::FileNumberText(v));
        v += 1.25f;
    }
}
BENCHMARK(BM_FileNumberTextSingle);

void BM_Val(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vg::Val("  -12345.678E-2"));
}
BENCHMARK(BM_Val);

void BM_Cp1252RoundTrip(benchmark::State& state) {
    std::string bytes;
    // 4096 is 16 times 256, so each byte value comes up 16 times.
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(i % 256);
    for (auto _ : state) benchmark::DoNotOptimize(vg::Utf8ToCp1252(vg::Cp1252ToUtf8(bytes)));
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * 4096);
}
BENCHMARK(BM_Cp1252RoundTrip);

}  // namespace
