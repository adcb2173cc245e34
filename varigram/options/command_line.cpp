// On Windows the command line was one text searched for switches anywhere inside it; here
// each argument is one token, and only a token that is a switch as a whole counts.
#include "varigram/options/command_line.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "runtime/strings.h"

namespace vg {

namespace {

std::string lower(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isSwitch(const std::string& argument, const char* name) { return lower(argument) == name; }

const char* const kBatchSwitches[] = {"/jpeg",      "/htm",           "/onlymicrocharts", "/save",
                                      "/multiopen", "/multiopeninfo", "/addtoclipboard"};

bool isWebSwitch(const std::string& argument) {
    return isSwitch(argument, "/jpeg") || isSwitch(argument, "/htm") || isSwitch(argument, "/onlymicrocharts");
}

bool isBatchSwitch(const std::string& argument) {
    for (const char* name : kBatchSwitches)
        if (isSwitch(argument, name)) return true;
    return false;
}

// A number as the Basic conversion reads it (optional blanks, sign and digits), rounded to
// the nearest whole number with halves to the even one, as Basic's whole-number conversion does. It stays a double: a
// value beyond a long ("1E+300") is still a number that is not 0, and converting it would be undefined. strtod also
// reads "nan" and "inf", which are not numbers.
bool wholeNumber(const std::string& text, double& value) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    double d = std::strtod(t.c_str(), &end);
    if (end == t.c_str() || *end != '\0' || !std::isfinite(d)) return false;
    value = std::nearbyint(d);
    return true;
}

}  // namespace

EntryScan ScanCommandLine(const std::vector<std::string>& arguments) {
    EntryScan scan;
    for (const std::string& a : arguments) {
        if (isSwitch(a, "/checkversion")) scan.checkVersion = true;
        if (isBatchSwitch(a)) scan.batchSwitch = true;
        if (isWebSwitch(a)) scan.webOutput = true;
    }
    scan.handOverArguments = arguments;
    if (!arguments.empty() && isSwitch(arguments.front(), "/dde")) {
        scan.forceHandOver = true;
        scan.handOverArguments.erase(scan.handOverArguments.begin());
    }
    return scan;
}

bool HandOverDue(const EntryScan& scan, bool anotherCopyRunning, const std::string& multiInstanceUse) {
    if (scan.forceHandOver) return true;
    if (scan.batchSwitch || !anotherCopyRunning) return false;
    double value = 0;
    return !wholeNumber(multiInstanceUse, value) || value == 0;
}

std::string AbsoluteCommandLineName(const std::string& name, const std::string& workingFolder) {
    if (name.empty() || name.front() == '/' || workingFolder.empty()) return name;
    return workingFolder + (workingFolder.back() == '/' ? "" : "/") + name;
}

bool HasBatchSwitch(const std::vector<std::string>& arguments) {
    for (const std::string& a : arguments)
        if (isBatchSwitch(a)) return true;
    return false;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    bool onlyBlanks = true;
    for (const std::string& a : arguments) {
        if (isSwitch(a, "/ignore")) return parsed;
        if (!Trim(a).empty()) onlyBlanks = false;
    }
    if (onlyBlanks) return parsed;

    // Each switch is taken once; a second copy of the same switch is part of the name, as
    // the first occurrence alone was removed from the text before.
    std::vector<std::string> rest;
    bool obsolete = false;
    bool seen[9] = {};
    auto take = [&](const std::string& a, int index, const char* name) {
        if (seen[index] || !isSwitch(a, name)) return false;
        seen[index] = true;
        return true;
    };
    for (const std::string& a : arguments) {
        if (take(a, 0, "/m")) {
            parsed.maximise = true;
        } else if (lower(a).rfind("/dir:", 0) == 0) {
            obsolete = true;
        } else if (take(a, 1, "/jpeg") || take(a, 2, "/htm")) {
            parsed.makeWebPages = true;
        } else if (take(a, 3, "/onlymicrocharts")) {
            parsed.makeWebPages = true;
            parsed.onlyMicroCharts = true;
        } else if (take(a, 4, "/save")) {
            parsed.saveCharts = true;
        } else if (take(a, 5, "/multiopen")) {
            parsed.listFile = true;
        } else if (take(a, 6, "/multiopeninfo")) {
            parsed.multiOpenInfo = true;
        } else if (take(a, 7, "/addtoclipboard")) {
            parsed.addToClipboard = true;
        } else {
            rest.push_back(a);
        }
    }

    if (obsolete) {
        // Nothing after "/m" is acted on.
        ParsedCommandLine refused;
        refused.maximise = parsed.maximise;
        refused.outcome = ParsedCommandLine::Outcome::obsoleteDir;
        return refused;
    }

    std::string name;
    for (size_t i = 0; i < rest.size(); ++i) name += (i > 0 ? " " : "") + rest[i];
    name = Trim(name);
    // A caller may still pass the name in double quotes, as one Windows-style text.
    if (!name.empty() && name.front() == '"') {
        size_t close = name.find('"', 1);
        if (close == std::string::npos) {
            parsed.outcome = ParsedCommandLine::Outcome::unmatchedQuote;
            return parsed;
        }
        name = name.substr(1, close - 1);
    }
    parsed.fileName = Trim(name);
    parsed.outcome = ParsedCommandLine::Outcome::fileName;
    return parsed;
}

}  // namespace vg
