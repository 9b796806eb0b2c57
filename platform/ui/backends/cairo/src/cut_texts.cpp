#include "platform/ui/cairo/cut_texts.h"

#include "platform/ui/cairo/image_surface.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/rich_text.h"
#include "platform/ui/display_text.h"
#include "platform/ui/metrics.h"
#include "platform/ui/paint.h"
#include "platform/ui/recording_surface.h"
#include "platform/ui/window.h"

namespace platform::ui::cairo {

namespace {

enum class Room { Whole, Across, Scrolls };

Room RoomOf(WindowHandle control) {
  if (IsWindowOfClass(control, edit::kClassName) || IsWindowOfClass(control, rich_text::kClassName))
    return Room::Scrolls;
  if (IsWindowOfClass(control, list_box::kClassName)) return Room::Across;
  return Room::Whole;
}

// The shown controls without children of their own, each with where it
// lies in the top-level window (its visible part).
void Leaves(WindowHandle window, const Rect& visible, Point origin,
            std::vector<std::pair<WindowHandle, Rect>>& leaves) {
  for (WindowHandle child : ChildWindows(window)) {
    if (!IsWindowVisible(child)) continue;
    const Rect outer = WindowRect(child);
    const Rect place = outer.offsetBy(-origin.x, -origin.y).intersectedWith(visible);
    if (ChildWindows(child).empty())
      leaves.emplace_back(child, place);
    else
      Leaves(child, place, origin, leaves);
  }
}

std::string Corners(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

}  // namespace

std::vector<CutText> FindCutTexts(WindowHandle window) {
  // Its whole top-level window painted once; each text belongs to the
  // control whose place holds the clip it was drawn with, else to the
  // frame. The texts of the window and the controls inside it are checked.
  const WindowHandle top = TopLevelWindow(window);
  const Rect outer = WindowRect(top);
  std::vector<std::pair<WindowHandle, Rect>> leaves;
  if (window != top && ChildWindows(window).empty())
    leaves.emplace_back(window, WindowRect(window).offsetBy(-outer.left, -outer.top));
  else
    Leaves(window, Rect::FromSize(0, 0, outer.width(), outer.height()), {outer.left, outer.top}, leaves);
  RecordingSurface surface({outer.width(), outer.height()});
  PaintWindowTree(top, surface);
  std::vector<CutText> cut;
  for (const DrawCall& call : surface.texts()) {
    WindowHandle control = window == top ? window : nullptr;
    for (const auto& [leaf, place] : leaves)
      if (!call.clip.isEmpty() && call.clip.intersectedWith(place) == call.clip) control = leaf;
    if (control == nullptr) continue;
    const Room room = RoomOf(control);
    if (room == Room::Scrolls) continue;
    const Rect ink = InkOfTextWithPango(call.font, call.text).offsetBy(call.from.x, call.from.y);
    if (ink.isEmpty()) continue;
    const Rect extent{call.from.x, ink.top, call.from.x + MeasureTextWithPango(call.font, call.text), ink.bottom};
    const Rect shown = extent.intersectedWith(call.clip);
    if (shown == extent) continue;
    const bool across = shown.left != extent.left || shown.right != extent.right;
    if (room == Room::Across && (shown.isEmpty() || !across)) continue;
    cut.push_back({control, call.text, extent, call.clip});
  }
  return cut;
}

std::string Describe(const CutText& cut) {
  return "'" + DisplayUtf8(cut.text) + "' (" + WindowClassName(cut.window) + " " +
         std::to_string(WindowId(cut.window)) + ") at " + Corners(cut.extent) + ", clip " + Corners(cut.clip) + " (" +
         std::to_string(GetSystemMetric(SystemMetric::ScreenDpi)) + " dpi)";
}

}  // namespace platform::ui::cairo
