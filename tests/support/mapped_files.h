// The files mapped into the test's own process, as /proc/self/maps lists them: what tells which
// libraries it has loaded, and from where.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace vg::testing {

inline std::string MappedFiles() {
    std::ifstream maps("/proc/self/maps");
    return std::string(std::istreambuf_iterator<char>(maps), {});
}

// Whether the file at that path is mapped; a bare file name is looked for in any folder.
inline bool IsMapped(const std::string& path) {
    const std::string wanted = path.find('/') == std::string::npos ? "/" + path : path;
    return MappedFiles().find(wanted) != std::string::npos;
}

}  // namespace vg::testing
