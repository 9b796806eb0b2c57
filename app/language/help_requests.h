// Help in the screen's language: the help file the settings name for it
// (the English one at .SET byte 176, the Spanish one at .MET byte 18, each
// in the data directory), shown at a context or at its contents by the
// desktop's help service. A help the desktop cannot show is reported in a
// box in the screen's language, which names what to install when no
// program can show the pages: nothing is shown silently wrong.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/messages.h"
#include "platform/ui/types.h"
#include "ratekit/message_numbers.h"

namespace qiv {

struct QivSession;

// The language texts of the help's box: its caption, the help not shown,
// and no program installed that can show it (with what to install).
using ratekit::message::kHelpCaptionText;
using ratekit::message::kHelpNotShownText;
using ratekit::message::kNoHelpViewerText;

// The current language's help file: the data directory and the file name
// the settings give (empty when they give none).
std::string CurrentHelpFile(const QivSession& session);

// Shows the help file at the context; false (after a box) when it cannot.
bool ShowHelpContext(const QivSession& session, const std::string& helpFile, std::uint32_t context,
                     platform::ui::WindowHandle owner);
// Shows the current language's help file at its contents.
bool ShowHelpContents(const QivSession& session, platform::ui::WindowHandle owner);

// The control a help request is about, for the dialog that answers it: a
// window inside one of its controls (a combo box's edit, a list control's
// own list box) stands for that control; a menu item for its command.
int HelpControlId(const platform::ui::HelpInfo& info, platform::ui::WindowHandle dialog);

// WM_HELP of a dialog: the context of the control or command (the
// help-topic table, or the rows it belongs to) in the current language's
// help file; the contents when it has none (the default help). Answers 1.
int ShowHelpForControl(const QivSession& session, int dialogId, int id, platform::ui::WindowHandle owner);

}  // namespace qiv
