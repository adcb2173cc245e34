// The omissions of a label sequence as the chart keeps them: a text of exactly 100 bytes, read
// as 50 slots of two bytes. A slot's value v = 256 * first byte + second byte; v modulo 512 is
// the label place at which count = v div 512 sequence values are left out, just before that
// place's label. Entries stand in increasing order of place; a slot of value 0 ends the list.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

inline constexpr int kOmissionSlots = 50;
inline constexpr Integer kLongestOmission = 63;  // values left out by one entry
inline constexpr Integer kOmissionPlaces = 512;  // places 0 to 511 only

struct OmissionEntry {
    Integer place = 0;
    Integer count = 0;
};

// The entries in slot order, up to the end slot or the 50th slot.
std::vector<OmissionEntry> OmissionEntries(const std::string& omissions);

// The empty list as the labels dialog writes it: two bytes of code 0, then 98 blanks.
std::string EmptyOmissions();

// The values left out before the place's label; 0 when no entry names the place.
Integer OmittedCount(const std::string& omissions, Integer place);

// For places 0 to lastPlace, whether the place column marks it with "~": the entries are matched
// in order as the places go up, each with a count of 1 or more.
std::vector<bool> OmissionMarks(const std::string& omissions, Long lastPlace);

// Inserts an entry at its place in the order; the text keeps its 100 bytes.
enum class OmissionInsert { inserted, listFull, placeTaken };
OmissionInsert InsertOmission(std::string& omissions, Integer place, Integer count);

// Removes the entry of the place (the later ones move up, two bytes of code 0 come at the end);
// false when no entry names it.
bool RemoveOmission(std::string& omissions, Integer place);

}  // namespace vg
