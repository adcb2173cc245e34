// A file's bytes as they are on disk, for tests that compare what a program wrote.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace vg::testing {

// Empty when the file cannot be read.
inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace vg::testing
