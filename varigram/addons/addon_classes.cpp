/*
 * Tests for the add-on by trying to create its object; failure means absent.
 */
#include "varigram/addons/addon_classes.h"

#include "platform/components/component_registry.h"
#include "runtime/errors.h"

namespace vg {

bool IsParetoAddOnPresent() {
    return ResumeNext().step([] { CreateObject(kParetoInfoClass); });
}

}  // namespace vg
