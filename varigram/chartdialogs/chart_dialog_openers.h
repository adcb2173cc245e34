// The openers that the menus of the main window and the chart window call: each shows its dialog
// modally over the parent and does what the window's command does around it. The main window's
// openers hold the program busy while the dialog is open and put the busy state back on every
// way out; the chart window's leave it at the idle chart window's 1.
#pragma once

#include <functional>
#include <optional>

#include "runtime/basic_types.h"

class QWidget;

namespace vg {

// Chart Type > Change ...: after a change, pressUpdate (the main window's update command, which
// checks the splits and works out the scales and limits) runs, then the main window's set-up.
void OpenChartTypeDialog(QWidget* parent, const std::function<void()>& pressUpdate = {});

// The manual-limits split button switched on: true when OK stored the limits; false after Cancel,
// when the main window switches the button back off unless manual limits were already in use.
bool OpenManualLimitsDialog(QWidget* parent);

// The scaling of chart part 0 (data) or 1 (range). From the main window: a single-measurements
// chart with cyclic limits refuses the range part with a notice; a confirmed dialog redraws.
// From the chart window: the chart is redrawn whatever the outcome. From the harmonise window:
// no undo step, and the chart's changed flag as it was. Each gives true when confirmed.
bool OpenScalingFromMainWindow(QWidget* parent, Integer part);
bool OpenScalingFromChartWindow(QWidget* parent, Integer part);
bool OpenScalingFromHarmoniseWindow(QWidget* parent, Integer part);

// The Titles command of the main window.
void OpenTitlesDialog(QWidget* parent);

// The Colours & Fonts command of the main window; OK has had the chart redrawn itself.
void OpenColoursDialog(QWidget* parent);

// The Pareto category command: the category chosen, or nothing when the dialog was cancelled, no
// category was chosen or no further chart slot is free. Making the category's chart is the main
// window's.
std::optional<Integer> OpenParetoCategoryDialog(QWidget* parent);

// The Number Format commands: the general (which 1) or scaling (which 2) number format of the
// chart, edited in the number and time format dialog; true when the user confirmed it.
bool OpenNumberFormatDialog(QWidget* parent, Integer which, Single sampleValue = 0, bool skipUndo = false);

}  // namespace vg
