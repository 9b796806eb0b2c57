// The style painter's edges, pixel by pixel: each border's top-left colour
// on the top row and the left column but for their last pixels, its
// bottom-right colour on the rest; the inner border one pixel in.
#include "platform/ui/style_painter.h"

#include <gtest/gtest.h>

#include "platform/ui/color.h"
#include "platform/ui/headless.h"
#include "platform/ui/recording_surface.h"

namespace platform::ui {
namespace {

ColorRef Sys(SystemColor color) { return GetSystemColor(color); }

class Edges : public ::testing::Test {
 protected:
  Edges() : dc_(CreateSurfaceDC(surface_)) {}
  ~Edges() override { DeleteDC(dc_); }
  // Whether every pixel of the border that lies `inset` pixels inside the
  // rectangle has the colours.
  bool BorderHas(const Rect& rect, int inset, ColorRef topLeft, ColorRef bottomRight) const {
    const Rect r = rect.inflatedBy(-inset, -inset);
    for (int x = r.left; x < r.right; ++x) {
      if (surface_.filledColor({x, r.top}) != (x < r.right - 1 ? topLeft : bottomRight)) return false;
      if (surface_.filledColor({x, r.bottom - 1}) != bottomRight) return false;
    }
    for (int y = r.top; y < r.bottom; ++y) {
      if (surface_.filledColor({r.left, y}) != (y < r.bottom - 1 ? topLeft : bottomRight)) return false;
      if (surface_.filledColor({r.right - 1, y}) != bottomRight) return false;
    }
    return true;
  }
  ScopedHeadlessBackend backend_;
  RecordingSurface surface_{{60, 40}};
  DcHandle dc_;
};

TEST_F(Edges, EachEdgeHasItsOuterAndInnerColours) {
  struct Case {
    StylePainter::Edge edge;
    SystemColor outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
  } const cases[] = {
      {StylePainter::Edge::Raised, SystemColor::Light, SystemColor::DarkShadow, SystemColor::ButtonHighlight,
       SystemColor::ButtonShadow},
      {StylePainter::Edge::Sunken, SystemColor::ButtonShadow, SystemColor::ButtonHighlight, SystemColor::DarkShadow,
       SystemColor::Light},
      {StylePainter::Edge::Etched, SystemColor::ButtonShadow, SystemColor::ButtonHighlight,
       SystemColor::ButtonHighlight, SystemColor::ButtonShadow},
      {StylePainter::Edge::Bump, SystemColor::ButtonHighlight, SystemColor::ButtonShadow, SystemColor::ButtonShadow,
       SystemColor::ButtonHighlight},
      {StylePainter::Edge::SunkenFramed, SystemColor::ButtonShadow, SystemColor::ButtonHighlight,
       SystemColor::WindowFrame, SystemColor::ButtonFace},
  };
  const Rect rect{5, 4, 45, 30};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edge));
    surface_.clear();
    EXPECT_EQ(StylePainter::PaintEdge(dc_, rect, c.edge), rect.inflatedBy(-2, -2));
    EXPECT_TRUE(BorderHas(rect, 0, Sys(c.outerTopLeft), Sys(c.outerBottomRight)));
    EXPECT_TRUE(BorderHas(rect, 1, Sys(c.innerTopLeft), Sys(c.innerBottomRight)));
    EXPECT_FALSE(surface_.filledColor({rect.left + 2, rect.top + 2}).has_value());
    EXPECT_FALSE(surface_.filledColor({rect.left - 1, rect.top}).has_value());
  }
}

TEST_F(Edges, AnEmptyRectangleGetsNoBorder) {
  EXPECT_EQ(StylePainter::PaintBorder(dc_, {5, 5, 5, 20}, StylePainter::Border::FramedInner), (Rect{5, 5, 5, 20}));
  EXPECT_TRUE(surface_.calls().empty());
}

}  // namespace
}  // namespace platform::ui
