// The 3-D style of the control (style 0x4000): a sunken frame round it on
// its parent, painted by platform/ui's style painter, and button-face
// colours for its rows. The first control registered decides for the
// process whether the screen shows it (more than 8 colours, not 640 x 350);
// it stays decided until the last one is unregistered.
#pragma once

#include "platform/ui/gdi.h"

namespace rowpane::frame3d {

using platform::ui::BrushHandle;
using platform::ui::DcHandle;
using platform::ui::Rect;

void Draw3dRegister();
void Draw3dUnregister();

// The sunken frame whose inner border (window frame above and left, button
// face below and right) lies on the rectangle's border pixels and whose
// outer border (shadow, highlight) one pixel outside it; nothing while 3-D
// is off.
void Draw3dInsetRect(DcHandle dc, const Rect& rect);
// Button text on the button face: the context's colours set and the face's
// brush returned; null (and the context unchanged) while 3-D is off.
BrushHandle Draw3dCtlColor(DcHandle dc);

}  // namespace rowpane::frame3d
