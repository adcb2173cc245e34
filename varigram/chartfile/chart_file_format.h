// The spine of the chart file: the five save versions and their signatures, and the table
// of keyword blocks with their keywords and label lines.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "varigram/model/chart_file_blocks.h"

namespace vg {

// ---- Save versions ----------------------------------------------------------------

enum class SaveVersion { v103, v105, v106t, v107, v108 };

// The version whose signature text this is (compared exactly), or nothing.
std::optional<SaveVersion> SaveVersionFromSignature(std::string_view text);
std::string_view SignatureText(SaveVersion version);
// "1.03", "1.05", "1.06t", "1.07", "1.08".
std::string_view SaveVersionName(SaveVersion version);

// ---- Keyword blocks ---------------------------------------------------------------

// Blocks are numbered 0 to 65 (chart_file_blocks.h names them); the reader keeps flags 0 to 70.
inline constexpr int kLastBlock = block::kLast;
inline constexpr int kMissingBlockFlagUpper = 70;

// The keyword with its framing blanks (" xv "), as the reader looks for it.
std::string_view BlockKeyword(int block);
// The label line that opens the block; empty for blocks without one (flag-only blocks and
// blocks 0 to 21).
std::string_view BlockLabel(int block);

// The keyword that only tells the reader that a later version computed the points differently.
inline constexpr std::string_view kDataPointChangedKeyword = " datapointchangedci232 ";

// Whether the keyword line holds the keyword (blanks included, case-sensitive, anywhere).
bool KeywordLineHas(std::string_view keywordLine, std::string_view keyword);

// The keyword line's fragments in the order the writer appends them, each with the block
// whose condition decides it (block::kNone: never written).
struct KeywordFragment {
    std::string_view text;
    int block;
};
std::span<const KeywordFragment> KeywordFragments();

}  // namespace vg
