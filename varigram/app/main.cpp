// The executable's entry.
#include "varigram/app/program_main.h"

int main(int argc, char** argv) { return vg::RunVarigram(argc, argv); }
