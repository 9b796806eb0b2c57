// A combo box (controls/combo_box.h) as a typed control: the items and
// selection of its list (typed/item_list.h); the text its field shows
// follows the selection.
#pragma once

#include "platform/ui/typed/item_list.h"

namespace platform::ui {

class ComboBox : public ItemList {
 public:
  ComboBox() : ComboBox(nullptr) {}
  explicit ComboBox(WindowHandle window);
  // The dialog's item of the id.
  ComboBox(WindowHandle dialog, int id);

  // Makes room for so many more items before a long fill.
  void reserve(int items) const;
};

}  // namespace platform::ui
