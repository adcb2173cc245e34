/*
 * Appends texts to the character string of the last block and records where each one ends, so that
 * a lookup needs only two neighbouring offsets. A new block starts when the last one is full by
 * texts or by characters. Moving, destroying and clearing all keep the block list and the count in
 * step.
 */
#include "tapline/wizard/logic/packed_texts.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "runtime/freed_memory.h"

namespace vg::tapline {

namespace {
// End offsets are 32-bit, so a block's characters must not outgrow them.
constexpr std::size_t kMostCharsPerBlock = std::numeric_limits<std::uint32_t>::max();
// Texts that took this much give their memory back to the system when they go.
constexpr std::size_t kMuchMemory = std::size_t{64} << 20;
}  // namespace

// Resetting the source's count matters, since operator[] trusts it before touching a block.
PackedTexts::PackedTexts(PackedTexts&& other) noexcept
    : blocks_(std::exchange(other.blocks_, {})), count_(std::exchange(other.count_, 0)) {}

PackedTexts& PackedTexts::operator=(PackedTexts&& other) noexcept {
    // Without this check a self-assignment would clear its own texts.
    if (this == &other) return *this;
    clear();
    blocks_ = std::exchange(other.blocks_, {});
    count_ = std::exchange(other.count_, 0);
    return *this;
}

PackedTexts::~PackedTexts() { clear(); }

PackedTexts::Block& PackedTexts::blockFor(std::size_t length) {
    if (!blocks_.empty()) {
        Block& last = blocks_.back();
        if (last.ends.size() < kTextsPerBlock && last.chars.size() + length <= kMostCharsPerBlock) return last;
        // A full block keeps no room to spare.
        last.chars.shrink_to_fit();
    }
    Block& next = blocks_.emplace_back();
    // push_back raises count_ only afterwards, so this is the number of the text about to be
    // added.
    next.first = count_;
    next.ends.reserve(kTextsPerBlock);
    return next;
}

void PackedTexts::push_back(std::string_view text) {
    // A text longer than a whole block is cut to fit.
    if (text.size() > kMostCharsPerBlock) text = text.substr(0, kMostCharsPerBlock);
    Block& block = blockFor(text.size());
    block.chars.append(text);
    block.ends.push_back(static_cast<std::uint32_t>(block.chars.size()));
    ++count_;
}

std::string_view PackedTexts::operator[](std::size_t number) const {
    if (number >= count_) return {};
    // Blocks hold kTextsPerBlock texts each unless very long texts filled one before.
    std::size_t b = std::min(number / kTextsPerBlock, blocks_.size() - 1);
    // If block 0 closed after 10 texts, number 12 is first guessed in block 0; the search then
    // finds block 1, whose first is 10.
    if (blocks_[b].first > number || number - blocks_[b].first >= blocks_[b].ends.size()) {
        const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), number,
                                            [](std::size_t n, const Block& block) { return n < block.first; });
        b = static_cast<std::size_t>(after - blocks_.begin()) - 1;
    }
    const Block& block = blocks_[b];
    const std::size_t i = number - block.first;
    const std::size_t begin = i == 0 ? 0 : block.ends[i - 1];
    return std::string_view(block.chars).substr(begin, block.ends[i] - begin);
}

void PackedTexts::clear() {
    std::size_t taken = 0;
    for (const Block& block : blocks_) taken += block.chars.capacity() + block.ends.capacity() * sizeof(std::uint32_t);
    // Swapping with a temporary frees the storage at once, where vector's own clear would keep its
    // capacity.
    std::vector<Block>().swap(blocks_);
    count_ = 0;
    if (taken >= kMuchMemory) ReturnFreedMemory();
}

}  // namespace vg::tapline
