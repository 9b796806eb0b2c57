#include "platform/ui/typed/status_bar.h"

#include <string>

#include "platform/ui/controls/status_bar.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"

namespace platform::ui {

StatusBar::StatusBar(WindowHandle window) : TypedControl(window, status_bar::kClassName) {}

StatusBar::StatusBar(WindowHandle dialog, int id) : StatusBar(DialogItem(dialog, id)) {}

bool StatusBar::setParts(std::span<const int> rightEdges) const {
  return send(status_bar::SetParts, rightEdges.size(), PointerParam(rightEdges.data()), 0) != 0;
}

bool StatusBar::setText(int pane, std::string_view text) const {
  return sendText(status_bar::SetText, IndexParam(pane), text, 0) != 0;
}

std::string StatusBar::text(int pane) const {
  return askText(status_bar::GetTextLength, status_bar::GetText, IndexParam(pane));
}

void StatusBar::setMinHeight(int pixels) const {
  ask(status_bar::SetMinHeight, static_cast<WParam>(pixels > 0 ? pixels : 0));
}

void StatusBar::fitToParent() const {
  const Rect area = ClientRect(ParentWindow(window()));
  ask(msg::Size, 0,
      static_cast<LParam>(MakeLong(static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()))));
}

}  // namespace platform::ui
