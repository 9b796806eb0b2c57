// Where the date picker's parts lie (its drop button, each field's text)
// and its painting.
#include "date_picker_control.h"
#include "platform/ui/font.h"
#include "platform/ui/gdi.h"
#include "platform/ui/metrics.h"
#include "platform/ui/style_painter.h"

namespace platform::ui::detail {

namespace {

// The text's inset from the field's sunken edge.
constexpr int kTextInset = 2;

}  // namespace

// ---- painting

Rect DatePicker::buttonRect() const {
  const Rect client = ClientRect(window());
  const int width = GetSystemMetric(SystemMetric::VerticalScrollWidth);
  return {client.right - 2 - width, client.top + 2, client.right - 2, client.bottom - 2};
}

std::vector<std::pair<int, int>> DatePicker::elementSpans(DcHandle dc) const {
  std::vector<std::pair<int, int>> spans;
  int x = kTextInset + 2;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    const std::string text = static_cast<int>(i) == field_ && typedShown_ ? typed_ : ElementText(elements_[i], date_);
    const int width = GetTextExtent(dc, text).width;
    spans.emplace_back(x, x + width);
    x += width;
  }
  return spans;
}

// A sunken field with the date, its selected field highlighted while the
// picker has the focus, and the drop button at the right.
void DatePicker::paint(const ControlPaint& paint) {
  const Rect inside = StylePainter::PaintEdge(paint.dc, paint.client, StylePainter::Edge::Sunken);
  FillRect(paint.dc, inside, paint.background);
  StylePainter::PaintArrowButton(paint.dc, buttonRect(), StylePainter::Arrow::Down, calendar_ != nullptr,
                                 paint.enabled);
  const bool focused = GetFocus() == window();
  const int height = GetTextMetrics(paint.dc).height;
  const int top = inside.top + (inside.height() - height) / 2;
  IntersectClip(paint.dc, {inside.left, inside.top, buttonRect().left, inside.bottom});
  SetBackgroundMode(paint.dc, BackgroundMode::Transparent);
  const ColorRef text = paint.enabled ? TextColorOf(paint.dc) : GetSystemColor(SystemColor::GrayText);
  const auto spans = elementSpans(paint.dc);
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    const bool selected = focused && static_cast<int>(i) == field_;
    const std::string shown = selected && typedShown_ ? typed_ : ElementText(elements_[i], date_);
    if (selected)
      FillSolidRect(paint.dc, {spans[i].first, top, spans[i].second, top + height},
                    GetSystemColor(SystemColor::Highlight));
    SetTextColor(paint.dc, selected ? GetSystemColor(SystemColor::HighlightText) : text);
    TextOut(paint.dc, spans[i].first, top, shown);
  }
}

}  // namespace platform::ui::detail
