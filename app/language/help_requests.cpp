#include "language/help_requests.h"

#include "platform/kernel/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "shell/qiv_session.h"

namespace qiv {
namespace {

bool Report(const QivSession& session, const platform::desktop::DesktopResult& result,
            platform::ui::WindowHandle owner) {
  if (result.ok()) return true;
  const bool noViewer = result.outcome == platform::desktop::DesktopOutcome::NoProgram;
  platform::ui::MessageBox(owner, session.text(noViewer ? kNoHelpViewerText : kHelpNotShownText),
                           session.text(kHelpCaptionText), platform::ui::message_box::IconExclamation);
  return false;
}

}  // namespace

std::string CurrentHelpFile(const QivSession& session) {
  if (!session.context) return {};
  const FieldSpan field = session.language == Language::Spanish ? fields::kSpanishHelpFile : fields::kEnglishHelpFile;
  const std::string name =
      std::string(platform::TrimTrailing(session.context->textAt(field), platform::trim::kBlanksAndNuls));
  return name.empty() ? std::string() : session.dataDirectory() + name;
}

bool ShowHelpContext(const QivSession& session, const std::string& helpFile, std::uint32_t context,
                     platform::ui::WindowHandle owner) {
  if (session.environment.help == nullptr) return false;
  return Report(session, session.environment.help->showContext(helpFile, context), owner);
}

bool ShowHelpContents(const QivSession& session, platform::ui::WindowHandle owner) {
  if (session.environment.help == nullptr) return false;
  return Report(session, session.environment.help->showContents(CurrentHelpFile(session)), owner);
}

int HelpControlId(const platform::ui::HelpInfo& info, platform::ui::WindowHandle dialog) {
  using platform::ui::ParentWindow;
  if (info.source != platform::ui::HelpInfo::Source::Window || info.window == nullptr) return info.controlId;
  platform::ui::WindowHandle control = info.window;
  while (ParentWindow(control) != nullptr && ParentWindow(control) != dialog) control = ParentWindow(control);
  return ParentWindow(control) == dialog ? platform::ui::WindowId(control) : info.controlId;
}

int ShowHelpForControl(const QivSession& session, int dialogId, int id, platform::ui::WindowHandle owner) {
  if (const std::optional<std::uint32_t> context = HelpContextOf(session.helpTranTable, dialogId, id))
    ShowHelpContext(session, CurrentHelpFile(session), *context, owner);
  else
    ShowHelpContents(session, owner);
  return 1;
}

}  // namespace qiv
