// The question the main window asks once when it loads: whether the web pages' images, made at
// less than 100 % quality, are to be made at 100 % from now on.
#pragma once

namespace vg {

// Asks when the quality (Jpeg/Quality) is below 100 and the question was never asked before
// (DontShowAgain/JpegQuality100 is 0); Yes sets the quality to 100. Asked or not, the question
// is marked as asked, so it comes at most once.
void AskForFullWebQualityOnce();

}  // namespace vg
