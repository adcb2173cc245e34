// The entry's hand-over decision, made before any window of the program exists: hand the
// request to a copy that runs already (then this start ends), or start normally, claiming the
// socket so that later starts find this copy. A socket left by a copy that died is taken over.
#pragma once

#include <memory>
#include <string>

#include "varigram/handover/handover_server.h"
#include "varigram/options/command_line.h"

namespace vg {

struct HandOverStart {
    // The request went to the running copy: this start ends now.
    bool handedOver = false;
    HandOverOutcome outcome = HandOverOutcome::activated;
    // A normal start: the server that the main window is to serve through once it has loaded;
    // none for a batch run, a start without a window (unattended), or when another copy serves
    // already ("MultiInstanceUse").
    std::unique_ptr<HandOverServer> server;
    // Why no server could be claimed, when that failed.
    std::string why;
};

// Decides and, when due, runs the client with its window (unattended runs show no window).
// workingFolder is where the command line's relative file names are read.
HandOverStart StartOrHandOver(const EntryScan& scan, const std::string& workingFolder, bool unattended);

}  // namespace vg
