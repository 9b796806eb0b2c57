#include "settings/fak_page.h"

#include "platform/kernel/fixed_format.h"
#include "platform/kernel/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/dialog.h"
#include "ratekit/message_numbers.h"
#include "settings/settings_ids.h"

namespace qiv {

using namespace platform::ui;
namespace id = settings_id;
namespace pr = ratekit::profile_record;

namespace {

constexpr std::size_t kSlotWidth = 4;
// A class field: length 4 without decimals, typing up to 3 digits.
constexpr int kClassLength = 4, kClassTextLimit = 3;

FieldSpan Slot(std::size_t k) { return {pr::kClassMap.offset + kSlotWidth * k, kSlotWidth}; }

}  // namespace

CProFAKPage::CProFAKPage(SettingsDialog& settings) : SettingsPage(settings, id::FakPage) {
  messageMap().onNotification(id::ResetClasses, button::Clicked, [this] { onResetStandardClasses(); });
  for (int edit : id::kFakEdits) {
    classFields_.push_back(std::make_unique<CDecimalEdit>(settings.session()));
    messageMap().onNotification(edit, edit::KillFocusNotify, [this, edit] { onClassLeft(edit); });
  }
}

void CProFAKPage::attachFields() {
  for (std::size_t k = 0; k < id::kFakEdits.size(); ++k)
    attachDecimal(*classFields_[k], id::kFakEdits[k], kClassLength, 0, kClassTextLimit);
}

std::string CProFAKPage::tariffClass(std::size_t k) const {
  return std::string(platform::TrimTrailing(
      platform::TrimLeading(platform::UntilNul(session().context->view().text(ratekit::context::ClassCode(k)))),
      platform::trim::kBlanksAndNuls));
}

void CProFAKPage::fill() {
  if (!made()) return;
  check(id::UseFakTiers, profile().integerAt<std::int32_t>(pr::kClassMapInUse.offset) != 0);
  for (std::size_t k = 0; k < id::kFakEdits.size(); ++k) {
    setItemText(id::kFakLabels[k], tariffClass(k));
    setItemText(id::kFakEdits[k],
                std::string(platform::TrimTrailing(platform::TrimLeading(platform::UntilNul(profile().text(Slot(k)))),
                                                   platform::trim::kBlanksAndNuls)));
  }
}

void CProFAKPage::onClassLeft(int edit) {
  const std::string typed =
      std::string(platform::TrimTrailing(platform::TrimLeading(itemText(edit)), platform::trim::kBlanksAndNuls));
  RatingContext& context = *session().context;
  const auto verify = session().bindings.VerClass;
  if (verify != nullptr && verify(context.data(), typed.c_str(), 0, context.intAt(fields::kFakAllowed)) != 0) return;
  warn(ratekit::message::kInvalidClass, edit);
}

void CProFAKPage::onResetStandardClasses() {
  for (std::size_t k = 0; k < id::kFakEdits.size(); ++k) setItemText(id::kFakEdits[k], tariffClass(k));
}

void CProFAKPage::save() {
  if (!made()) return;
  ProfileRecord& p = profile();
  p.fill(pr::kClassMap, '\0');
  p.setInteger<std::int32_t>(pr::kClassMapInUse.offset, checked(id::UseFakTiers) ? 1 : 0);
  for (std::size_t k = 0; k < id::kFakEdits.size(); ++k)
    p.setText(Slot(k),
              std::string(platform::TrimTrailing(platform::TrimLeading(itemText(id::kFakEdits[k])),
                                                 platform::trim::kBlanksAndNuls))
                  .substr(0, kSlotWidth - 1),
              '\0');
}

}  // namespace qiv
