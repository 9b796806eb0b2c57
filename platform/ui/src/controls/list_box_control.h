// The list box's control object, shared by the files that hold its jobs:
// its items, selection and messages (list_box.cpp), what fits and the
// scrolling (list_box_scrolling.cpp), the keys and the mouse
// (list_box_input.cpp), and its painting (list_box_painting.cpp).
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "control.h"
#include "owner_drawn_items.h"
#include "platform/kernel/text.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/font.h"
#include "platform/ui/window.h"

namespace platform::ui::detail {

struct ListItem {
  std::string text;
  LParam data = 0;
  int height = 0;  // OwnerDrawVariable only
};

class ListBox final : public Control {
 public:
  const std::vector<int>& tabStops() const { return tabStops_; }
  void attachToCombo(WindowHandle combo) { combo_ = combo; }

 protected:
  // ---- creation, size, font: the scroll bar follows
  LResult onNcCreate(const WindowCreation*) override {
    ownsScrollBar_ = (style() & style::VScroll) != 0;
    return defaultProcedure();
  }
  LResult onCreate() override {
    // A fixed owner-drawn list asks its owner for the one height.
    if (ownerDrawn() && !variable()) {
      const int height = measure(0, 0);
      if (height != fixedHeight()) itemHeight_ = height;
    }
    updateScrollBar();
    return 0;
  }
  // The owner hears of the items that go with the list, unless it is
  // going itself.
  void onDestroy() override {
    const WindowRecord* owner = Find(this->owner());
    if (owner != nullptr && !owner->destroying)
      for (int i = count() - 1; i >= 0; --i) tellOwnerOfDeleted(i);
    defaultProcedure();
  }
  void onSize(Size) override { setTop(top_); }
  void onSetFont(FontHandle font) override {
    Control::onSetFont(font);
    updateScrollBar();
  }

  // ---- the dialog manager and the mouse's way in: an open drop-down
  // list never activates
  LResult onGetDialogCode(const Message*) override { return dialog_code::WantArrows | dialog_code::WantChars; }
  LResult onMouseActivate(const MouseActivateEvent&) override {
    return combo_ != nullptr ? mouse_activate::NoActivate : defaultProcedure();
  }

  // ---- focus, keys: the parent asked first, then moves and the first
  // letter
  void onSetFocus(const FocusEvent&) override { notify(list_box::SetFocusNotify); }
  void onKillFocus(const FocusEvent&) override { notify(list_box::KillFocusNotify); }
  void onKeyDown(const KeyEvent& event) override;
  void onChar(const CharEvent& event) override;

  // ---- the mouse: a press selects and captures, a drag selects, outside
  // the items the list scrolls on a timer
  void onLeftButtonDown(const MouseEvent& event) override { press(event.point, false); }
  void onLeftButtonDoubleClick(const MouseEvent& event) override { press(event.point, true); }
  void onMouseMove(const MouseEvent& event) override;
  void onLeftButtonUp(const MouseEvent& event) override;
  void onCaptureChanged() override {
    tracking_ = false;
    KillSystemTimer(window(), list_box::kAutoScrollTimer);
  }
  void onSystemTimer(const TimerEvent& event) override {
    if (event.id == list_box::kAutoScrollTimer && tracking_) autoScroll();
  }
  void onVScroll(unsigned request, int position) override;

  // ---- its messages
  std::optional<LResult> onControlMessage(MessageId message, WParam wParam, LParam lParam) override;

  // ---- its look
  void paint(const ControlPaint& paint) override;
  void paintOwnerDrawn(const ControlPaint& paint);
  bool changesLook(MessageId message) const override;
  void invalidate() override {
    Control::invalidate();
    // The frame holds the scroll bar.
    if (style() & style::VScroll) InvalidateWhereWindowIs(window());
  }

 private:
  int count() const { return static_cast<int>(items_.size()); }
  bool valid(WParam index) const { return static_cast<LParam>(index) >= 0 && static_cast<LParam>(index) < count(); }
  bool variable() const { return (style() & list_box::OwnerDrawVariable) != 0; }
  bool ownerDrawn() const { return (style() & (list_box::OwnerDrawFixed | list_box::OwnerDrawVariable)) != 0; }
  // Where owner-drawn items are measured and drawn: the parent, or the
  // combo box whose list this is.
  WindowHandle owner() const { return combo_ != nullptr ? combo_ : ParentWindow(window()); }
  int measure(int index, LParam data) const {
    return MeasureOwnerDrawnItem(owner(), {OwnerDrawType::ListBox, WindowId(window()), index, 0, data},
                                 std::max(1, MeasureFont(font()).height));
  }
  void tellOwnerOfDeleted(int index) {
    DeleteItemInfo info{OwnerDrawType::ListBox, WindowId(window()), index, window(),
                        items_[static_cast<std::size_t>(index)].data};
    TellOwnerOfDeletedItem(owner(), info);
  }

  // ---- heights and what fits
  int fixedHeight() const { return itemHeight_ > 0 ? itemHeight_ : std::max(1, MeasureFont(font()).height); }
  int heightOf(int index) const {
    if (variable() && index >= 0 && index < count() && items_[static_cast<std::size_t>(index)].height > 0)
      return items_[static_cast<std::size_t>(index)].height;
    return fixedHeight();
  }
  int visibleLines() const;
  int highestTop() const;
  int itemAt(Point point, bool& outside) const;
  Rect itemRect(int index) const;

  // ---- the top index and the scroll bar
  void updateScrollBar();
  void setTop(int top) {
    top_ = std::clamp(top, 0, highestTop());
    updateScrollBar();
  }
  void ensureVisible(int index);
  void autoScroll();

  // ---- items and the selection
  void select(int index);
  void userSelect(int index);
  int insert(int index, std::string text);
  int sortedPosition(std::string_view text) const;
  template <class Matches>
  LResult find(WParam start, Matches matches) const;
  LResult deleteItem(WParam index);
  LResult setItemHeight(WParam index, LParam height);
  LResult setTabStops(WParam count, LParam stops);

  void notify(unsigned code);
  bool askParent(MessageId message, unsigned code);
  void press(Point point, bool doubleClick);

  std::vector<ListItem> items_;
  int selection_ = -1;
  int top_ = 0;
  int caret_ = 0;
  std::vector<int> tabStops_;
  int itemHeight_ = 0;  // 0: the font's height
  int horizontalExtent_ = 0;
  bool ownsScrollBar_ = false;    // created with style::VScroll
  bool tracking_ = false;         // the left button is held on the list
  WindowHandle combo_ = nullptr;  // the combo box whose drop-down list this is
};

// The first item after start (wrapping) that matches.
template <class Matches>
LResult ListBox::find(WParam start, Matches matches) const {
  const int n = count();
  if (n == 0) return list_box::Error;
  const int from = valid(start) ? static_cast<int>(start) : -1;
  for (int step = 1; step <= n; ++step) {
    const int index = (from + step) % n;
    if (matches(items_[static_cast<std::size_t>(index)].text)) return index;
  }
  return list_box::Error;
}

}  // namespace platform::ui::detail
