// Byte files kept under tests/data/reference: what the code writes is compared with them byte
// for byte. With VG_WRITE_REFERENCES set (to any text) the test writes them afresh instead,
// for a change of layout that is meant; the difference then shows in the review of the files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/build_paths.h"

namespace vg::test {

inline std::string ReferencePath(const std::string& name) { return TestDataDir() + "/reference/" + name; }

inline bool WritingReferences() {
    const char* v = std::getenv("VG_WRITE_REFERENCES");
    return v != nullptr && *v != '\0';
}

// Where two byte strings first differ, with the line of text around it, for a failure message.
inline std::string FirstDifference(const std::string& got, const std::string& want) {
    std::size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
    if (at == got.size() && at == want.size()) return "no difference";
    const std::size_t lineStart = want.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    const auto lineAt = [from](const std::string& s) {
        const std::size_t end = s.find('\n', from);
        return from >= s.size() ? std::string("(end)") : s.substr(from, std::min<std::size_t>(end - from, 120));
    };
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < want.size(); ++i) line += want[i] == '\n' ? 1 : 0;
    return "first difference at byte " + std::to_string(at) + " (line " + std::to_string(line) + ") of " +
           std::to_string(got.size()) + " and " + std::to_string(want.size()) + " bytes:\n  written:   " + lineAt(got) +
           "\n  reference: " + lineAt(want);
}

// Compares the bytes with the reference file of that name, or writes it.
inline void ExpectSameAsReference(const std::string& name, const std::string& bytes) {
    const std::string path = ReferencePath(name);
    if (WritingReferences()) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good()) << "cannot write " << path;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << "no reference file " << path << " (VG_WRITE_REFERENCES=1 writes it)";
    const std::string want{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(bytes == want) << name << ": " << FirstDifference(bytes, want);
}

// A 64-bit FNV-1a digest in hex, for references of many outputs kept as one line each.
inline std::string Digest(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    static const char* const kHex = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) out[std::size_t(i)] = kHex[h & 15];
    return out;
}

}  // namespace vg::test
