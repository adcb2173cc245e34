// The system's font configuration is read the first time a text is measured or drawn: some
// milliseconds of parsing its configuration files and mapping its font caches, all of it in the
// way of the first drawing. A run that is sure to draw (a web run, a start for the desktop, whose
// windows write texts) starts reading it on a thread of its own as it starts, beside the rest of
// its start-up, and the first font of its drawing or its windows waits for what is left of it
// instead of reading it again.
#pragma once

namespace vg {

// Starts reading the font configuration on a thread of its own; once per process.
void StartReadingFontConfiguration();

// Waits until a reading begun by StartReadingFontConfiguration has ended; returns at once when
// none was begun, and once it has waited. Every font of the drawing asks first.
void AwaitFontConfiguration();

}  // namespace vg
