// The check for cut texts, on a dialog of labels, buttons and a list that
// hold their texts or do not, measured as pango draws them.
#include "platform/ui/cairo/cut_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/cairo/rendering.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/window.h"
#include "recording_window.h"

namespace platform::ui {
namespace {

class CutTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetWindowSystem(); }
  void TearDown() override { testing::ResetWindowSystem(); }

  WindowHandle open(const std::string& text) {
    ResourceError error;
    const std::optional<DialogTemplate> parsed = ParseDialogTemplate(text, error);
    EXPECT_TRUE(parsed) << error.message;
    const WindowHandle dialog = CreateDialogWindow(*parsed, nullptr);
    ShowWindow(dialog, ShowCommand::Show);
    return dialog;
  }
  std::vector<int> cutIds(WindowHandle dialog) {
    std::vector<int> ids;
    for (const cairo::CutText& cut : cairo::FindCutTexts(dialog)) ids.push_back(WindowId(cut.window));
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  cairo::ScopedRenderingBackend backend_;
};

TEST_F(CutTextsTest, LabelsAndButtonsHoldTheirWholeTextOrAreCut) {
  const WindowHandle dialog = open(
      "dialog 1\ncaption \"Cut\"\nsize 200 120\n"
      "static 10 \"Fits\" 4 4 60 10\n"
      "static 11 \"Far too long for its label\" 4 18 30 10 leftnowordwrap\n"
      "static 12 \"Two words\" 4 32 30 10\n"           // broken between them, the second line below
      "static 13 \"Two words\" 4 46 60 20\n"           // room for both lines
      "button 14 \"A caption too long\" 4 70 30 14\n"  // wider than the button both ways
      "checkbox 15 \"Checked long label\" 4 90 40 10\n"
      "button 16 \"OK\" 100 70 40 14\n");
  EXPECT_EQ(cutIds(dialog), (std::vector<int>{11, 12, 14, 15}));
  for (const cairo::CutText& cut : cairo::FindCutTexts(dialog))
    if (WindowId(cut.window) == 11) {
      EXPECT_EQ(cut.text, "Far too long for its label");
      EXPECT_NE(cairo::Describe(cut).find("(Static 11)"), std::string::npos);
    }
}

TEST_F(CutTextsTest, AListsRowsBelowItsBottomScrollButARowTooWideIsCut) {
  const WindowHandle dialog = open(
      "dialog 1\ncaption \"List\"\nsize 200 80\n"
      "listbox 20 \"\" 4 4 80 30 nointegralheight\n"
      "listbox 21 \"\" 100 4 80 30 nointegralheight\n");
  for (int i = 0; i < 20; ++i)
    SendDialogItemMessage(dialog, 20, list_box::AddString, 0, reinterpret_cast<LParam>("row"));
  EXPECT_EQ(cutIds(dialog), std::vector<int>{});
  const std::string wide = "a row that is far wider than its list";
  SendDialogItemMessage(dialog, 21, list_box::AddString, 0, reinterpret_cast<LParam>(wide.c_str()));
  EXPECT_EQ(cutIds(dialog), std::vector<int>{21});
}

}  // namespace
}  // namespace platform::ui
