/*
 * Reads and edits the packed omission list. Lookups go through OmissionEntries, and the edits use
 * an entry's index as its slot number, which holds because entries are read without gaps from slot
 * 0.
 */
#include "varigram/chartdialogs/logic/label_omissions.h"

#include "varigram/model/axis_labels.h"

namespace vg {

namespace {

constexpr std::size_t kOmissionBytes = 2 * kOmissionSlots;

// The casts keep bytes above 127 from counting as negative. Two values left out at place 3 are 2 *
// 512 + 3 = 1027, stored as bytes 4 and 3.
Long slotValue(const std::string& text, std::size_t slot) {
    return static_cast<unsigned char>(text[2 * slot]) * 256L + static_cast<unsigned char>(text[2 * slot + 1]);
}

// The text at its fixed length: cut, or padded with blanks.
std::string fixedLength(std::string text) {
    text.resize(kOmissionBytes, ' ');
    return text;
}

}  // namespace

std::vector<OmissionEntry> OmissionEntries(const std::string& omissions) {
    std::vector<OmissionEntry> entries;
    for (std::size_t slot = 0; slot < kOmissionSlots && 2 * slot + 2 <= omissions.size(); ++slot) {
        const Long value = slotValue(omissions, slot);
        if (value == 0) break;
        entries.push_back({Integer(value % kOmissionPlaces), Integer(value / kOmissionPlaces)});
    }
    return entries;
}

// The zero bytes must lead: two blanks would read as 8224, an entry of 16 values at place 32.
std::string EmptyOmissions() { return std::string(2, '\0') + std::string(kOmissionBytes - 2, ' '); }

Integer OmittedCount(const std::string& omissions, Integer place) {
    for (const OmissionEntry& e : OmissionEntries(omissions))
        if (e.place == place) return e.count;
    return 0;
}

std::vector<bool> OmissionMarks(const std::string& omissions, Long lastPlace) {
    std::vector<bool> marks(std::size_t(lastPlace + 1), false);
    const std::vector<OmissionEntry> entries = OmissionEntries(omissions);
    std::size_t next = 0;
    for (Long place = 0; place <= lastPlace && next < entries.size(); ++place) {
        // An entry that finds no match, such as one out of order, keeps next where it is and so
        // blocks the marks of those after it.
        if (entries[next].place != place || entries[next].count < 1) continue;
        marks[std::size_t(place)] = true;
        ++next;
    }
    return marks;
}

OmissionInsert InsertOmission(std::string& omissions, Integer place, Integer count) {
    const std::vector<OmissionEntry> entries = OmissionEntries(omissions);
    if (entries.size() >= kOmissionSlots) return OmissionInsert::listFull;
    std::size_t slot = 0;
    // Stops at the first higher place: 7 among 2, 5 and 9 gets slot 2.
    for (; slot < entries.size() && entries[slot].place <= place; ++slot)
        if (entries[slot].place == place) return OmissionInsert::placeTaken;
    const std::string text = fixedLength(omissions);
    // The cut to the fixed length drops the last slot, which is free because a full list was
    // turned away above.
    omissions = fixedLength(text.substr(0, 2 * slot) + OmissionEntryText(place, count) + text.substr(2 * slot));
    return OmissionInsert::inserted;
}

bool RemoveOmission(std::string& omissions, Integer place) {
    const std::vector<OmissionEntry> entries = OmissionEntries(omissions);
    for (std::size_t slot = 0; slot < entries.size(); ++slot) {
        if (entries[slot].place != place) continue;
        const std::string text = fixedLength(omissions);
        omissions = text.substr(0, 2 * slot) + text.substr(2 * slot + 2) + std::string(2, '\0');
        return true;
    }
    return false;
}

}  // namespace vg
