// The rating screen as the user sees it, drawn by the cairo backend in
// English and in Spanish at 96 and 144 dpi: its images are kept in
// artifacts/, no label, field, title or status text is cut by its control
// in either language, the line list holds its widest line, and no two
// shown controls cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/qiv_dialog.h"
#include "platform/ui/cairo/cut_texts.h"
#include "platform/ui/cairo/rendering.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/static_control.h"
#include "platform/ui/controls/status_bar.h"
#include "platform/ui/dialog.h"
#include "platform/ui/font.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"
#include "qiv_data_set.h"
#include "screen/line_list_columns.h"
#include "screen/screen_ids.h"
#include "screen_probe.h"
#include "shell/rating_context_fields.h"

namespace qiv {
namespace {

using namespace platform::ui;
using testing::CutTexts;

// The pairs of visible controls of the screen that cover each other.
std::vector<std::pair<int, int>> OverlappingControls(WindowHandle screen) {
  std::vector<WindowHandle> shown;
  // (The focus sentinels, 1 x 1 at the corner, show nothing.)
  constexpr int kSentinelId = 0xFFFF;
  for (WindowHandle child : ChildWindows(screen))
    if (IsWindowVisible(child) && !WindowRectInParent(child).isEmpty() && WindowId(child) != kSentinelId)
      shown.push_back(child);
  std::vector<std::pair<int, int>> overlaps;
  for (std::size_t a = 0; a < shown.size(); ++a)
    for (std::size_t b = a + 1; b < shown.size(); ++b)
      if (!WindowRectInParent(shown[a]).intersectedWith(WindowRectInParent(shown[b])).isEmpty())
        overlaps.emplace_back(WindowId(shown[a]), WindowId(shown[b]));
  return overlaps;
}

// The texts a status pane can be given, in the language: the help texts
// of controls and commands and the menus' titles in pane 0, the discount
// status in pane 1, the tariff basis in pane 2 (the sample's).
std::vector<std::pair<int, std::string>> StatusTexts(const LanguageTable& table, Language language) {
  std::vector<std::pair<int, std::string>> texts;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::int32_t key = table.keyAt(i);
    if (key > 40000 || (key >= 30 && key <= 33)) texts.emplace_back(0, table.textAt(i, language));
    if (key >= 40 && key <= 45) texts.emplace_back(1, table.textAt(i, language));
  }
  texts.emplace_back(2, "Bureau Rbno:00004B CLASS TARIFF");
  return texts;
}

// The widest line the line list's formats allow: every column full.
std::string WidestLine() {
  using line_list::InColumn;
  return "\t" + std::string(line_list::kWidths[0], '9') + " XX\t" + std::string(line_list::kWidths[1], '9') + "\t" +
         InColumn("9999.99", 2) + "\t" + InColumn("999999.99", 3);
}

class ScreenLook : public ::testing::TestWithParam<int> {};

// At either density, in English and then in Spanish: no text of the screen
// is cut (measured as pango draws it), every help, discount and tariff text
// shows whole in its status pane, and the line list holds its widest line.
TEST_P(ScreenLook, TheScreenInEnglishThenSpanishNothingCut) {
  const int dpi = GetParam();
  // The sample set's texts: the labels as the user reads them.
  testing::QivDataSet data;
  const std::filesystem::path sample = QIV_DATA_DIR;
  data.languageFile = platform::testing::ReadFileText(sample / "QIV32.LNG");
  for (const char* picture : {"HEADLINE.bmp", "QIV.ICO"})
    std::filesystem::copy_file(sample / picture, data.data() / picture);
  data.setText(fields::kIconFileRoom, "QIV.ICO");
  data.setMexicoOption(true);
  data.libraryNames = "YSTANDIN.STANDENG.STANDGDE";
  data.setText(fields::kTerminalInformationOption, "Y");
  data.setText(fields::kTerminalsShown, "Y");
  data.setText(fields::kServiceDaysShown, "Y");
  data.setShort(fields::kShipmentIdPrompt, 1);
  data.setShort(fields::kBasePointDisplay, 1);
  data.standIn = "effective TSTFRT01 20240101\neffective TSTFRT02 20240601\n";
  testing::QivRun run(data, true);
  run.driver.setScreenDpi(dpi);
  const std::string artifacts = QIV_ARTIFACT_DIR;
  std::filesystem::create_directories(artifacts);
  const std::string suffix = dpi == 96 ? "" : "-" + std::to_string(dpi) + "dpi";
  std::vector<int> cut;
  std::vector<std::string> cutTexts;
  std::vector<std::pair<int, int>> overlaps;
  std::vector<std::string> misaligned;
  const auto look = [&](WindowHandle screen, Language language) {
    for (int id : CutTexts(screen)) cut.push_back(id);
    for (const cairo::CutText& text : cairo::FindCutTexts(screen)) cutTexts.push_back(cairo::Describe(text));
    const WindowHandle bar = DialogItem(screen, screen_id::StatusBar);
    for (const auto& [pane, text] : StatusTexts(*QivDialog::SessionOf(screen)->languageTable, language)) {
      SendMessage(bar, status_bar::SetText, static_cast<WParam>(pane), reinterpret_cast<LParam>(text.c_str()));
      for (const cairo::CutText& text : cairo::FindCutTexts(bar)) cutTexts.push_back(cairo::Describe(text));
    }
    const WindowHandle lines = DialogItem(screen, screen_id::LineList);
    SendMessage(lines, list_box::AddString, 0, reinterpret_cast<LParam>(WidestLine().c_str()));
    for (const std::string& fault : testing::MisalignedColumns(lines, false)) misaligned.push_back(fault);
    SendMessage(lines, list_box::ResetContent);
  };
  int underBanner = -1;
  run.driver.onScreen([&](WindowHandle screen) {
    overlaps = OverlappingControls(screen);
    // The first row of controls lies just under the banner, with no band.
    int top = ClientRect(screen).bottom, bannerBottom = 0;
    for (WindowHandle child : ChildWindows(screen)) {
      const int id = WindowId(child);
      if (WindowText(child) == "Banner") bannerBottom = WindowRectInParent(child).bottom;
      if (id == screen_id::Toolbar || id == screen_id::StatusBar || id == screen_id::CreatedWindow) continue;
      top = std::min(top, WindowRectInParent(child).top);
    }
    underBanner = top - bannerBottom;
    EXPECT_TRUE(cairo::RenderWindowToPng(screen, artifacts + "/rating-screen-english" + suffix + ".png"));
    look(screen, Language::English);
    SendMessage(screen, msg::Command, CommandParam(command::English, 0));
  });
  run.driver.onScreen([&](WindowHandle screen) {
    EXPECT_TRUE(testing::MenuFlags(screen, command::Spanish) & menu_flag::Checked);
    EXPECT_TRUE(cairo::RenderWindowToPng(screen, artifacts + "/rating-screen-spanish" + suffix + ".png"));
    look(screen, Language::Spanish);
  });
  run.driver.cancelScreen();
  EXPECT_EQ(run.run(), 0);
  EXPECT_EQ(cut, std::vector<int>{});
  EXPECT_EQ(cutTexts, std::vector<std::string>{});
  EXPECT_EQ(overlaps, (std::vector<std::pair<int, int>>{}));
  EXPECT_EQ(misaligned, std::vector<std::string>{});
  EXPECT_GT(underBanner, 0);
  EXPECT_LE(underBanner, MulDiv(8, dpi, 96));
}

INSTANTIATE_TEST_SUITE_P(Densities, ScreenLook, ::testing::Values(96, 144));

}  // namespace
}  // namespace qiv
