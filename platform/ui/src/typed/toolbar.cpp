#include "platform/ui/typed/toolbar.h"

#include "platform/ui/dialog.h"

namespace platform::ui {

Toolbar::Toolbar(WindowHandle window) : TypedControl(window, toolbar::kClassName) {}

Toolbar::Toolbar(WindowHandle dialog, int id) : Toolbar(DialogItem(dialog, id)) {}

bool Toolbar::addButtons(std::span<const toolbar::Button> buttons) const {
  return send(toolbar::AddButtons, buttons.size(), PointerParam(buttons.data()), 0) != 0;
}

int Toolbar::buttonCount() const { return static_cast<int>(send(toolbar::ButtonCount, 0, 0, 0)); }

std::optional<toolbar::Button> Toolbar::button(int index) const {
  return askRecord<toolbar::Button>(toolbar::GetButton, IndexParam(index));
}

int Toolbar::commandToIndex(int command) const {
  return static_cast<int>(send(toolbar::CommandToIndex, IndexParam(command), 0, -1));
}

std::optional<Rect> Toolbar::itemRect(int index) const {
  return askRecord<Rect>(toolbar::GetItemRect, IndexParam(index));
}

bool Toolbar::setState(MessageId message, int command, bool on) const {
  return send(message, IndexParam(command), on ? 1 : 0, 0) != 0;
}

bool Toolbar::enableButton(int command, bool enable) const { return setState(toolbar::EnableButton, command, enable); }

bool Toolbar::checkButton(int command, bool check) const { return setState(toolbar::CheckButton, command, check); }

bool Toolbar::pressButton(int command, bool press) const { return setState(toolbar::PressButton, command, press); }

bool Toolbar::hideButton(int command, bool hide) const { return setState(toolbar::HideButton, command, hide); }

bool Toolbar::isButtonEnabled(int command) const {
  return send(toolbar::IsButtonEnabled, IndexParam(command), 0, 0) != 0;
}

bool Toolbar::isButtonChecked(int command) const {
  return send(toolbar::IsButtonChecked, IndexParam(command), 0, 0) != 0;
}

ImageListHandle Toolbar::setImageList(ImageListHandle images) const {
  return HandleFromParam<ImageListHandle>(send(toolbar::SetImageList, 0, HandleToParam(images), 0));
}

ImageListHandle Toolbar::imageList() const {
  return HandleFromParam<ImageListHandle>(send(toolbar::GetImageList, 0, 0, 0));
}

ImageListHandle Toolbar::setDisabledImageList(ImageListHandle images) const {
  return HandleFromParam<ImageListHandle>(send(toolbar::SetDisabledImageList, 0, HandleToParam(images), 0));
}

int Toolbar::hotItem() const { return static_cast<int>(send(toolbar::GetHotItem, 0, 0, -1)); }

WindowHandle Toolbar::toolTips() const { return HandleFromParam<WindowHandle>(send(toolbar::GetToolTips, 0, 0, 0)); }

void Toolbar::autoSize() const { ask(toolbar::AutoSize); }

}  // namespace platform::ui
