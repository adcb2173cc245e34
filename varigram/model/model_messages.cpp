/*
 * Holds one handler for the whole program, created at first use, and passes each message to it, or
 * to standard error while it is empty.
 */
#include "varigram/model/model_messages.h"

#include <iostream>
#include <utility>

namespace vg {

namespace {
ModelMessageHandler& handler() {
    static ModelMessageHandler h;
    return h;
}
}  // namespace

ModelMessageHandler setModelMessageHandler(ModelMessageHandler h) { return std::exchange(handler(), std::move(h)); }

void ShowModelMessage(const std::string& prompt, int buttons) {
    if (handler())
        handler()(prompt, buttons);
    else
        std::cerr << prompt << '\n';
}

}  // namespace vg
