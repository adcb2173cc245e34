// A flag set for the length of a scope and put back on every way out: the guard of a window
// that fills its controls and must not take their change events for the user's, and of any
// routine that must not be entered again while it runs.
#pragma once

namespace vg {

class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = was_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool was_;
};

}  // namespace vg
