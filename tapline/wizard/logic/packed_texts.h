// Many short texts kept one after another, each found by its number: a text costs its characters
// and four bytes, and the whole lies in a few large blocks. Texts that took much memory give it
// back to the system when they go. The preview of a table of millions of records keeps its cells
// so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

class PackedTexts {
public:
    PackedTexts() = default;
    PackedTexts(PackedTexts&& other) noexcept;
    // The texts had before go as clear() lets them go.
    PackedTexts& operator=(PackedTexts&& other) noexcept;
    PackedTexts(const PackedTexts&) = delete;
    PackedTexts& operator=(const PackedTexts&) = delete;
    ~PackedTexts();

    void push_back(std::string_view text);
    // The text of the number (from 0), valid until the texts change.
    std::string_view operator[](std::size_t number) const;
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Forgets every text and lets go of the memory they took (back to the system when it was much).
    void clear();

private:
    // The texts of one block: their characters, and where each ends within them.
    struct Block {
        std::size_t first = 0;  // the number of its first text
        std::string chars;
        std::vector<std::uint32_t> ends;
    };
    static constexpr std::size_t kTextsPerBlock = std::size_t{1} << 16;

    Block& blockFor(std::size_t length);

    std::vector<Block> blocks_;
    std::size_t count_ = 0;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
