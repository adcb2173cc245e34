// What the data wizard's window shows, as the wizard sets it: the step whose controls stand in
// the window, its instructions, the buttons, the colour key, and what every control of the steps
// holds. The window draws the form and writes the user's changes back into it before it hands
// the click or the edit to the wizard; and what the wizard asks of its window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "tapline/wizard/logic/title_parts.h"
#include "tapline/wizard/logic/wizard_options.h"
#include "tapline/wizard/logic/wizard_steps.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

enum class WizardButton { Next, Finish };

struct WizardForm {
    std::string caption;
    // The step whose controls the window lays out (kStepNone: none of them) and its instructions.
    Long stepShown = kStepNone;
    std::string description;
    bool descriptionShown = false;
    bool waitShown = false;  // "Please wait while I read initial information from the file ..."

    // The buttons along the bottom (hidden while the connection wizard runs).
    bool buttonsShown = true;
    bool nextEnabled = true, backEnabled = true, finishEnabled = false;
    WizardButton defaultButton = WizardButton::Next;

    // The side bar: the step's picture, the colour key with its captions (the one in bold, -1
    // none) and the two display boxes.
    Long pictureOfStep = kStepNone;
    bool colourKeyShown = false;
    std::array<std::string, 5> legendCaptions{"Index", "Labels", "Data", "Start/End", "Other"};
    int legendBold = -1;
    bool hideColours = false, stopFlashing = false;

    // The preview grid (its contents are the wizard's PreviewGrid).
    bool gridShown = false;
    bool flashing = false;  // the selection blinks

    // Table step.
    std::vector<std::string> tables;
    int table = -1;
    std::string lineCount;  // "Number of lines to &read for viewing:"

    // Reading direction; the labels step's order box.
    bool rowsAreFields = false;
    bool labelsOrder = false, labelsOrderShown = false;

    // Chart type with Pareto, the Pareto analysis's sample size, updating.
    ChartTypeChoice chartType;
    std::array<bool, 2> paretoSampleSize{};
    std::array<bool, 2> updating{};
    int updatingPicture = 0;  // the illustration in front
    bool ignoreStartIndex = false, ignoreStartOffered = false;

    // SQL step.
    bool userSql = false;
    std::string sqlSelect, sqlAfter;
    bool sqlAfterEnabled = false;
    bool sqlAfterSelected = false;  // the after-part's text selected whole (else the caret at its end)

    // Ready step.
    std::vector<std::string> places;
    int place = -1;
    bool zeroIsX = false, blankIsZero = false, percentage = false, updateOnOpen = false, onlyImport = false;

    // Filter step: one criterion from a list the user may type into, or several from a list.
    bool filterMultiple = false;
    std::vector<std::string> criteria;
    std::string criterion;
    std::vector<bool> criteriaChosen;
    bool criteriaEnabled = true, filterPreviewEnabled = true;
    std::string filterCaption = "Please select the column containing the filter references.";
    bool exactMatch = false, ignoreCase = false;

    // Titles step.
    std::array<bool, kNamePartCount> nameParts{};
    std::array<int, kNamePartCount> nameOrder{0, 1, 2, 3, 4, 5};  // -1: no position
    std::string separator, customText;
    std::string horizontalTitle, verticalTitle;
    bool horizontalAuto = false, verticalAuto = false;
    bool horizontalTitleEnabled = true, verticalTitleEnabled = true;
    bool autoTitlesShown = true;
    bool headingPartAvailable = true, filterPartAvailable = true;
    std::string tableWord = "Worksheet", fieldWord = "field/column";
    std::string sampleTitle;
    bool preserveTitles = false, preserveTitlesShown = true;

    // The control to give the focus, by name ("" leaves it).
    std::string focus;
};

// What the wizard asks of its window.
class TaplineWizardWindow {
public:
    virtual ~TaplineWizardWindow() = default;
    // Draws the form and the preview grid as they stand now, at once.
    virtual void showForm() = 0;
    // A message box with the standard buttons-and-icon value: the button pressed.
    virtual Integer message(const std::string& prompt, Integer buttons) = 0;
    // The hourglass while the wizard reads or paints (nested: shown until the last one ends).
    virtual void setBusy(bool busy) = 0;
    // The dialog that shortens long labels, on the example label; it edits the link's pattern.
    virtual void showLabelsPattern(const std::string& example) = 0;
    // Closes the window.
    virtual void unload() = 0;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
