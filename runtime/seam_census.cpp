/*
 * Compares a snapshot of the registered seams with hand-kept notes, matching the two by name
 * alone. The checks read just the lists they are handed, so a seam filled after the census was
 * taken still counts as empty. SeamCensusFaults words the results of three of them; stray notes
 * are not among these and have to be asked for through NotesOfNoSeam.
 */
#include "runtime/seam_census.h"

#include <algorithm>

namespace vg {

namespace {

// Compares characters, not pointers, since one side is a std::string; note.seam must not be null.
bool names(const SeamNote& note, const std::string& seam) { return seam == note.seam; }

bool anyNames(const std::vector<SeamNote>& notes, const std::string& seam) {
    return std::any_of(notes.begin(), notes.end(), [&seam](const SeamNote& note) { return names(note, seam); });
}

}  // namespace

std::vector<SeamState> TakeSeamCensus() { return RegisteredSeams(); }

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

std::vector<std::string> NamedMoreThanOnce(const std::vector<SeamState>& census) {
    std::vector<std::string> twice;
    // The search stops short of the current entry, so a name first counts at its second
    // appearance, and the find keeps a third from listing it again: A, B, A, A gives one A.
    for (auto seam = census.begin(); seam != census.end(); ++seam)
        if (std::any_of(census.begin(), seam, [&seam](const SeamState& before) { return before.name == seam->name; }) &&
            std::find(twice.begin(), twice.end(), seam->name) == twice.end())
            twice.push_back(seam->name);
    return twice;
}

// A seam named in excusing but not in leftEmpty passes whether empty or filled, which suits one
// that is filled only at times.
std::vector<std::string> SeamCensusFaults(const std::vector<SeamState>& census, const std::vector<SeamNote>& excusing,
                                          const std::vector<SeamNote>& leftEmpty) {
    std::vector<std::string> faults;
    const auto said = [&faults, &census](const std::string& what, const std::string& seam) {
        // For a name that several seams share, this shows the library of the first in the census.
        const auto state =
            std::find_if(census.begin(), census.end(), [&seam](const SeamState& s) { return s.name == seam; });
        faults.push_back(what + ": " + seam + (state != census.end() ? " (" + state->library + ")" : std::string()));
    };
    for (const std::string& seam : EmptyWithoutNote(census, excusing)) said("empty without a note", seam);
    for (const std::string& seam : FilledThoughNotedEmpty(census, leftEmpty))
        said("noted as left empty, but filled", seam);
    for (const std::string& seam : NamedMoreThanOnce(census)) said("the name of more than one seam", seam);
    return faults;
}

// The pointers must not be null. The copied notes still point at the original texts, which must
// outlive the result.
std::vector<SeamNote> JoinedNotes(std::initializer_list<const std::vector<SeamNote>*> lists) {
    std::vector<SeamNote> all;
    for (const std::vector<SeamNote>* list : lists) all.insert(all.end(), list->begin(), list->end());
    return all;
}

}  // namespace vg
