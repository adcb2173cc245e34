// The add-on contract's message box (ShowAddOnMessage) shown as this library's message box, for
// the component libraries that install it as they start.
#pragma once

#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::promptkit {

void InstallAddOnMessageBox();

// In a run that nobody watches a box answers itself: what it says goes to the standard error
// stream as well ("title: prompt"), so that the run's caller still learns it.
void EchoWhenUnattended(const std::string& prompt, const std::string& title);

}  // namespace vg::promptkit

#pragma GCC visibility pop
