#include "dialogs/about_dialog.h"

#include <algorithm>

#include "dialogs/about_text.h"
#include "dialogs/dialog_ids.h"
#include "platform/ui/controls/static_control.h"
#include "platform/ui/dialog.h"
#include "platform/ui/font.h"
#include "platform/ui/gdi.h"
#include "platform/ui/styles.h"
#include "platform/ui/window.h"
#include "shell/icon_file.h"

namespace qiv {

using namespace platform::ui;

AboutDialog::AboutDialog(QivSession& session, WindowHandle parent) : QivDialog(session, dialog_id::About, parent) {
  messageMap().onCommand(control_id::AboutOk, [this] { endDialog(command_id::Ok); });
}

AboutDialog::~AboutDialog() {
  if (icon_ != nullptr) DeleteBitmap(icon_);
}

bool AboutDialog::onInitDialog() {
  Dialog::onInitDialog();
  setDialogFont();
  applyLanguage();
  SendDialogItemMessage(handle(), control_id::AboutFirstLine, msg::SetFont,
                        reinterpret_cast<WParam>(session().screenFonts[ScreenFont::Heading]), 1);
  icon_ = LoadSettingsIcon(session(), {32, 32});
  if (icon_ != nullptr) {
    WindowCreation creation;
    creation.className = static_control::kClassName;
    creation.style = style::Child | style::Visible | static_control::Icon;
    creation.rect = {32, 22, 64, 54};
    creation.parent = handle();
    creation.id = control_id::AboutIcon;
    if (const WindowHandle iconStatic = CreateWindow(creation))
      SendMessage(iconStatic, static_control::SetImage, 1, HandleToParam(icon_));
  }
  const AboutText lines = LoadAboutText(session().dataDirectory(), session().language);
  for (std::size_t i = 0; i < kAboutLines; ++i) {
    const WindowHandle line = item(control_id::AboutFirstLine + static_cast<int>(i));
    if (lines[i].empty())
      ShowWindow(line, ShowCommand::Hide);
    else
      SetWindowText(line, lines[i]);
  }
  fitToLines();
  CenterWindow(handle(), parent());
  return true;
}

// The lines are as long as the about file makes them: every line is
// widened to the widest shown one, in its own font, and the box with
// them; the empty lines after the last shown one give up their room, OK
// coming up under it with the template's gap and margin, centred.
void AboutDialog::fitToLines() {
  const WindowHandle first = item(control_id::AboutFirstLine);
  const WindowHandle ok = item(control_id::AboutOk);
  const Rect client = ClientRect(handle());
  const Rect firstPlace = WindowRectInParent(first);
  const Rect okPlace = WindowRectInParent(ok);
  const int rightMargin = client.right - firstPlace.right;
  const int okGap = okPlace.top - WindowRectInParent(item(control_id::AboutFirstLine + kAboutLines - 1)).bottom;
  const int bottomMargin = client.bottom - okPlace.bottom;
  int widest = firstPlace.width();
  int lastBottom = firstPlace.top;
  for (std::size_t i = 0; i < kAboutLines; ++i) {
    const WindowHandle line = item(control_id::AboutFirstLine + static_cast<int>(i));
    if (!(WindowStyle(line) & style::Visible)) continue;
    const auto font = reinterpret_cast<FontHandle>(SendMessage(line, msg::GetFont));
    widest = std::max(widest, MeasureTextWidth(font, WindowText(line)));
    lastBottom = WindowRectInParent(line).bottom;
  }
  for (std::size_t i = 0; i < kAboutLines; ++i) {
    const WindowHandle line = item(control_id::AboutFirstLine + static_cast<int>(i));
    const Rect place = WindowRectInParent(line);
    MoveWindow(line, Rect::FromSize(place.left, place.top, widest, place.height()));
  }
  const int width = firstPlace.left + widest + rightMargin;
  const int okTop = lastBottom + okGap;
  MoveWindow(ok, Rect::FromSize((width - okPlace.width()) / 2, okTop, okPlace.width(), okPlace.height()));
  const Rect frame = WindowRect(handle());
  MoveWindow(handle(), Rect::FromSize(frame.left, frame.top, frame.width() + width - client.width(),
                                      frame.height() + okTop + okPlace.height() + bottomMargin - client.height()));
}

}  // namespace qiv
