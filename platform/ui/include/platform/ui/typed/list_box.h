// A list box (controls/list_box.h) as a typed control: its items and
// selection (typed/item_list.h), its tab stops and item heights.
#pragma once

#include <optional>
#include <span>

#include "platform/ui/typed/item_list.h"

namespace platform::ui {

class ListBox : public ItemList {
 public:
  ListBox() : ListBox(nullptr) {}
  explicit ListBox(WindowHandle window);
  // The dialog's item of the id.
  ListBox(WindowHandle dialog, int id);

  // The tab stops, in quarters of the average character width of the
  // list's font, in the order given; none: the default.
  bool setTabStops(std::span<const int> stops) const;
  // The height of every item, or with OwnerDrawVariable of the one item
  // (1 to 255 pixels); false for a height outside that or no such item.
  bool setItemHeight(int index, int height) const;
  int itemHeight(int index = 0) const;
  // Where the item is, in client coordinates; nothing for no such item.
  std::optional<Rect> itemRect(int index) const;
};

}  // namespace platform::ui
