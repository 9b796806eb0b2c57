// Help: the program's help-topic table (its size, its contexts, a page of
// each context in both help folders), every control a clerk can press F1
// on and every command finding a page, and F1 typed inside a control (a
// combo box's edit) asking for that control's page.
#include "language/help_topics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "calculator/conversion_density_dialog.h"
#include "platform/ui/dialog.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "platform/ui/keys.h"
#include "platform/ui/window.h"
#include "program_resources.h"
#include "qiv_data_set.h"
#include "screen_driver.h"
#include "test_session.h"

namespace qiv {
namespace {

namespace fs = std::filesystem;
using namespace platform::ui;

constexpr int kRatingMenu = 3024;
// The settings sheet's tabs answer help by these keys, a page each.
constexpr int kTabHelpKeys[] = {21, 22, 23};

struct Pair {
  unsigned id, context;
};

// The pairs of the program's table, up to its end pair (not counted).
std::vector<Pair> ProgramPairs(bool& ended) {
  const std::span<const std::uint8_t> bytes = FindDataResource(kHelpTopicResource);
  std::vector<Pair> pairs;
  ended = false;
  for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
    const Pair pair{static_cast<unsigned>(bytes[at] | (bytes[at + 1] << 8)),
                    static_cast<unsigned>(bytes[at + 2] | (bytes[at + 3] << 8))};
    if (pair.id == 0 && pair.context == 0) {
      ended = at + 4 == bytes.size();
      break;
    }
    pairs.push_back(pair);
  }
  return pairs;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const fs::path kDocuments = fs::path(QIV_SAMPLES_DIR) / "documents";

TEST(HelpTopics, TwoHundredTwentyPairsOverSeventyFiveContextsEachWithAPageInBothLanguages) {
  bool ended = false;
  const std::vector<Pair> pairs = ProgramPairs(ended);
  EXPECT_TRUE(ended);
  EXPECT_EQ(pairs.size(), 220u);
  std::set<unsigned> ids, contexts;
  for (const Pair& pair : pairs) {
    EXPECT_TRUE(ids.insert(pair.id).second) << "id " << pair.id << " twice";
    EXPECT_GE(pair.context, 1u);
    EXPECT_LE(pair.context, 777u);
    contexts.insert(pair.context);
  }
  EXPECT_EQ(contexts.size(), 75u);
  for (const HelpRows& rows : kHelpRows) EXPECT_TRUE(contexts.contains(rows.context)) << rows.context;
  // Each context's page in both folders, with a title and a text; the
  // contents of each folder link every page of its folder.
  for (const char* folder : {"QIVHELP", "QIVAYUDA"}) {
    SCOPED_TRACE(folder);
    const std::string contents = ReadText(kDocuments / folder / "index.html");
    std::set<std::string> pages;
    for (const auto& entry : fs::directory_iterator(kDocuments / folder))
      if (entry.path().filename().string().starts_with("context-")) pages.insert(entry.path().filename().string());
    for (unsigned context : contexts) {
      const std::string page = "context-" + std::to_string(context) + ".html";
      EXPECT_TRUE(pages.erase(page)) << page;
      const std::string html = ReadText(kDocuments / folder / page);
      EXPECT_TRUE(std::regex_search(html, std::regex("<h1>[^<]+</h1>"))) << page;
      const std::size_t body = html.find("</h1>");
      EXPECT_GE(std::count(html.begin() + static_cast<std::ptrdiff_t>(std::min(body, html.size())), html.end(), ' '),
                25)
          << page << ": too short to explain anything";
      EXPECT_NE(contents.find("href=\"" + page + "\""), std::string::npos) << page << " not in the contents";
    }
    EXPECT_TRUE(pages.empty()) << *pages.begin() << " is the page of no context";
  }
}

TEST(HelpTopics, EveryControlAClerkCanPressF1OnAndEveryCommandFindsItsPage) {
  HelpTranTable table = HelpTranTable::FromResource();
  std::vector<std::string> without;
  std::size_t controls = 0;
  for (const DialogTemplate* dialog : testing::ProgramDialogTemplates()) {
    for (const ControlTemplate& control : dialog->controls) {
      if (!testing::ClerkCanFocus(control)) continue;
      ++controls;
      if (!HelpContextOf(table, dialog->id, control.id))
        without.push_back("control " + std::to_string(control.id) + " of dialog " + std::to_string(dialog->id));
    }
  }
  const std::vector<int> commands = testing::MenuResourceCommands(kRatingMenu);
  EXPECT_EQ(commands.size(), 36u);
  for (int command : commands)
    if (!table.contextOf(command)) without.push_back("command " + std::to_string(command));
  for (int key : kTabHelpKeys)
    if (!table.contextOf(key)) without.push_back("settings tab " + std::to_string(key));
  EXPECT_GT(controls, 200u);
  EXPECT_TRUE(without.empty()) << ::testing::PrintToString(without);
}

TEST(HelpTopics, F1InsideAControlAsksForThatControlsPage) {
  // The unit lists of the calculator are combo boxes with an edit of their
  // own (id 1001, as the origin list's): F1 typed there opens the
  // converter's page, not the origin's.
  testing::QivDataSet data;
  data.setText(fields::kEnglishHelpFile, "QIVHELP.HLP");
  testing::TestSession test(data);
  testing::ScreenDriver driver(true);
  driver.onWindow("Conversion/Density Calculator", [](WindowHandle dialog) {
    const WindowHandle fromUnits = DialogItem(dialog, 2210);
    ASSERT_NE(RelatedWindow(fromUnits, Relation::FirstChild), nullptr);
    SetFocus(RelatedWindow(fromUnits, Relation::FirstChild));
    InjectKeyPress(key::F1);
  });
  driver.onWindow("Conversion/Density Calculator", [](WindowHandle dialog) {
    SetFocus(DialogItem(dialog, 2212));  // a piece's weight: the density list's page
    InjectKeyPress(key::F1);
  });
  driver.onWindow("Conversion/Density Calculator",
                  [](WindowHandle dialog) { SendMessage(dialog, msg::Command, CommandParam(command_id::Cancel, 0)); });
  RunConversionDensityCalculator(test.session, nullptr);
  std::vector<std::optional<std::uint32_t>> contexts;
  for (const auto& request : test.help.requests) contexts.push_back(request.context);
  EXPECT_EQ(contexts, (std::vector<std::optional<std::uint32_t>>{31u, 80u}));
}

}  // namespace
}  // namespace qiv
