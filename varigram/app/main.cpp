// Program entry. Until the main window exists the program starts and ends at once.
#include <cstdio>

#include "varigram/version.h"

int main() {
    std::printf("Varigram %s\n", vg::build::kVersionText);
    return 0;
}
