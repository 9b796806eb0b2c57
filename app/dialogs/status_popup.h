// The pop-up shown while the screen prints or exports (dialog 548, made
// modeless): its caption, a language text, says what is happening
// ("Printing"), its text is empty. It is centred on its parent and painted at once, since the work
// it announces runs without a message loop; its owner destroys it.
#pragma once

#include <cstdint>

#include "dialogs/qiv_dialog.h"
#include "ratekit/message_numbers.h"

namespace qiv {

// The captions: "Printing", "Printing to File", "Exporting".
using ratekit::message::kExportingText;
using ratekit::message::kPrintingText;
using ratekit::message::kPrintingToFileText;

class StatusPopup : public QivDialog {
 public:
  StatusPopup(QivSession& session, std::int32_t captionText, platform::ui::WindowHandle parent);
  // Creates, shows and paints it; false when it cannot be made.
  bool open();

 protected:
  bool onInitDialog() override;

 private:
  std::int32_t captionText_;
};

}  // namespace qiv
