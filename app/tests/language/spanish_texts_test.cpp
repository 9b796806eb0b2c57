// The sample language file against the program's own resources: every
// caption and label of every dialog template and every item of the menu
// bar has its text in English and in Spanish, the Spanish one its own
// (only words the two languages share stand alike), and every control a
// clerk can focus has a status-bar text in both.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "language/language_table.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/static_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/resource.h"
#include "program_resources.h"

namespace qiv {
namespace {

using namespace platform::ui;

constexpr int kRatingMenu = 3024;
constexpr std::int32_t kStatusTextBase = 40000;
// The dialog whose caption the code gives: the pop-up's is what it
// announces.
const std::set<int> kCaptionsByCode = {548};
// The question's Yes and No, which the code labels with texts 251 and 252.
const std::set<int> kLabelsByCode = {4921, 4922};
// Texts written alike in both languages.
const std::set<std::string> kSameInBoth = {"No", "Fax:", "LTL:", "TL:", "QIV", "Terminal:", "ID", "Factor", "IVA:"};

class SpanishTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table_ = new std::optional<LanguageTable>(LanguageTable::LoadLanguageFile(std::string(QIV_DATA_DIR) + "/"));
  }
  static void TearDownTestSuite() { delete table_; }

  // Why the key's texts fail, or nothing.
  static std::string fault(std::int32_t key) {
    const LanguageTable& table = **table_;
    if (!table.hasKey(key)) return "no text";
    const std::string english = table.getLanguageMessage(key, Language::English);
    const std::string spanish = table.getLanguageMessage(key, Language::Spanish);
    if (english.empty()) return "no English text";
    if (spanish.empty()) return "no Spanish text";
    if (spanish == english && !kSameInBoth.contains(english))
      return "the Spanish text is the English \"" + english + "\"";
    return {};
  }

  static std::optional<LanguageTable>* table_;
};
std::optional<LanguageTable>* SpanishTexts::table_ = nullptr;

TEST_F(SpanishTexts, EveryCaptionLabelAndMenuItemHasItsSpanishText) {
  ASSERT_TRUE(table_->has_value());
  std::vector<std::string> faults;
  const auto check = [&](std::int32_t key, const std::string& what) {
    if (const std::string why = fault(key); !why.empty())
      faults.push_back(what + " (key " + std::to_string(key) + "): " + why);
  };
  std::size_t labels = 0;
  for (const DialogTemplate* dialog : testing::ProgramDialogTemplates()) {
    const std::string name = "dialog " + std::to_string(dialog->id);
    if (!dialog->caption.empty() && !kCaptionsByCode.contains(dialog->id)) check(dialog->id, name + " caption");
    for (const ControlTemplate& control : dialog->controls) {
      // A static or a button with a text of its own: a label, a heading,
      // a button, a check box, a radio button, a group box.
      const bool labelled = control.className == static_control::kClassName || control.className == button::kClassName;
      if (!labelled || control.text.empty() || kLabelsByCode.contains(control.id)) continue;
      ++labels;
      check(control.id, name + " control " + std::to_string(control.id) + " \"" + control.text + "\"");
    }
  }
  EXPECT_GT(labels, 150u);
  const MenuHandle bar = LoadMenuResource(kRatingMenu);
  for (int position = 0; position < MenuItemCount(bar); ++position)
    check(30 + position, "menu " + std::to_string(position));
  DestroyMenu(bar);
  for (int command : testing::MenuResourceCommands(kRatingMenu)) {
    check(command, "command " + std::to_string(command));
    check(kStatusTextBase + command, "status text of command " + std::to_string(command));
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(SpanishTexts, EveryControlAClerkCanFocusHasItsStatusText) {
  ASSERT_TRUE(table_->has_value());
  std::vector<std::string> faults;
  for (const DialogTemplate* dialog : testing::ProgramDialogTemplates())
    for (const ControlTemplate& control : dialog->controls) {
      if (!testing::ClerkCanFocus(control)) continue;
      if (const std::string why = fault(kStatusTextBase + control.id); !why.empty())
        faults.push_back("control " + std::to_string(control.id) + " of dialog " + std::to_string(dialog->id) + ": " +
                         why);
    }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace qiv
