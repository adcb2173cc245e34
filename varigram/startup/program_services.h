// The services that the subsystems below declare and the program fills, installed in one place
// at start-up: what the chart model asks of the statistics, the add-on data and the undo history,
// the undo history's temporary files and its store of typed cells, the chart files' add-on data,
// the management-information add-on's title line and panel in the chart drawing, the add-ons
// that the drawing runs and the comment options they are given, the statistics panel under a
// drawn chart, the labels read as dates, and the thumbnail that micro charts draw. The program's
// whole list, with what needs Qt, is varigram/app/program_seams.h.
#pragma once

namespace vg {

void InstallProgramServices();

// Back to nothing installed, once the run is over; for the end of the program and for tests.
void ResetProgramServices();

}  // namespace vg
