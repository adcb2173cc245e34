// Relative paths: the rules of the chart files, with native paths added.
//
// MakeRelativePath compares the folder (given a final separator) and the file from the
// first character, takes the part they share up to its last separator as the base, and
// writes one "..\" for every separator of the folder after the base, then the file's text
// after the base. MakeAbsolutePath counts the "..\" in the path (anywhere in it, as the
// old routine did), climbs that many separators up the folder (to its root when there are
// fewer), drops the leading "..\" and joins the two.
//
// Native paths ("/home/u/charts") are compared exactly, as the file system does, and
// their relative form is the stored one with "\". Windows-form paths keep the old rules:
// letter case is ignored, and a path written with "/" gives a result with "/".
#include "shared/paths/relative_paths.h"

#include <algorithm>

namespace vg {
namespace {

bool isNative(std::string_view path) { return !path.empty() && path.front() == '/'; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string replaceAll(std::string_view path, char from, char to) {
    std::string out(path);
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

std::size_t countOf(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Steps 4 to 9 of the relative path, with the separator and the comparison of the form.
// Returns false (the file stays as given) when the two share nothing.
bool relativeTail(std::string folder, std::string_view file, char sep, bool ignoreCase, std::string& out) {
    if (folder.empty() || folder.back() != sep) folder += sep;
    std::size_t n = std::min(folder.size(), file.size());
    std::size_t common = 0;
    while (common < n) {
        char a = folder[common], b = file[common];
        if (ignoreCase ? lowerAscii(a) != lowerAscii(b) : a != b) break;
        ++common;
    }
    if (common == 0) return false;
    std::size_t lastSep = std::string_view(folder).substr(0, common).find_last_of(sep);
    std::size_t cut = lastSep == std::string_view::npos ? 0 : lastSep + 1;
    if (cut == folder.size()) {
        out = std::string(file.substr(cut));
        return true;
    }
    std::size_t ups =
        static_cast<std::size_t>(std::count(folder.begin() + static_cast<std::ptrdiff_t>(cut), folder.end(), sep));
    out.clear();
    for (std::size_t i = 0; i < ups; ++i) out += "..\\";
    out += file.substr(cut);
    return true;
}

}  // namespace

// ---- Relative and absolute -------------------------------------------------------

std::string MakeRelativePath(std::string_view folder, std::string_view file) {
    std::string result(file);
    if (isNative(folder) && isNative(file)) {
        // A native name may hold what the stored form gives a meaning of its own: ":" (read
        // as a drive), "\" (a separator) or a name ending in ".." ("..\" climbs a folder).
        // Such a file keeps its absolute path, so that it is found again.
        std::string tail;
        if (relativeTail(std::string(folder), file, '/', false, tail)) {
            std::string stored = ToBackslashes(tail);
            if (MakeAbsolutePath(folder, stored) == file) result = std::move(stored);
        }
        return result;
    }
    if (isNative(folder) || isNative(file)) return result;  // a native and a Windows path share no root
    bool slash = HasForwardSlash(folder) || HasForwardSlash(file);
    std::string f = slash ? ToBackslashes(folder) : std::string(folder);
    std::string g = slash ? ToBackslashes(file) : std::string(file);
    if (!IsAbsolutePath(f) || !IsAbsolutePath(g)) return result;
    std::string tail;
    if (!relativeTail(f, g, '\\', true, tail)) return result;
    return slash ? ToForwardSlashes(tail) : tail;
}

std::string MakeAbsolutePath(std::string_view folder, std::string_view path) {
    if (IsAbsolutePath(path)) return std::string(path);
    bool native = isNative(folder);
    bool slash = !native && (HasForwardSlash(folder) || HasForwardSlash(path));
    char sep = native ? '/' : '\\';
    std::string f(folder);
    std::string p(path);
    if (native) {
        p = ToForwardSlashes(p);
    } else if (slash) {
        f = ToBackslashes(f);
        p = ToBackslashes(p);
    }
    if (!f.empty() && f.back() == sep) f.pop_back();

    const std::string up = native ? "../" : "..\\";
    std::size_t ups = countOf(p, up);
    std::string kept;
    if (ups == 0) {
        kept = f;
        if (kept.empty() || kept.back() != sep) kept += sep;
    } else {
        std::size_t met = 0;
        std::size_t at = f.size();
        while (at > 0 && met < ups) {
            --at;
            if (f[at] == sep) ++met;
        }
        if (met == ups) {
            kept = f.substr(0, at + 1);
        } else if (native) {
            kept = "/";
        } else if (!slash) {
            std::size_t from = f.rfind("\\\\", 0) == 0 ? 2 : 0;
            std::size_t root = f.find('\\', from);
            if (root != std::string::npos) kept = f.substr(0, root + 1);
        }
    }
    while (p.rfind(up, 0) == 0) p.erase(0, up.size());
    std::string result = kept + p;
    return slash ? ToForwardSlashes(result) : result;
}

// ---- Parts of a path -------------------------------------------------------------

std::string GetFolderPart(std::string_view path) {
    std::size_t at = path.find_last_of("\\/");
    return std::string(at == std::string_view::npos ? path : path.substr(0, at + 1));
}

std::string PathWithoutFileName(std::string_view path) {
    std::size_t at = path.find_last_of(isNative(path) ? "\\/" : "\\");
    return std::string(at == std::string_view::npos ? path : path.substr(0, at + 1));
}

std::string GetFileNamePart(std::string_view path) {
    std::size_t at = path.find_last_of(isNative(path) ? "\\/" : "\\/:");
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

// ---- Tests and separators --------------------------------------------------------

bool IsAbsolutePath(std::string_view path) {
    if (isNative(path)) return true;
    if (path.find(':') != std::string_view::npos) return true;
    return path.size() >= 2 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/');
}

bool HasForwardSlash(std::string_view path) { return path.find('/') != std::string_view::npos; }

std::string ToForwardSlashes(std::string_view path) { return replaceAll(path, '\\', '/'); }

std::string ToBackslashes(std::string_view path) { return replaceAll(path, '/', '\\'); }

}  // namespace vg
