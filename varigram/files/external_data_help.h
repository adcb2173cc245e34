// The explanations of the external-data options and the missing-data-file check as the
// program sets it up: its own name in the captions, its settings for the rules, and where the
// user changes the rules.
#pragma once

#include <string>

#include "lookout/logic/check.h"

namespace vg {

// How data file names are kept relative to the chart, with the last known full name beside.
void ShowExternalDataPathHelp();
// What the update delay is for, as an information message (the status bar's panel offers to
// change the delay as well, from the main window).
void ShowUpdateDelayInfo();
std::string UpdateDelayInfoText();

// Gives the check the program's texts.
void PrepareDataFileCheck(lookout::Check& check);
// The rules for a missing data file, in the check's rules dialog.
void ShowFileNotFoundOptions();

}  // namespace vg
