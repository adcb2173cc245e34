// The executable's entry.
#include <csignal>

#include "varigram/app/program_main.h"

int main(int argc, char** argv) {
    // A write past the user's file-size limit then fails and is reported like a full disk,
    // instead of killing the program with its charts unsaved and a half-written file left.
    std::signal(SIGXFSZ, SIG_IGN);
    return vg::RunVarigram(argc, argv);
}
