// The picture an add-on draws its default picture on, as the add-on reaches it by member name:
// the drawing target's members under their picture-box names (Line, PSet, Circle, Print, Cls,
// TextWidth, TextHeight; CurrentX, ForeColor, DrawWidth, FontName, ScaleWidth, ...). The object
// lives only for one drawing: once detached, every member raises error 91, so that an add-on
// that keeps it cannot reach a picture that is gone.
#pragma once

#include "platform/components/member_table.h"
#include "platform/graphics/logic/drawing_target.h"

namespace vg {

class PictureObject : public DispatchObject<PictureObject> {
public:
    explicit PictureObject(DrawingTarget& target) : target_(&target) {}
    static MemberTable<PictureObject> DeclareMembers();

    void detach() { target_ = nullptr; }
    // The target; error 91 once detached.
    DrawingTarget& target() const;

private:
    DrawingTarget* target_;
};

}  // namespace vg
