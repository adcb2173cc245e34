// Putting a chart file's new bytes in place of the old file, whole or not at all, and clearing
// away what saves that were killed part-way left beside a chart.
#pragma once

#include <string>

namespace vg {

// Writes the bytes to a temporary file beside fname ("<name>.vgsave-<process id>-XXXXXX", held
// in use while it is written), then renames it over fname, so that the file is always the old
// one or the new one whole. A link is followed and its target replaced. The new file keeps the
// old one's permissions, its group where this user may give it that group and its owner where
// this process may (root); a hard link to the old file keeps the old contents, as the new
// file is another file under the same name. Leftovers of killed saves of the chart are removed
// first, and the save is noted for RemoveLeftoversOfKilledSaves while it writes. Raises the BasicError that ends the
// save (the old file then stays as it was).
void ReplaceChartFile(const std::string& fname, const std::string& bytes);

// Puts output that each run makes again (web pages and their images) in place, as
// ReplaceChartFile does, but without flushing it to the disk before the rename: the rename
// alone keeps a reader (a dashboard reloading the page) from ever seeing half of a file, and
// what a crash loses the next run makes again. The folder is read for leftovers of killed runs
// once per run, not at every file, as a run writes hundreds of files into one folder.
void ReplaceOutputFile(const std::string& fname, const std::string& bytes);

// Puts the output in place as ReplaceOutputFile does, without looking for leftovers: for a
// writer on a thread of its own, once RemoveLeftoversBesideChart has looked for them on the
// run's thread (the record of the folders read is that thread's alone).
void PutOutputFileInPlace(const std::string& fname, const std::string& bytes);

// Removes the leftovers of killed saves beside a chart that is opened. A folder is read once
// per run for them; saves look again.
void RemoveLeftoversBesideChart(const std::string& fname);

// Removes the temporary files that chart saves of killed runs left, wherever their charts are:
// while a save writes, it keeps a note of its folder in the temporary folder, held in use as the
// temporary file is. For the start of a run.
void RemoveLeftoversOfKilledSaves();

// The file that a save of fname writes: the link's target when fname is a symbolic link.
std::string SaveTarget(const std::string& fname);

}  // namespace vg
