// The rating screen's look: labels in dark blue on the button face (the
// result values keep the default text colour), the toolbar sized and the
// banner placed below it on every paint, the window icon drawn when the
// screen is minimised.
#include <algorithm>
#include <vector>

#include "platform/ui/controls/toolbar.h"
#include "platform/ui/gdi.h"
#include "platform/ui/metrics.h"
#include "platform/ui/paint.h"
#include "platform/ui/window.h"
#include "screen/rating_dialog.h"
#include "screen/screen_ids.h"

namespace qiv {

using namespace platform::ui;

namespace {
constexpr ColorRef kLabelColor = 0x8A4225;
constexpr int kBannerHeight = 61;
constexpr int kUnderBannerGap = 4;  // pixels at 96 dpi

bool IsResultValue(int id) {
  return std::find(std::begin(screen_id::kResultValues), std::end(screen_id::kResultValues), id) !=
         std::end(screen_id::kResultValues);
}
}  // namespace

LResult RatingDialog::onControlColor(const Message& message) {
  if (message.message != msg::CtlColorStatic) return defaultProcedure();
  const auto dc = reinterpret_cast<DcHandle>(message.wParam);
  const auto control = reinterpret_cast<WindowHandle>(message.lParam);
  if (!IsResultValue(WindowId(control))) SetTextColor(dc, kLabelColor);
  SetBackgroundColor(dc, faceColor_);
  return reinterpret_cast<LResult>(faceBrush_);
}

void RatingDialog::placeBanner() {
  if (banner_ == nullptr) return;
  const WindowHandle toolbar = commands_.toolbar();
  const int top =
      toolbar != nullptr && (WindowStyle(toolbar) & style::Visible) ? WindowRectInParent(toolbar).bottom : 0;
  const Rect wanted = Rect::FromSize(0, top, WindowRect(handle()).width(), kBannerHeight);
  if (WindowRectInParent(banner_) != wanted) {
    MoveWindow(banner_, wanted);
    InvalidateRect(banner_);
  }
}

void RatingDialog::fitUnderBanner() {
  // The template leaves its top band free for the toolbar and the banner,
  // which keep their pixels while the band grows with the density: the
  // screen's controls move to a few pixels under the banner (the dialog
  // growing or shrinking by as much), so that no empty band is left above
  // them on a dense screen and nothing slides under the banner on a sparse one.
  const WindowHandle toolbar = commands_.toolbar();
  int bandBottom = banner_ != nullptr                                              ? WindowRectInParent(banner_).bottom
                   : toolbar != nullptr && (WindowStyle(toolbar) & style::Visible) ? WindowRectInParent(toolbar).bottom
                                                                                   : 0;
  bandBottom += MulDiv(kUnderBannerGap, GetSystemMetric(SystemMetric::ScreenDpi), 96);
  std::vector<WindowHandle> below;
  int top = ClientRect(handle()).bottom;
  for (WindowHandle child : ChildWindows(handle())) {
    const int id = WindowId(child);
    if (child == banner_ || child == toolbar || id == screen_id::StatusBar || id == screen_id::CreatedWindow) continue;
    below.push_back(child);
    top = std::min(top, WindowRectInParent(child).top);
  }
  const int shift = bandBottom - top;
  if (below.empty() || shift == 0) return;
  for (WindowHandle child : below) MoveWindow(child, WindowRectInParent(child).offsetBy(0, shift));
  const Rect frame = WindowRect(handle());
  MoveWindow(handle(), Rect{frame.left, frame.top, frame.right, frame.bottom + shift});
}

LResult RatingDialog::onPaint() {
  if (IsMinimized(handle())) {
    PaintInfo paint;
    const DcHandle dc = BeginPaint(handle(), paint);
    if (windowIcon_ != nullptr) {
      const Rect client = ClientRect(handle());
      const Size size = BitmapSize(windowIcon_);
      DrawBitmap(dc, windowIcon_, {(client.width() - size.width + 1) / 2, (client.height() - size.height + 1) / 2});
    }
    EndPaint(handle(), paint);
    return 0;
  }
  if (commands_.toolbar() != nullptr) SendMessage(commands_.toolbar(), toolbar::AutoSize);
  placeBanner();
  return defaultProcedure();
}

}  // namespace qiv
