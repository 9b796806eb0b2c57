// The 3-D style shared by the controls of the library.
#include "frame3d.h"

#include "platform/ui/color.h"
#include "platform/ui/metrics.h"
#include "platform/ui/style_painter.h"

namespace rowpane::frame3d {

namespace {

namespace ui = platform::ui;

struct Shared {
  bool on = false;
  int count = 0;
};

Shared& Table() {
  static Shared shared;
  return shared;
}

bool ScreenShows3d() {
  using ui::GetSystemMetric;
  using ui::SystemMetric;
  const int colorBits = GetSystemMetric(SystemMetric::ScreenPlanes) * GetSystemMetric(SystemMetric::ScreenBitsPerPixel);
  const bool ega =
      GetSystemMetric(SystemMetric::ScreenWidth) == 640 && GetSystemMetric(SystemMetric::ScreenHeight) == 350;
  return colorBits > 3 && !ega;
}

}  // namespace

void Draw3dRegister() {
  if (Table().count++ == 0) Table().on = ScreenShows3d();
}

void Draw3dUnregister() {
  if (Table().count == 0) return;
  if (--Table().count == 0) Table().on = false;
}

void Draw3dInsetRect(DcHandle dc, const Rect& rect) {
  if (Table().on) ui::StylePainter::PaintEdge(dc, rect.inflatedBy(1, 1), ui::StylePainter::Edge::SunkenFramed);
}

BrushHandle Draw3dCtlColor(DcHandle dc) {
  if (!Table().on) return nullptr;
  ui::SetTextColor(dc, ui::GetSystemColor(ui::SystemColor::ButtonText));
  ui::SetBackgroundColor(dc, ui::GetSystemColor(ui::SystemColor::ButtonFace));
  return ui::GetSystemColorBrush(ui::SystemColor::ButtonFace);
}

}  // namespace rowpane::frame3d
