// A toolbar (controls/toolbar.h) as a typed control: its buttons, named
// by their command (or by index where it says so), their states, its
// image lists, its size and its tip.
#pragma once

#include <optional>
#include <span>

#include "platform/ui/controls/toolbar.h"
#include "platform/ui/image_list.h"
#include "platform/ui/typed/typed_control.h"

namespace platform::ui {

class Toolbar : public TypedControl {
 public:
  Toolbar() = default;
  explicit Toolbar(WindowHandle window);
  // The dialog's item of the id.
  Toolbar(WindowHandle dialog, int id);

  bool addButtons(std::span<const toolbar::Button> buttons) const;
  int buttonCount() const;
  // The button at the index; nothing for no such button.
  std::optional<toolbar::Button> button(int index) const;
  // The index of the first button with the command, or -1.
  int commandToIndex(int command) const;
  // Where the button at the index is; nothing for no such or a hidden
  // button.
  std::optional<Rect> itemRect(int index) const;

  // The state of the button with the command; false for no such button.
  bool enableButton(int command, bool enable) const;
  bool checkButton(int command, bool check) const;
  bool pressButton(int command, bool press) const;
  bool hideButton(int command, bool hide) const;
  bool isButtonEnabled(int command) const;
  bool isButtonChecked(int command) const;

  // The images of its buttons, and of its disabled buttons (null: the
  // normal ones in the disabled look); the answer is the list before.
  ImageListHandle setImageList(ImageListHandle images) const;
  ImageListHandle imageList() const;
  ImageListHandle setDisabledImageList(ImageListHandle images) const;

  // The index of the button under the mouse (with Flat), or -1.
  int hotItem() const;
  // Its tool tip, or null.
  WindowHandle toolTips() const;
  // Sizes it again to its buttons and its parent's width.
  void autoSize() const;

 private:
  bool setState(MessageId message, int command, bool on) const;
};

}  // namespace platform::ui
