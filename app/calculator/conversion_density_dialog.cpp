#include "calculator/conversion_density_dialog.h"

#include <algorithm>
#include <array>

#include "platform/kernel/fixed_format.h"
#include "platform/kernel/money_rounding.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/focus.h"
#include "platform/ui/font.h"
#include "platform/ui/message_box.h"
#include "platform/ui/metrics.h"
#include "platform/ui/typed/combo_box.h"
#include "platform/ui/typed/list_box.h"
#include "platform/ui/window.h"
#include "ratekit/message_numbers.h"

namespace qiv {

using namespace platform::ui;

namespace {

namespace id {
constexpr int Value = 2209, FromUnit = 2210, ToUnit = 2221, Convert = 2223, Result = 2219;
constexpr int Weight = 2212, Length = 2214, Height = 2215, Width = 2216;
constexpr int WeightUnit = 2211, DimensionUnit = 2213, DensityUnit = 2217;
constexpr int Add = 2224, Clear = 2225, Total = 2220, TotalLabel = 4938, TotalNote = 4923, CubicLabel = 4950;
constexpr int List = 4900;
}  // namespace id

constexpr int kValueLength = 9;
constexpr int kPieceLength = 6;
constexpr int kDecimals = 1;
constexpr std::size_t kValueTextLimit = 14;
constexpr std::size_t kToUnitTextLimit = 20;
// The controls under which the list's columns after the weight start: the
// weight unit, length, width, height, dimension unit and density.
constexpr int kColumnControls[] = {id::WeightUnit, id::Length, id::Width, id::Height, id::DimensionUnit, id::Add};
using ratekit::message::kWarningCaption;

std::string ComboText(WindowHandle dialog, int combo) { return DialogItemText(dialog, combo); }

// The chosen item of a unit list (the first while none is chosen).
std::size_t ChosenUnit(WindowHandle dialog, int combo) {
  return static_cast<std::size_t>(std::max(0, ComboBox(dialog, combo).selection()));
}

}  // namespace

ConversionDensityDialog::ConversionDensityDialog(QivSession& session, WindowHandle parent)
    : QivDialog(session, 557, parent),
      valueField_(session),
      weightField_(session),
      lengthField_(session),
      heightField_(session),
      widthField_(session) {
  MessageMap& map = messageMap();
  map.onNotification(id::FromUnit, combo_box::SelectionChange, [this] { onFromUnitChosen(); });
  map.onNotification(id::ToUnit, combo_box::KillFocusNotify, [this] { takeToUnit(); });
  map.onNotification(id::ToUnit, combo_box::SelectionChange, [this] { showResult(false); });
  map.onNotification(id::Value, edit::SetFocusNotify, [this] { showResult(false); });
  map.onCommand(id::Convert, [this] { onConvert(); });
  map.onCommand(id::Add, [this] { onAdd(); });
  map.onCommand(id::Clear, [this] {
    ListBox(handle(), id::List).resetContent();
    recompute();
  });
  map.onNotification(id::List, list_box::DoubleClick, [this] {
    const ListBox list(handle(), id::List);
    const int row = list.selection();
    if (row >= 0) list.deleteString(row);
    recompute();
  });
  map.onNotification(id::DensityUnit, combo_box::CloseUp, [this] { recompute(); });
  map.onNotification(id::DimensionUnit, combo_box::SelectionChange, [this] { onDimensionUnitChosen(); });
  map.onNotification(id::WeightUnit, combo_box::SelectionChange, [this] {
    showTotal(false);
    SetDialogFocus(item(id::Weight));
  });
  for (int field : {id::Weight, id::Length, id::Height, id::Width})
    map.onNotification(field, edit::SetFocusNotify, [this] { showTotal(false); });
  for (int field : {id::Length, id::Height, id::Width})
    map.onNotification(field, edit::KillFocusNotify, [this, field] { onDimensionLeft(field); });
}

bool ConversionDensityDialog::onInitDialog() {
  Dialog::onInitDialog();
  applyLanguage();
  setDialogFont();
  // The list in the application font: its fixed-width numbers then fit the
  // list's tab stops, as they do not in the screen's fixed-pitch list font.
  if (session().applicationFont != nullptr) SetWindowFont(item(id::List), session().applicationFont, false);
  valueField_.attachItem(id::Value, handle(), kValueLength, kDecimals);
  const std::pair<CDecimalEdit*, int> pieces[] = {
      {&weightField_, id::Weight}, {&lengthField_, id::Length}, {&heightField_, id::Height}, {&widthField_, id::Width}};
  for (const auto& [field, itemId] : pieces) field->attachItem(itemId, handle(), kPieceLength, kDecimals);
  for (std::size_t row = 0; row < unit_conversion::kRows; ++row)
    ComboBox(handle(), id::FromUnit).addString(unitName(table_.sourceName(row)));
  for (std::size_t i = 0; i < units_.weight.size(); ++i) {
    units_.weight[i] = text(density::kWeightUnitTexts[i]);
    ComboBox(handle(), id::WeightUnit).addString(units_.weight[i]);
  }
  for (std::size_t i = 0; i < units_.dimension.size(); ++i) {
    units_.dimension[i] = text(density::kDimensionUnitTexts[i]);
    ComboBox(handle(), id::DimensionUnit).addString(units_.dimension[i]);
  }
  for (std::int32_t unit : density::kDensityUnitTexts) ComboBox(handle(), id::DensityUnit).addString(text(unit));
  for (int combo : {id::WeightUnit, id::DimensionUnit, id::DensityUnit}) ComboBox(handle(), combo).select(0);
  placeListColumns();
  showResult(false);
  showTotal(false);
  ShowWindow(item(id::CubicLabel), ShowCommand::Hide);
  return true;
}

void ConversionDensityDialog::placeListColumns() {
  // Each column of a piece's row starts under the field or list it was
  // typed in (the density under Add), so that a row's figures stand under
  // their headings: the list's tab stops are quarters of its font's average
  // character width from its client edge.
  const WindowHandle list = item(id::List);
  const FontHandle font = WindowFont(list);
  const int charWidth = std::max(1, MeasureFont(font != nullptr ? font : DefaultGuiFont()).averageCharWidth);
  const int left = WindowRectInParent(list).left + GetSystemMetric(SystemMetric::ClientEdgeWidth);
  std::array<int, std::size(kColumnControls)> stops{};
  for (std::size_t i = 0; i < stops.size(); ++i)
    stops[i] = (WindowRectInParent(item(kColumnControls[i])).left - left) * 4 / charWidth;
  ListBox(list).setTabStops(stops);
}

std::string ConversionDensityDialog::unitName(const std::string& name) const {
  return name.empty() ? name : text(unit_conversion::NameText(name));
}

density::Rounding ConversionDensityDialog::rounding() const {
  // The library's rndoff; its rule itself while no library is bound.
  if (session().bindings.rndoff != nullptr) return session().bindings.rndoff;
  return [](float value, int decimals) { return platform::RoundMoney(value, decimals); };
}

// ---- the converter

void ConversionDensityDialog::showResult(bool shown) {
  ShowWindow(item(id::Result), shown ? ShowCommand::Show : ShowCommand::Hide);
}

void ConversionDensityDialog::onFromUnitChosen() {
  const ComboBox to(handle(), id::ToUnit);
  to.resetContent();
  toSlot_ = -1;
  const ComboBox from(handle(), id::FromUnit);
  int row = from.selection();
  if (row < 0) row = from.selectString(ComboText(handle(), id::FromUnit));
  fromRow_ = row;
  if (row >= 0)
    for (std::size_t slot = 0; slot < unit_conversion::kSlots; ++slot)
      to.addString(unitName(table_.targetName(static_cast<std::size_t>(row), slot)));
  showResult(false);
}

void ConversionDensityDialog::takeToUnit() {
  const ComboBox to(handle(), id::ToUnit);
  int slot = to.selection();
  if (slot < 0) {
    const std::string typed = ComboText(handle(), id::ToUnit).substr(0, kToUnitTextLimit);
    slot = typed.empty() ? -1 : to.findString(typed);
  }
  // An unused slot is no unit to convert into.
  if (slot >= 0 && fromRow_ >= 0 &&
      table_.targetName(static_cast<std::size_t>(fromRow_), static_cast<std::size_t>(slot)).empty())
    slot = -1;
  toSlot_ = slot;
}

void ConversionDensityDialog::onConvert() {
  if (fromRow_ < 0) {
    SetDialogFocus(item(id::FromUnit));
    return;
  }
  if (toSlot_ < 0) {
    SetDialogFocus(item(id::ToUnit));
    return;
  }
  double v = density::NumberIn(DialogItemText(handle(), id::Value).substr(0, kValueTextLimit));
  const std::size_t row = static_cast<std::size_t>(fromRow_);
  if (row == unit_conversion::kFahrenheitRow) v -= 32;
  double result = rounding()(table_.factor(row, static_cast<std::size_t>(toSlot_)) * v, 1);
  if (row == unit_conversion::kCentigradeRow) result += 32;
  SetDialogItemText(handle(), id::Result, platform::DecimalText(result, 0, 1));
  showResult(true);
}

// ---- the density list

void ConversionDensityDialog::showTotal(bool shown) {
  for (int control : {id::Total, id::TotalLabel, id::TotalNote})
    ShowWindow(item(control), shown ? ShowCommand::Show : ShowCommand::Hide);
}

density::DimensionUnit ConversionDensityDialog::dimensionUnit() const {
  return static_cast<density::DimensionUnit>(ChosenUnit(handle(), id::DimensionUnit));
}

double ConversionDensityDialog::fieldValue(int field) const {
  return density::NumberIn(DialogItemText(handle(), field));
}

void ConversionDensityDialog::onAdd() {
  const auto weightUnit = static_cast<density::WeightUnit>(ChosenUnit(handle(), id::WeightUnit));
  ListBox(handle(), id::List)
      .addString(density::DensityRow(rounding(), fieldValue(id::Weight), weightUnit, fieldValue(id::Length),
                                     fieldValue(id::Width), fieldValue(id::Height), dimensionUnit(), units_));
  for (int field : {id::Weight, id::Length, id::Height, id::Width}) SetDialogItemText(handle(), field, "");
  recompute();
}

void ConversionDensityDialog::recompute() {
  const ListBox list(handle(), id::List);
  std::vector<std::string> rows;
  for (int i = 0; i < list.count(); ++i) rows.push_back(list.itemText(i));
  const auto densityUnit = static_cast<density::DensityUnit>(ChosenUnit(handle(), id::DensityUnit));
  const density::Recomputed result = density::Recompute(rounding(), rows, densityUnit, units_);
  const int selected = list.selection();
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    list.deleteString(static_cast<int>(i));
    list.insertString(static_cast<int>(i), result.rows[i]);
  }
  if (selected >= 0) list.select(selected);
  if (result.rows.empty()) {
    showTotal(false);
    return;
  }
  SetDialogItemText(handle(), id::Total, platform::DecimalText(result.total, 9, 1));
  showTotal(true);
}

bool ConversionDensityDialog::withinLimit(int field, density::DimensionUnit unit) {
  const density::Dimension dimension = field == id::Length   ? density::Dimension::Length
                                       : field == id::Height ? density::Dimension::Height
                                                             : density::Dimension::Width;
  const std::optional<std::int32_t> warning = density::LimitWarning(dimension, unit, fieldValue(field));
  if (!warning) return true;
  // The box takes the focus from the field: leaving it then checks nothing,
  // or the same warning would be shown again under the first.
  warningShown_ = true;
  MessageBox(handle(), text(*warning), text(kWarningCaption), message_box::Ok | message_box::IconWarning);
  warningShown_ = false;
  SetDialogItemText(handle(), field, "");
  SetDialogFocus(item(field));
  return false;
}

void ConversionDensityDialog::onDimensionLeft(int field) {
  // Leaving a field as the dialog closes checks nothing.
  if (IsDialogEnded(handle()) || warningShown_) return;
  if (withinLimit(field, dimensionUnit())) recompute();
}

void ConversionDensityDialog::onDimensionUnitChosen() {
  const density::DimensionUnit unit = dimensionUnit();
  bool pass = true;
  for (int field : {id::Length, id::Width, id::Height}) pass = withinLimit(field, unit) && pass;
  if (pass) recompute();
}

LResult RunConversionDensityCalculator(QivSession& session, WindowHandle parent) {
  ConversionDensityDialog dialog(session, parent);
  return dialog.doModal();
}

}  // namespace qiv
