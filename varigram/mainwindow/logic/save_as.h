// What File > Save As proposes and asks: the name offered in the dialog, the dialog's filter,
// and the question about links kept relative to the chart's folder when that folder changes.
#pragma once

#include <functional>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

struct WorkingChart;

// The name offered: the chart's own file name; for a chart with an automatic name ("Chart"
// and a number) a name made from its first title line, or from the automatic name when the
// title gives none; for any other name one made from that name; each with "." and the
// extension.
std::string ProposedSaveAsName(const WorkingChart& chart, const std::string& extension);

// "Varigram Files (*.ext)|*.ext" with the older extensions Spc and VSpc (those that differ from
// ext), then "|All Files|*.*".
std::string SaveAsFilter(const std::string& extension);

// The chart keeps a path relative to its file's folder: an attached data file, or a hyperlink
// marked relative.
bool HasRelativeLinks(const WorkingChart& chart);

// Whether two chart files lie in the same folder (native paths exactly, Windows paths without
// regard to case).
bool SameFolder(const std::string& fileA, const std::string& fileB);

// The question asked when the folder changes, with its title and buttons (Yes, No and Cancel,
// No the default).
std::string RelativeLinksQuestion(const std::string& oldFolder, const std::string& newFolder);
extern const char* const kRelativeLinksTitle;
inline constexpr int kRelativeLinksButtons = 307;

// The name against whose folder the chart's relative links are carried to the new file (the
// chart's old name, or the new one for a chart that had none), or empty when they stay as
// written; cancelled when the user cancelled the question, which ask puts and answers.
struct RelativeLinksDecision {
    bool cancelled = false;
    std::string earlierName;
};
RelativeLinksDecision DecideRelativeLinks(const WorkingChart& chart, const std::string& newName,
                                          const std::function<int(const std::string& question)>& ask);

}  // namespace vg
