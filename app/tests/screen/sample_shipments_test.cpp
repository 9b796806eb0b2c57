// The sample shipments that show what the levels offer, typed on the
// sample set's rating screen with the real libraries: each row of the
// samples README's table, a shipment to Mexico through the Mexican prompts
// to the shipment detail and the printout, the commands the sample data
// serves and the second level with its options off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/dialog_ids.h"
#include "dialogs/list_items.h"
#include "display/display_ids.h"
#include "platform/testing/temp_directory.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "rating_dialogs/rating_dialog_ids.h"
#include "sample_copy.h"
#include "screen/rating_dialog.h"
#include "screen/screen_ids.h"
#include "screen_driver.h"
#include "screen_probe.h"

namespace qiv {
namespace {

using namespace platform::ui;

void Command(WindowHandle window, int id) { SendMessage(window, msg::Command, CommandParam(id, 0)); }

// The line of a city list that reads city, chosen as a double-click does.
void ChooseCity(WindowHandle list, const std::string& city) {
  const WindowHandle cities = DialogItem(list, control_id::CityList);
  for (int i = 0; i < ListCount(cities); ++i)
    if (ListLine(cities, i) == city) SelectListLine(cities, i);
  SendMessage(list, msg::Command, CommandParam(control_id::CityList, list_box::DoubleClick), HandleToParam(cities));
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

std::vector<std::string> Lines(WindowHandle dialog, int id) {
  std::vector<std::string> lines;
  const WindowHandle list = DialogItem(dialog, id);
  for (int i = 0; i < ListCount(list); ++i) lines.push_back(ListLine(list, i));
  return lines;
}

// Chicago to Monterrey with the profile that asks for the IVA tax and the
// insurance: the Mexican city chosen, both legs rated, the two amounts
// added to the total, each in the Mexican and the combined totals of the
// shipment detail, and printed.
TEST(SampleShipments, ChicagoToMonterreyThroughTheMexicanPromptsToThePrintout) {
  testing::SampleCopy sample;
  testing::ScreenDriver driver;
  driver.chooseLevels();
  driver.onScreen([](WindowHandle screen) {
    ASSERT_TRUE(testing::ChooseProfile(screen, "Tijuana Traders"));
    SetFocus(DialogItem(screen, screen_id::OriginField));
    InjectText("60601\t64000M\t");
  });
  driver.onWindow("", [](WindowHandle list) { ChooseCity(list, "MONTERREY"); });
  driver.onScreen([](WindowHandle) { InjectText("70\t2400\t100\t800\t\t"); });
  driver.onWindow("Mexican Prompts", [](WindowHandle prompts) {
    SetDialogItemText(prompts, mexican_id::IvaTax, "267.90");
    SetDialogItemText(prompts, mexican_id::Insurance, "25.00");
    Command(prompts, mexican_id::Ok);
  });
  driver.onWindow("Accessorials", [](WindowHandle dialog) { Command(dialog, accessorials_id::Cancel); });
  driver.onScreen([](WindowHandle screen) {
    EXPECT_EQ(DialogItemText(screen, screen_id::DestinationCity), "MONTERREY");
    for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{screen_id::ChargeValue, "1674.40"},
                                                                           {screen_id::IvaTaxLabel, "IVA Tax:"},
                                                                           {screen_id::IvaTaxValue, "267.90"},
                                                                           {screen_id::InsuranceLabel, "Insurance"},
                                                                           {screen_id::InsuranceValue, "25.00"},
                                                                           {screen_id::TotalChargesValue, "$1967.30"}})
      EXPECT_EQ(testing::ShownText(screen, id), text) << "static " << id;
    EXPECT_TRUE(testing::ButtonEnabled(screen, command::ShipmentDetail));
    PostMessage(screen, msg::Command, CommandParam(command::ShipmentDetail, 0));
  });
  std::vector<std::string> mexican, combined;
  driver.onWindow("Shipment Detail", [&](WindowHandle detail) {
    mexican = Lines(detail, display_id::MexicanTotals);
    combined = Lines(detail, display_id::CombinedTotals);
    Command(detail, display_id::DetailOk);
  });
  driver.onScreen([](WindowHandle screen) { Command(screen, command::PrintShipment); });
  driver.cancelScreen();
  EXPECT_EQ(sample.run(driver), 0) << sample.diagnostics.str() << testing::SeenWindows(driver);
  EXPECT_EQ(driver.boxes(), std::vector<testing::ShownBox>{});
  auto has = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has(mexican, "                IVA Tax:\t  267.90")) << Joined(mexican);
  EXPECT_TRUE(has(mexican, "               Insurance\t   25.00")) << Joined(mexican);
  EXPECT_TRUE(has(combined, "                IVA Tax:\t  267.90")) << Joined(combined);
  EXPECT_TRUE(has(combined, "          Total Charges:\t 1967.30")) << Joined(combined);
  const std::string printout = platform::testing::ReadFileText(sample.work() / "SHIPMENT.PRT");
  for (const char* line :
       {"MONTERREY", "IVA Tax:       267.90", "Insurance        25.00", "Total Charges:     $1967.30"})
    EXPECT_NE(printout.find(line), std::string::npos) << line << '\n' << printout;
}

// A row of the README's table of sample shipments: chosen tariff and
// profile, what is typed up to a city list and the city chosen there (none
// without one), what is typed after it, and what the screen then shows.
struct Row {
  const char* name;
  const char* tariff;  // the beginning of the tariff list's entry; null: the first
  const char* profile;
  const char* typed;
  const char* city;  // chosen from the list the typing opens; null: none opens
  const char* typedAfter;
  std::vector<std::pair<int, std::string>> shown;
};

class ReadmeRow : public ::testing::TestWithParam<Row> {};

TEST_P(ReadmeRow, TypedAsTheReadmeSaysItShowsItsFigures) {
  const Row& row = GetParam();
  testing::SampleCopy sample;
  testing::ScreenDriver driver;
  driver.chooseLevels();
  driver.onScreen([&](WindowHandle screen) {
    if (row.tariff != nullptr) {
      const WindowHandle tariffs = DialogItem(screen, screen_id::TariffList);
      const auto index =
          SendMessage(tariffs, combo_box::FindString, static_cast<WParam>(-1), reinterpret_cast<LParam>(row.tariff));
      ASSERT_GE(index, 0);
      SendMessage(tariffs, combo_box::SetCurrentSelection, static_cast<WParam>(index));
      SendMessage(screen, msg::Command, CommandParam(screen_id::TariffList, combo_box::CloseUp),
                  HandleToParam(tariffs));
    }
    ASSERT_TRUE(testing::ChooseProfile(screen, row.profile));
    SetFocus(DialogItem(screen, screen_id::OriginField));
    InjectText(row.typed);
  });
  std::vector<std::string> offered;
  if (row.city != nullptr)
    driver.onWindow("", [&](WindowHandle list) {
      offered = Lines(list, control_id::CityList);
      ChooseCity(list, row.city);
    });
  driver.onScreen([&](WindowHandle) { InjectText(row.typedAfter); });
  driver.onScreen([&](WindowHandle screen) {
    for (const auto& [id, text] : row.shown) EXPECT_EQ(testing::ShownText(screen, id), text) << "static " << id;
  });
  driver.cancelScreen();
  EXPECT_EQ(sample.run(driver), 0) << sample.diagnostics.str() << testing::SeenWindows(driver);
  EXPECT_EQ(driver.boxes(), std::vector<testing::ShownBox>{});
  if (row.city != nullptr) {
    EXPECT_GE(offered.size(), 2u) << "the city list";
  }
}

INSTANTIATE_TEST_SUITE_P(
    SampleShipments, ReadmeRow,
    ::testing::Values(
        Row{"ny_to_chicago",
            nullptr,
            "Default",
            "10001\t60601\t",
            nullptr,
            "85\t1200\t125\t350\t",
            {{screen_id::ChargeValue, "748.81"},
             {screen_id::TotalChargesValue, "$748.81"},
             {screen_id::ServiceDays, "Service Days:  2"}}},
        Row{"ny_to_chicago_acme",
            nullptr,
            "Acme Freight",
            "10001\t60601\t",
            nullptr,
            "85\t1200\t125\t350\t",
            {{screen_id::PercentDiscountLabel, " 35.00% Discount:"}, {screen_id::TotalChargesValue, "$486.73"}}},
        Row{"toronto_to_dallas",
            nullptr,
            "Default",
            "m5v2t6\t75201\t",
            nullptr,
            "250\t640\t",
            {{screen_id::TotalChargesValue, "$1235.07"}}},
        Row{"columbus_small",
            nullptr,
            "Default",
            "43215\t17101\t",
            nullptr,
            "70\t60\t",
            {{screen_id::MinimumChargeLabel, "Minimum Charge:"}, {screen_id::TotalChargesValue, "$108.03"}}},
        Row{"clinton_to_boston",
            "NJCITY01",
            "Default",
            "08801\t",
            "CLINTON",
            "02110\t100\t900\t",
            {{screen_id::OriginCity, "CLINTON"}, {screen_id::TotalChargesValue, "$269.60"}}},
        Row{"lebanon_to_manhattan",
            "NJCITY01",
            "Default",
            "08801\t",
            "LEBANON",
            "10001\t100\t900\t",
            {{screen_id::OriginCity, "LEBANON"}, {screen_id::TotalChargesValue, "$171.40"}}},
        Row{"atlanta_to_charlotte",
            "SEREGN01 2025-01-01",
            "Default",
            "30303\t28202\t",
            nullptr,
            "60\t2400\t",
            {{screen_id::ChargeValue, "368.40"}, {screen_id::TotalChargesValue, "$368.40"}}},
        Row{"savannah_to_charlotte",
            "SEREGN01 2025-07-01",
            "Default",
            "31401\t28202\t",
            nullptr,
            "60\t2400\t",
            {{screen_id::TotalChargesValue, "$383.76"}}},
        Row{"chicago_to_monterrey",
            nullptr,
            "Default",
            "60601\t64000M\t",
            "MONTERREY",
            "70\t2400\t100\t800\t",
            {{screen_id::ChargeValue, "1674.40"}, {screen_id::TotalChargesValue, "$1674.40"}}},
        Row{"juarez_to_columbus",
            nullptr,
            "Default",
            "32000M\t43215\t",
            nullptr,
            "100\t150\t",
            {{screen_id::OriginCity, "CIUDAD JUAREZ"},
             {screen_id::MinimumChargeLabel, "Minimum Charge:"},
             {screen_id::TotalChargesValue, "$214.28"}}}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Every command the sample data serves has its button; only the programs
// outside the system that the sample installation does not have (price
// sheet, bill of lading, data maintenance, border-crossing points) are left
// out. The
// service guide names the terminals of a rated lane and their days apart.
TEST(SampleShipments, TheToolbarShowsWhatTheSampleDataServesAndTheGuideItsTerminals) {
  testing::SampleCopy sample;
  testing::ScreenDriver driver;
  driver.chooseLevels();
  std::vector<int> shown;
  driver.onScreen([&](WindowHandle screen) {
    shown = testing::ShownButtons(screen);
    ASSERT_TRUE(testing::ChooseProfile(screen, "Default"));
    SetFocus(DialogItem(screen, screen_id::OriginField));
    InjectText("10001\t60601\t85\t1200\t");
  });
  driver.onScreen([](WindowHandle screen) {
    // The terminals' short names, blank-padded as the guide gives them.
    EXPECT_EQ(testing::ShownText(screen, screen_id::OriginTerminal), "NYC   ");
    EXPECT_EQ(testing::ShownText(screen, screen_id::DestinationTerminal), "CHI   ");
    EXPECT_EQ(testing::ShownText(screen, screen_id::ServiceDays), "Service Days:  2");
    EXPECT_TRUE(testing::ButtonEnabled(screen, command::TerminalInformation));
    PostMessage(screen, msg::Command, CommandParam(command::TerminalInformation, 0));
  });
  std::string originTerminal, destinationCity;
  driver.onWindow("Terminal Information", [&](WindowHandle dialog) {
    originTerminal = DialogItemText(dialog, 4817);
    destinationCity = DialogItemText(dialog, 4857);
    Command(dialog, display_id::TerminalOk);
  });
  driver.cancelScreen();
  EXPECT_EQ(sample.run(driver), 0) << sample.diagnostics.str() << testing::SeenWindows(driver);
  EXPECT_EQ(driver.boxes(), std::vector<testing::ShownBox>{});
  std::vector<int> hidden;
  for (int command : {command::PrintShipment,
                      command::ExportShipment,
                      command::PriceSheet,
                      command::BillOfLading,
                      command::Rules,
                      command::Maintenance,
                      command::Settings,
                      command::UseDiscounts,
                      command::Calculator,
                      command::TariffDisplay,
                      command::AutoClear,
                      command::DivisionOfRevenue,
                      command::ConversionCalculator,
                      command::English,
                      command::BorderCrossingPoints,
                      command::ShipmentDetail,
                      command::DisplayRates,
                      command::AccessorialTotals,
                      command::UsCityLookup,
                      command::CanadianCityLookup,
                      command::MexicanCityLookup,
                      command::TerminalInformation,
                      command::ServiceMap,
                      command::Website,
                      command::FuelSurchargeWebsite,
                      command::Contents,
                      command::CarrierWebsite1,
                      command::CarrierWebsite2,
                      command::CarrierWebsite3})
    if (std::find(shown.begin(), shown.end(), command) == shown.end()) hidden.push_back(command);
  EXPECT_EQ(hidden, (std::vector<int>{command::PriceSheet, command::BillOfLading, command::Maintenance,
                                      command::BorderCrossingPoints}));
  EXPECT_EQ(originTerminal, "NEW YORK TERMINAL - NYC");
  EXPECT_EQ(destinationCity, "CHICAGO, IL 60638");
}

// The second level shows the screen with its options off: no Mexico
// option, accessorial file, city lookups or choice, service-guide commands,
// price sheet, rules, Division of Revenue or Tariff Display; the lane's
// tariff from the level's base codes; a ZIP of three cities answers the
// engine's message; the printout shows three-digit ZIPs.
TEST(SampleShipments, TheSecondLevelShowsTheScreenWithItsOptionsOff) {
  testing::SampleCopy sample;
  sample.useLevel("SAMPLE02");
  testing::ScreenDriver driver;
  std::vector<int> shown;
  driver.onScreen([&](WindowHandle screen) {
    shown = testing::ShownButtons(screen);
    EXPECT_FALSE(testing::IsShown(screen, screen_id::Pounds));
    EXPECT_TRUE(testing::IsShown(screen, screen_id::Accessorial));
    ASSERT_TRUE(testing::ChooseProfile(screen, "Default"));
    SetFocus(DialogItem(screen, screen_id::OriginField));
    InjectText("10001\t60601\t85\t1200\t");
  });
  driver.onScreen([](WindowHandle screen) {
    EXPECT_EQ(testing::ShownText(screen, screen_id::TotalChargesValue), "$536.64");
    Command(screen, command::PrintShipment);
    SetFocus(DialogItem(screen, screen_id::OriginField));
    InjectKeyPress(key::Escape);  // a new shipment
    InjectText("08801\t10001\t");
  });
  driver.cancelScreen();
  EXPECT_EQ(sample.run(driver), 0) << sample.diagnostics.str() << testing::SeenWindows(driver);
  EXPECT_EQ(driver.boxes(), (std::vector<testing::ShownBox>{
                                {"VORN Warning", "0124 CTY File Has Been Built ", message_box::IconExclamation}}));
  EXPECT_EQ(shown,
            (std::vector<int>{command::PrintShipment, command::ExportShipment, command::Settings, command::UseDiscounts,
                              command::Calculator, command::AutoClear, command::DisplayRates, command::ServiceMap,
                              command::Website, command::FuelSurchargeWebsite, command::Contents,
                              command::CarrierWebsite1, command::CarrierWebsite2, command::CarrierWebsite3}));
  const std::string printout = platform::testing::ReadFileText(sample.work() / "SHIPMENT.PRT");
  EXPECT_NE(printout.find("        100    NY"), std::string::npos) << printout;
}

}  // namespace
}  // namespace qiv
