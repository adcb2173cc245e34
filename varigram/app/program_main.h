// The program's entry: the command line's pre-scan, the settings store, the Qt application
// (a headless platform when there is no display), start-up, the batch run and the end.
#pragma once

namespace vg {

// The process's exit code: 0, or 1 when a batch run had a failure.
int RunVarigram(int argc, char** argv);

}  // namespace vg
