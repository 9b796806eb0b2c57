// The lists whose lines have formats: each dialog opened as the program
// opens it, at 96 and 144 dpi, is given the widest line its formats allow,
// and every piece of it must end before the next piece's tab stop and the
// last within the list (measured as pango draws them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calculator/conversion_density_dialog.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/level_of_rates_dialog.h"
#include "dialogs/list_items.h"
#include "display/display_dialogs.h"
#include "display/display_ids.h"
#include "language/language_table.h"
#include "platform/testing/temp_directory.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/font.h"
#include "platform/ui/window.h"
#include "qiv_data_set.h"
#include "rating_dialogs/accessorial_totals_dialog.h"
#include "rating_dialogs/rating_dialog_ids.h"
#include "screen/result_tables.h"
#include "screen_driver.h"
#include "screen_probe.h"
#include "test_session.h"

namespace qiv {
namespace {

using namespace platform::ui;

std::string Format(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

struct ListCase {
  const char* caption;  // how the dialog's caption begins
  int list;
  std::vector<std::string> widest;  // the widest lines its formats allow; none: the dialog's own
  std::function<void(testing::TestSession&)> open;
  // Only the last piece of every line has a column of its own (the pieces
  // before it may pass the first stops): it starts at one place.
  bool lastColumnOnly = false;
};

// The shipment detail over a line of each country with the label.
std::function<void(testing::TestSession&)> OpenDetailWith(const std::string& label) {
  return [label](testing::TestSession& test) {
    ResultTables tables;
    for (char country : {'U', 'M', 'C'}) {
      DetailLine& line = tables.details[static_cast<std::size_t>(tables.detailCount++)];
      line.country = country;
      std::snprintf(line.label.data(), line.label.size(), "%24s", label.c_str());
      std::snprintf(line.amount.data(), line.amount.size(), "%8s", "99999.99");
    }
    ShipmentDetailDialog(test.session, tables, nullptr).doModal();
  };
}

// The widest of the result labels (the labels the shipment detail lists
// carry) in either language of the sample's language file.
std::string WidestResultLabel() {
  const std::optional<LanguageTable> table = LanguageTable::LoadLanguageFile(QIV_DATA_DIR "/");
  std::string widest;
  for (std::int32_t key = 4570; key <= 4590; ++key)
    for (Language language : {Language::English, Language::Spanish}) {
      const std::string text = table->getLanguageMessage(key, language);
      if (MeasureTextWidth(DefaultGuiFont(), text) > MeasureTextWidth(DefaultGuiFont(), widest)) widest = text;
    }
  return widest;
}

TEST(ListColumns, EachListHoldsTheWidestLinesItsFormatsAllow) {
  const std::string label = WidestResultLabel();
  const std::vector<ListCase> cases = {
      {"Conversion/Density",
       4900,
       // weight, unit, length, width, height, unit, and the density put after them
       {Format("%9.1f\t%3s\t%9.1f\t%9.1f\t%9.1f\t%3s\t%9.1f ", 9999.9, "Kgs", 9999.9, 9999.9, 9999.9, "cm.",
               9999999.9)},
       [](testing::TestSession& test) { RunConversionDensityCalculator(test.session, nullptr); }},
      {"Accessorial Totals",
       totals_id::List,
       {Format("%-50.50s\t%9.2f", std::string(50, 'W').c_str(), 999999.99),
        "\t==========", Format("% 50.50s\t%9.2f", "Total Accessorial Charges", 999999.99)},
       [](testing::TestSession& test) { AccessorialTotalsDialog(test.session, nullptr).doModal(); }},
      {"Shipment Detail", display_id::CombinedTotals, {}, OpenDetailWith(label), true},
      {"Shipment Detail", display_id::UsTotals, {}, OpenDetailWith(label), true},
      {"Level of Rates",
       control_id::LevelList,
       {"WWWWWWWW\t12/31/2099"},
       [](testing::TestSession& test) { LevelOfRatesDialog(test.session).doModal(); }},
      {"Tariff Display",
       display_id::TariffText,
       {std::string(45, 'W')},
       [](testing::TestSession& test) { TariffDisplayDialog(test.session, nullptr).doModal(); }},
  };
  for (int dpi : {96, 144})
    for (const ListCase& c : cases) {
      SCOPED_TRACE(std::string(c.caption) + " list " + std::to_string(c.list) + " at " + std::to_string(dpi) + " dpi");
      testing::QivDataSet data;
      data.texts.reset();
      data.write("QIV32.LNG", platform::testing::ReadFileText(std::filesystem::path(QIV_DATA_DIR) / "QIV32.LNG"));
      data.write("LEVEL.LVL", "SAMPLE0120240115\r\nSAMPLE0220230301\r\n");
      testing::ScreenDriver driver(true);
      driver.setScreenDpi(dpi);
      testing::TestSession test(data);
      bool seen = false;
      std::vector<std::string> faults;
      driver.onWindowCaptionStarting(c.caption, [&](WindowHandle dialog) {
        seen = true;
        const WindowHandle list = DialogItem(dialog, c.list);
        if (!c.widest.empty()) SendMessage(list, list_box::ResetContent);
        for (const std::string& line : c.widest) AddListLine(list, line);
        for (const std::string& fault : testing::MisalignedColumns(list, false))
          if (!c.lastColumnOnly || fault.find("edge") != std::string::npos) faults.push_back(fault);
        if (c.lastColumnOnly) {
          const std::vector<int> starts = testing::LastPieceStarts(list);
          if (std::count(starts.begin(), starts.end(), starts.front()) != std::ssize(starts))
            faults.push_back("the last pieces start apart");
        }
        SendMessage(dialog, msg::Command, CommandParam(command_id::Cancel, 0));
        if (IsWindow(dialog)) EndDialog(dialog, command_id::Cancel);
      });
      c.open(test);
      EXPECT_TRUE(seen) << testing::SeenWindows(driver);
      EXPECT_EQ(faults, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace qiv
