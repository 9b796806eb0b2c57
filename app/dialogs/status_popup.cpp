#include "dialogs/status_popup.h"

#include "dialogs/dialog_ids.h"
#include "platform/ui/dialog.h"
#include "platform/ui/paint.h"
#include "platform/ui/window.h"

namespace qiv {

using namespace platform::ui;

StatusPopup::StatusPopup(QivSession& session, std::int32_t captionText, WindowHandle parent)
    : QivDialog(session, dialog_id::StatusPopup, parent), captionText_(captionText) {}

bool StatusPopup::open() {
  if (!createModeless()) return false;
  ShowWindow(handle(), ShowCommand::ShowNoActivate);
  UpdateWindow(handle());
  return true;
}

bool StatusPopup::onInitDialog() {
  Dialog::onInitDialog();
  setDialogFont();
  setText(text(captionText_));
  SetDialogItemText(handle(), control_id::StatusText, "");
  CenterWindow(handle(), parent());
  return true;
}

}  // namespace qiv
