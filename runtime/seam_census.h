// The census of the seams that the libraries loaded in a process have registered (seams.h), and
// the notes that a program or a component library keeps on those its start-up leaves empty: its
// tests take the census after the real start-up and find nothing empty that no note explains.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/seams.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// A seam that start-up does not fill, and why: "Struct::member" for a member of a services
// struct, the name of the call that installs it for a hook. A note names one seam; it never
// covers a whole struct.
struct SeamNote {
    const char* seam;
    const char* why;
};

// The notes of a program or a component library on the seams its start-up leaves empty: left
// empty on purpose (with what stands in for it), filled by a window as it loads (and emptied as
// it goes), or filled by each component library as the program loads it.
struct SeamNotes {
    std::vector<SeamNote> leftEmpty = {};
    std::vector<SeamNote> filledByWindows = {};
    std::vector<SeamNote> filledByComponents = {};
};

// Every seam registered in the process as it stands: RegisteredSeams().
std::vector<SeamState> TakeSeamCensus();

// What a census shows against notes: the empty seams that no note names, the notes that name
// no seam of the census, the seams that a note says stay empty but are filled, and the names
// that more than one seam goes by (which no note could tell apart).
std::vector<std::string> EmptyWithoutNote(const std::vector<SeamState>& census, const std::vector<SeamNote>& notes);
std::vector<std::string> NotesOfNoSeam(const std::vector<SeamState>& census, const std::vector<SeamNote>& notes);
std::vector<std::string> FilledThoughNotedEmpty(const std::vector<SeamState>& census,
                                                const std::vector<SeamNote>& notes);
std::vector<std::string> NamedMoreThanOnce(const std::vector<SeamState>& census);

// Each of those faults in words, naming the seam and the library that defines it: an empty seam
// that none of `excusing` names, a seam that one of `leftEmpty` says stays empty but is filled,
// and a name that more than one seam goes by.
std::vector<std::string> SeamCensusFaults(const std::vector<SeamState>& census, const std::vector<SeamNote>& excusing,
                                          const std::vector<SeamNote>& leftEmpty);

// The notes one after the other.
std::vector<SeamNote> JoinedNotes(std::initializer_list<const std::vector<SeamNote>*> lists);

}  // namespace vg

#pragma GCC visibility pop
