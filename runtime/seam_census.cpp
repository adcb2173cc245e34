#include "runtime/seam_census.h"

#include <algorithm>

namespace vg {

namespace {

bool names(const SeamNote& note, const std::string& seam) { return seam == note.seam; }

bool anyNames(const std::vector<SeamNote>& notes, const std::string& seam) {
    return std::any_of(notes.begin(), notes.end(), [&seam](const SeamNote& note) { return names(note, seam); });
}

}  // namespace

std::vector<SeamState> TakeSeamCensus(const SeamTable& table) {
    std::vector<SeamState> census;
    for (const SeamRow& row : table.seams) {
        const std::vector<SeamState> states = row.states();
        census.insert(census.end(), states.begin(), states.end());
    }
    return census;
}

std::vector<std::string> EmptyWithoutNote(const std::vector<SeamState>& census, const std::vector<SeamNote>& notes) {
    std::vector<std::string> left;
    for (const SeamState& seam : census)
        if (!seam.filled && !anyNames(notes, seam.name)) left.push_back(seam.name);
    return left;
}

std::vector<std::string> NotesOfNoSeam(const std::vector<SeamState>& census, const std::vector<SeamNote>& notes) {
    std::vector<std::string> stray;
    for (const SeamNote& note : notes)
        if (std::none_of(census.begin(), census.end(),
                         [&note](const SeamState& seam) { return names(note, seam.name); }))
            stray.emplace_back(note.seam);
    return stray;
}

std::vector<std::string> FilledThoughNotedEmpty(const std::vector<SeamState>& census,
                                                const std::vector<SeamNote>& notes) {
    std::vector<std::string> filled;
    for (const SeamState& seam : census)
        if (seam.filled && anyNames(notes, seam.name)) filled.push_back(seam.name);
    return filled;
}

std::vector<SeamNote> JoinedNotes(std::initializer_list<const std::vector<SeamNote>*> lists) {
    std::vector<SeamNote> all;
    for (const std::vector<SeamNote>* list : lists) all.insert(all.end(), list->begin(), list->end());
    return all;
}

}  // namespace vg
