// Test helper: the Basic error that a step raises.
#pragma once

#include "runtime/errors.h"

namespace vg::testing {

// Runs the step and returns the number of the BasicError it raised, or 0 when it raised none.
template <class Step>
int errorNumberOf(Step&& step) {
    try {
        step();
    } catch (const BasicError& e) {
        return e.number();
    }
    return 0;
}

// Runs the step and returns the BasicError it raised, or one numbered 0 when it raised none.
template <class Step>
BasicError raisedError(Step&& step) {
    try {
        step();
    } catch (const BasicError& e) {
        return e;
    }
    return BasicError(0, "no error");
}

}  // namespace vg::testing
