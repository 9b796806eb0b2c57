// The "ListBox" class: its items and selection, its messages.
#include "platform/ui/controls/list_box.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "list_box_control.h"
#include "list_box_internal.h"
#include "platform/kernel/text.h"

namespace platform::ui::detail {

namespace {

LResult CopyText(const std::string& text, LParam buffer) {
  if (buffer == 0) return list_box::Error;
  std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
  return static_cast<LResult>(text.size());
}

}  // namespace

// ---- items and the selection

void ListBox::select(int index) {
  selection_ = index >= 0 && index < count() ? index : -1;
  if (selection_ >= 0) {
    caret_ = selection_;
    ensureVisible(selection_);
  }
}

// A selection made by the user: notified when it changed.
void ListBox::userSelect(int index) {
  index = std::clamp(index, 0, std::max(0, count() - 1));
  if (count() == 0) return;
  const int before = selection_;
  select(index);
  if (selection_ != before) notify(list_box::SelectionChange);
}

int ListBox::insert(int index, std::string text) {
  if (index < 0 || index > count()) index = count();
  items_.insert(items_.begin() + index, ListItem{std::move(text), 0, 0});
  if (ownerDrawn() && variable()) {
    const int height = measure(index, 0);
    if (!alive() || index >= count()) return index;
    items_[static_cast<std::size_t>(index)].height = height;
  }
  if (selection_ >= index) ++selection_;
  updateScrollBar();
  return index;
}

int ListBox::sortedPosition(std::string_view text) const {
  const auto at = std::upper_bound(items_.begin(), items_.end(), text, [](std::string_view t, const ListItem& item) {
    return CompareIgnoringCase(t, item.text) < 0;
  });
  return static_cast<int>(at - items_.begin());
}

// The first item after start (wrapping) that matches.

LResult ListBox::deleteItem(WParam which) {
  if (!valid(which)) return list_box::Error;
  const int index = static_cast<int>(which);
  if (ownerDrawn()) {
    tellOwnerOfDeleted(index);
    if (!alive() || !valid(which)) return list_box::Error;
  }
  items_.erase(items_.begin() + index);
  if (selection_ == index)
    selection_ = -1;
  else if (selection_ > index)
    --selection_;
  caret_ = std::clamp(caret_, 0, std::max(0, count() - 1));
  setTop(top_);
  return count();
}

LResult ListBox::setItemHeight(WParam index, LParam height) {
  if (height < 1 || height > 255) return list_box::Error;
  if (variable()) {
    if (!valid(index)) return list_box::Error;
    items_[index].height = static_cast<int>(height);
  } else {
    itemHeight_ = static_cast<int>(height);
  }
  setTop(top_);
  return 0;
}

LResult ListBox::setTabStops(WParam count, LParam stops) {
  if (count > 0 && stops == 0) return 0;
  const int* first = reinterpret_cast<const int*>(stops);
  tabStops_.assign(first, first + count);
  return 1;
}
// ---- the messages

std::optional<LResult> ListBox::onControlMessage(MessageId message, WParam wParam, LParam lParam) {
  const auto textOf = [](LParam text) { return std::string(text ? reinterpret_cast<const char*>(text) : ""); };
  switch (message) {
    case list_box::AddString: {
      std::string text = textOf(lParam);
      const int at = (style() & list_box::Sort) ? sortedPosition(text) : count();
      return insert(at, std::move(text));
    }
    case list_box::InsertString:
      if (static_cast<LParam>(wParam) > count()) return list_box::Error;
      return insert(static_cast<int>(static_cast<LParam>(wParam)), textOf(lParam));
    case list_box::DeleteString: return deleteItem(wParam);
    case list_box::ResetContent:
      if (ownerDrawn())
        for (int i = count() - 1; i >= 0 && alive(); --i) tellOwnerOfDeleted(i);
      items_.clear();
      selection_ = -1;
      caret_ = 0;
      setTop(0);
      return 0;
    case list_box::SetCurrentSelection:
      select(valid(wParam) ? static_cast<int>(wParam) : -1);
      return valid(wParam) ? static_cast<LResult>(wParam) : list_box::Error;
    case list_box::GetCurrentSelection: return selection_;
    case list_box::GetText:
      if (!valid(wParam)) return list_box::Error;
      return CopyText(items_[wParam].text, lParam);
    case list_box::GetTextLength:
      if (!valid(wParam)) return list_box::Error;
      return static_cast<LResult>(items_[wParam].text.size());
    case list_box::GetCount: return count();
    case list_box::SelectString:
    case list_box::FindString:
    case list_box::FindStringExact: {
      const std::string wanted = textOf(lParam);
      const LResult found = message == list_box::FindStringExact
                                ? find(wParam, [&](const std::string& t) { return EqualsIgnoringCase(t, wanted); })
                                : find(wParam, [&](const std::string& t) { return StartsWithIgnoringCase(t, wanted); });
      if (message == list_box::SelectString && found >= 0) select(static_cast<int>(found));
      return found;
    }
    case list_box::GetTopIndex: return top_;
    case list_box::SetTopIndex:
      if (!valid(wParam) && !(wParam == 0 && count() == 0)) return list_box::Error;
      setTop(static_cast<int>(wParam));
      return 0;
    case list_box::SetTabStops: return setTabStops(wParam, lParam);
    case list_box::GetHorizontalExtent: return horizontalExtent_;
    case list_box::SetHorizontalExtent: horizontalExtent_ = static_cast<int>(wParam); return 0;
    case list_box::GetItemRect:
      if (!valid(wParam) || lParam == 0) return list_box::Error;
      *reinterpret_cast<Rect*>(lParam) = itemRect(static_cast<int>(wParam));
      return 1;
    case list_box::GetItemData:
      if (!valid(wParam)) return list_box::Error;
      return items_[wParam].data;
    case list_box::SetItemData:
      if (!valid(wParam)) return list_box::Error;
      items_[wParam].data = lParam;
      return 1;
    case list_box::SetCaretIndex:
      if (!valid(wParam)) return list_box::Error;
      caret_ = static_cast<int>(wParam);
      ensureVisible(caret_);
      return 0;
    case list_box::GetCaretIndex: return caret_;
    case list_box::SetItemHeight: return setItemHeight(wParam, lParam);
    case list_box::GetItemHeight:
      if (variable() && !valid(wParam)) return list_box::Error;
      return heightOf(static_cast<int>(static_cast<LParam>(wParam)));
    case list_box::InitStorage: items_.reserve(items_.size() + wParam); return static_cast<LResult>(items_.capacity());
    case list_box::ItemFromPoint: {
      bool outside = false;
      const int index = itemAt(PointFromParam(lParam), outside);
      return static_cast<LResult>(MakeLong(static_cast<unsigned>(index), outside ? 1 : 0));
    }
    default: return std::nullopt;
  }
}
bool ListBox::changesLook(MessageId message) const {
  switch (message) {
    case list_box::AddString:
    case list_box::InsertString:
    case list_box::DeleteString:
    case list_box::ResetContent:
    case list_box::SetCurrentSelection:
    case list_box::SelectString:
    case list_box::SetTabStops:
    case list_box::SetTopIndex:
    case list_box::SetCaretIndex:
    case list_box::SetItemHeight:
    case list_box::SetHorizontalExtent: return true;
    default: return false;
  }
}

void AttachListToCombo(WindowHandle list, WindowHandle combo) {
  if (ListBox* box = StateOf<ListBox>(list)) box->attachToCombo(combo);
}

}  // namespace platform::ui::detail

namespace platform::ui::list_box {

const ControlDescriptor kDescriptor{
    .className = kClassName,
    .procedure = &detail::Control::ProcedureOf<detail::ListBox>,
    .classStyle = class_style::DoubleClicks,
    .templateKinds = kTemplateKinds,
    .styleWords = kStyleWords,
    .controlColor = &FixedControlColor<msg::CtlColorListBox>,
};

std::vector<int> TabStops(WindowHandle list) {
  const auto* box = detail::StateOf<detail::ListBox>(list);
  return box ? box->tabStops() : std::vector<int>{};
}

std::vector<int> TabStopPixels(WindowHandle list) {
  const auto* box = detail::StateOf<detail::ListBox>(list);
  if (box == nullptr) return {};
  const int width = MeasureFont(box->font()).averageCharWidth;
  std::vector<int> pixels;
  for (int stop : box->tabStops()) pixels.push_back(MulDiv(stop, width, 4));
  return pixels;
}

}  // namespace platform::ui::list_box
