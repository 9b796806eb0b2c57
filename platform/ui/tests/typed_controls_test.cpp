// The typed controls: each class takes only a window of its own class
// (null, another class, a window gone: false, nothing sent, empty
// answers), and each method against the control's real behaviour: items
// of list boxes and combo boxes alike (an empty list, indexes past the
// end, finding with wrap-round, long texts), an edit's text past its
// limit and a limit kept by a subclass, check states, images, dates out of
// range, status panes, toolbar buttons and states, tabs, sheet pages,
// streamed text, and the font and icon every window takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/month_calendar.h"
#include "platform/ui/controls/property_sheet.h"
#include "platform/ui/controls/status_bar.h"
#include "platform/ui/dialog.h"
#include "platform/ui/focus.h"
#include "platform/ui/font.h"
#include "platform/ui/gdi.h"
#include "platform/ui/paint.h"
#include "platform/ui/recording_surface.h"
#include "platform/ui/typed/button.h"
#include "platform/ui/typed/combo_box.h"
#include "platform/ui/typed/date_picker.h"
#include "platform/ui/typed/edit.h"
#include "platform/ui/typed/list_box.h"
#include "platform/ui/typed/month_calendar.h"
#include "platform/ui/typed/property_sheet.h"
#include "platform/ui/typed/rich_text.h"
#include "platform/ui/typed/static_control.h"
#include "platform/ui/typed/status_bar.h"
#include "platform/ui/typed/tab_control.h"
#include "platform/ui/typed/toolbar.h"
#include "recording_window.h"

namespace platform::ui {
namespace {

constexpr int kTyped = 140;
constexpr int kToolbar = 601, kEdit = 602, kCheck = 603, kThreeState = 604, kLabel = 605, kIcon = 606;
constexpr int kList = 607, kDropDown = 608, kDropList = 609, kPicker = 610, kCalendar = 611, kTabs = 612;
constexpr int kRichText = 613, kStatusBar = 614;
constexpr int kSheetId = 620;
constexpr int kPageTemplate = 136;

class TypedControls : public testing::OpenDialogTest<> {
 protected:
  TypedControls() : OpenDialogTest(kTyped) {}
  WindowHandle dialog() { return dialog_.handle(); }
  // The lists of each kind the items tests run on, each with a name.
  void forEachList(const std::function<void(const ItemList&, const std::string&)>& check) {
    check(ListBox(dialog(), kList), "list box");
    check(ComboBox(dialog(), kDropDown), "drop-down combo box");
    check(ComboBox(dialog(), kDropList), "drop-down list");
  }
  WindowHandle makeSheet() {
    property_sheet::Sheet sheet;
    sheet.parent = dialog();
    sheet.id = kSheetId;
    sheet.position = {300, 10};
    property_sheet::Page one;
    one.templateId = kPageTemplate;
    one.title = "One";
    property_sheet::Page two = one;
    two.title = "Two";
    sheet.pages = {one, two};
    return property_sheet::Create(sheet);
  }
};

// ---- the class a typed control takes

struct Kind {
  const char* name;
  int id;  // the dialog's item of its class
  std::function<bool(WindowHandle)> takes;
};

template <class Typed>
Kind KindOf(const char* name, int id) {
  return {name, id, [](WindowHandle window) { return static_cast<bool>(Typed(window)); }};
}

TEST_F(TypedControls, EachClassTakesOnlyAWindowOfItsOwnClass) {
  const WindowHandle sheet = makeSheet();
  ASSERT_NE(sheet, nullptr);
  const Kind kinds[] = {
      KindOf<Toolbar>("Toolbar", kToolbar),       KindOf<Edit>("Edit", kEdit),
      KindOf<Button>("Button", kCheck),           KindOf<StaticControl>("StaticControl", kLabel),
      KindOf<ListBox>("ListBox", kList),          KindOf<ComboBox>("ComboBox", kDropList),
      KindOf<DatePicker>("DatePicker", kPicker),  KindOf<MonthCalendar>("MonthCalendar", kCalendar),
      KindOf<TabControl>("TabControl", kTabs),    KindOf<RichText>("RichText", kRichText),
      KindOf<StatusBar>("StatusBar", kStatusBar), KindOf<PropertySheet>("PropertySheet", kSheetId),
  };
  for (const Kind& kind : kinds) {
    for (const Kind& other : kinds)
      EXPECT_EQ(kind.takes(item(other.id)), kind.id == other.id) << kind.name << " made from a " << other.name;
    EXPECT_FALSE(kind.takes(nullptr)) << kind.name;
    EXPECT_FALSE(kind.takes(dialog())) << kind.name << " made from the dialog";
  }
  // A class named in another case is the class.
  EXPECT_TRUE(ListBox(item(kList)));
  // Made from a dialog and an id: the item; an id no item has, none.
  EXPECT_EQ(Edit(dialog(), kEdit).window(), item(kEdit));
  EXPECT_FALSE(Edit(dialog(), 999));
}

TEST_F(TypedControls, OneOfAnotherClassSendsNothingAndAnswersAsAnEmptyControl) {
  SetWindowText(item(kEdit), "Chicago");
  const ListBox notAList(item(kEdit));
  EXPECT_EQ(notAList.window(), nullptr);
  EXPECT_EQ(notAList.addString("Toronto"), -1);
  EXPECT_EQ(notAList.count(), 0);
  EXPECT_EQ(notAList.selection(), -1);
  EXPECT_EQ(notAList.itemText(0), "");
  EXPECT_FALSE(notAList.select(0));
  EXPECT_EQ(WindowText(item(kEdit)), "Chicago");

  ListBox(item(kList)).addString("Toronto");
  const Edit notAnEdit(item(kList));
  EXPECT_FALSE(notAnEdit.setText("Boston"));
  EXPECT_EQ(notAnEdit.text(), "");
  notAnEdit.setLimit(3);
  EXPECT_EQ(notAnEdit.limit(), 0);
  EXPECT_EQ(ListBox(item(kList)).count(), 1);

  const Toolbar none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.buttonCount(), 0);
  EXPECT_EQ(none.button(0), std::nullopt);
  EXPECT_EQ(none.commandToIndex(1), -1);
  EXPECT_EQ(DatePicker().date(), kFirstDate);
  EXPECT_EQ(StatusBar().text(0), "");
  EXPECT_EQ(PropertySheet().currentPage(), -1);
}

TEST_F(TypedControls, OneWhoseWindowIsGoneAnswersAsAnEmptyControl) {
  const ListBox list(item(kList));
  list.addString("Toronto");
  ASSERT_TRUE(list);
  DestroyWindow(item(kList));
  EXPECT_FALSE(list);
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.addString("Montreal"), -1);
  EXPECT_EQ(list.itemText(0), "");
}

// ---- list boxes and combo boxes alike

TEST_F(TypedControls, AnEmptyListHasNoItemToName) {
  forEachList([&](const ItemList& list, const std::string& name) {
    EXPECT_EQ(list.count(), 0) << name;
    EXPECT_EQ(list.selection(), -1) << name;
    EXPECT_FALSE(list.select(0)) << name;
    EXPECT_EQ(list.itemText(0), "") << name;
    EXPECT_EQ(list.itemData(0), -1) << name;
    EXPECT_FALSE(list.setItemData(0, 7)) << name;
    EXPECT_EQ(list.deleteString(0), -1) << name;
    EXPECT_EQ(list.insertString(1, "Toronto"), -1) << name;
    EXPECT_EQ(list.findString("T"), -1) << name;
    EXPECT_EQ(list.findStringExact("Toronto"), -1) << name;
    EXPECT_EQ(list.selectString("T"), -1) << name;
    EXPECT_EQ(list.count(), 0) << name;
  });
}

TEST_F(TypedControls, ItemsAreAddedInsertedReadAndDeletedByIndex) {
  forEachList([&](const ItemList& list, const std::string& name) {
    EXPECT_EQ(list.addString("Toronto"), 0) << name;
    EXPECT_EQ(list.addString("Montreal"), 1) << name;
    EXPECT_EQ(list.insertString(-1, "Winnipeg"), 2) << name;  // at the end
    EXPECT_EQ(list.insertString(0, "Calgary"), 0) << name;
    EXPECT_EQ(list.insertString(9, "Regina"), -1) << name;  // past the end
    EXPECT_EQ(list.count(), 4) << name;
    EXPECT_EQ(list.itemText(3), "Winnipeg") << name;
    EXPECT_EQ(list.itemText(4), "") << name;
    EXPECT_EQ(list.itemText(-1), "") << name;
    EXPECT_EQ(list.deleteString(1), 3) << name;  // the count left
    EXPECT_EQ(list.itemText(1), "Montreal") << name;
    EXPECT_EQ(list.deleteString(3), -1) << name;
    // Every character of a long text.
    const std::string longText(300, 'x');
    EXPECT_EQ(list.addString(longText), 3) << name;
    EXPECT_EQ(list.itemText(3), longText) << name;
    EXPECT_TRUE(list.setItemData(1, 0x1234)) << name;
    EXPECT_EQ(list.itemData(1), 0x1234) << name;
    list.resetContent();
    EXPECT_EQ(list.count(), 0) << name;
  });
}

TEST_F(TypedControls, SelectingByCallNotifiesNothingAndAnIndexOutsideClearsTheSelection) {
  forEachList([&](const ItemList& list, const std::string& name) {
    for (const char* city : {"Ottawa", "Oshawa", "Toronto"}) list.addString(city);
    EXPECT_TRUE(list.select(2)) << name;
    EXPECT_EQ(list.selection(), 2) << name;
    EXPECT_FALSE(list.select(3)) << name;
    EXPECT_EQ(list.selection(), -1) << name;
    list.select(1);
    list.clearSelection();
    EXPECT_EQ(list.selection(), -1) << name;
    EXPECT_EQ(list.selectString("tor"), 2) << name;
    EXPECT_EQ(list.selection(), 2) << name;
    EXPECT_EQ(list.selectString("Quebec"), -1) << name;
    EXPECT_EQ(list.selection(), 2) << name;  // kept
    EXPECT_TRUE(dialog_.codesFrom(WindowId(list.window())).empty()) << name;
  });
  // A combo box's field shows the selected item.
  EXPECT_EQ(WindowText(item(kDropList)), "Toronto");
  EXPECT_EQ(WindowText(item(kDropDown)), "Toronto");
}

TEST_F(TypedControls, FindingStartsAfterTheItemGivenAndWrapsRound) {
  struct Case {
    const char* text;
    int startAfter;
    bool exact;
    int found;
  };
  const Case cases[] = {
      {"o", -1, false, 0},     {"o", 0, false, 1},   {"o", 1, false, 0},  // round to the first
      {"OSH", -1, false, 1},   {"t", 2, false, 2},   {"toronto", -1, true, 2},
      {"Toron", -1, true, -1}, {"x", -1, false, -1},
  };
  forEachList([&](const ItemList& list, const std::string& name) {
    for (const char* city : {"Ottawa", "Oshawa", "Toronto"}) list.addString(city);
    for (const Case& c : cases)
      EXPECT_EQ(c.exact ? list.findStringExact(c.text, c.startAfter) : list.findString(c.text, c.startAfter), c.found)
          << name << ": " << c.text << " after " << c.startAfter;
    EXPECT_EQ(list.selection(), -1) << name;  // finding selects nothing
  });
}

TEST_F(TypedControls, AListBoxKeepsItsTabStopsItemHeightsAndItemPlaces) {
  const ListBox list(dialog(), kList);
  const int stops[] = {10, 40};
  EXPECT_TRUE(list.setTabStops(stops));
  EXPECT_EQ(list_box::TabStops(item(kList)), (std::vector<int>{10, 40}));
  EXPECT_TRUE(list.setTabStops({}));
  EXPECT_TRUE(list_box::TabStops(item(kList)).empty());

  EXPECT_EQ(list.itemRect(0), std::nullopt);  // an empty list
  for (const char* line : {"Class 70", "Class 85", "Class 100"}) list.addString(line);
  EXPECT_EQ(list.itemHeight(), 13);  // the font's
  EXPECT_TRUE(list.setItemHeight(0, 20));
  EXPECT_EQ(list.itemHeight(), 20);
  EXPECT_FALSE(list.setItemHeight(0, 0));
  EXPECT_FALSE(list.setItemHeight(0, 256));
  EXPECT_EQ(list.itemHeight(), 20);
  const int width = ClientRect(item(kList)).width();
  EXPECT_EQ(list.itemRect(1), (Rect{0, 20, width, 40}));
  EXPECT_EQ(list.itemRect(3), std::nullopt);
}

TEST_F(TypedControls, AComboBoxMakesRoomAheadOfALongFill) {
  const ComboBox combo(dialog(), kDropList);
  combo.reserve(500);
  for (int i = 0; i < 500; ++i) combo.addString("Point " + std::to_string(i));
  EXPECT_EQ(combo.count(), 500);
  EXPECT_EQ(combo.itemText(499), "Point 499");
}

// ---- edits, buttons, statics

TEST_F(TypedControls, AnEditsLimitBindsTypingButNotItsTextAndIsKeptThroughASubclass) {
  const Edit field(dialog(), kEdit);
  EXPECT_EQ(field.limit(), edit::kNoLimit);
  field.setLimit(4);
  EXPECT_EQ(field.limit(), 4);
  EXPECT_TRUE(field.setText("ABCDEFG"));  // longer than the limit: set whole
  EXPECT_EQ(field.text(), "ABCDEFG");
  SetDialogFocus(item(kEdit));
  field.selectAll();
  type("wxyzq");  // the fifth character refused
  EXPECT_EQ(field.text(), "wxyz");
  field.setLimit(0);
  EXPECT_EQ(field.limit(), edit::kNoLimit);
  field.setLimit(-3);
  EXPECT_EQ(field.limit(), edit::kNoLimit);

  // A subclass that keeps the limit itself (as the program's fields do)
  // gets the typed call as it would the message.
  static WindowProcedure previous = nullptr;
  static WParam kept = 0;
  previous = SubclassWindow(item(kEdit), [](WindowHandle window, MessageId message, WParam wParam, LParam lParam) {
    if (message == edit::LimitText) {
      kept = wParam;
      return LResult{0};
    }
    return CallWindowProcedure(previous, window, message, wParam, lParam);
  });
  field.setLimit(9);
  EXPECT_EQ(kept, 9u);
  EXPECT_EQ(field.limit(), edit::kNoLimit);
}

TEST_F(TypedControls, ButtonsAreCheckedAndClickedAsTheUserDoes) {
  struct Case {
    int id;
    WParam before;
    int clicks;
    WParam after;
  };
  const Case cases[] = {
      {kCheck, button::Unchecked, 1, button::Checked},
      {kCheck, button::Checked, 1, button::Unchecked},
      {kCheck, button::Indeterminate, 0, button::Checked},  // no third state: checked
      {kThreeState, button::Indeterminate, 0, button::Indeterminate},
      {kThreeState, button::Checked, 1, button::Indeterminate},
      {kThreeState, button::Indeterminate, 2, button::Checked},
  };
  for (const Case& c : cases) {
    const Button box(dialog(), c.id);
    box.setCheck(c.before);
    dialog_.clear();
    for (int i = 0; i < c.clicks; ++i) box.click();
    EXPECT_EQ(box.check(), c.after) << c.id << " from " << c.before << " after " << c.clicks;
    EXPECT_EQ(box.isChecked(), c.after == button::Checked);
    EXPECT_EQ(dialog_.codesFrom(c.id), std::vector<unsigned>(static_cast<std::size_t>(c.clicks), button::Clicked));
  }
}

TEST_F(TypedControls, AStaticShowsItsTextOrItsImage) {
  const StaticControl label(dialog(), kLabel);
  EXPECT_EQ(label.text(), "Weight:");
  EXPECT_TRUE(label.setText("Peso:"));
  EXPECT_EQ(WindowText(item(kLabel)), "Peso:");

  Image tile;
  tile.width = tile.height = 4;
  tile.pixels.assign(16, 0xFF0000FF);
  const BitmapHandle first = CreateBitmap(tile);
  const BitmapHandle second = CreateBitmap(tile);
  const StaticControl icon(dialog(), kIcon);
  EXPECT_EQ(icon.image(), nullptr);
  EXPECT_EQ(icon.setImage(first), nullptr);
  EXPECT_EQ(icon.setImage(second), first);  // the one before
  EXPECT_EQ(icon.image(), second);
  icon.setImage(nullptr);
  DeleteBitmap(first);
  DeleteBitmap(second);
}

// ---- dates

TEST_F(TypedControls, APickerTakesOnlyADateThatCanBeAndShowsItInItsFormat) {
  const DatePicker picker(dialog(), kPicker);
  EXPECT_TRUE(picker.setDate({2026, 3, 5}));
  EXPECT_FALSE(picker.setDate({2026, 2, 30}));
  EXPECT_FALSE(picker.setDate({1500, 1, 1}));
  EXPECT_EQ(picker.date(), (CalendarDate{2026, 3, 5}));
  picker.setFormat("yyyy'-'MM'-'dd");
  RecordingSurface surface({200, 40});
  PaintWindowTree(item(kPicker), surface);
  std::string shown;
  for (const DrawCall& call : surface.texts()) shown += call.text;
  EXPECT_EQ(shown, "2026-03-05");

  const MonthCalendar calendar(dialog(), kCalendar);
  EXPECT_TRUE(calendar.select({2026, 4, 20}));
  EXPECT_FALSE(calendar.select({2026, 13, 1}));
  CalendarDate selected;
  SendMessage(item(kCalendar), month_calendar::GetSelection, 0, reinterpret_cast<LParam>(&selected));
  EXPECT_EQ(selected, (CalendarDate{2026, 4, 20}));
}

// ---- status bars, toolbars, tabs, sheets, rich text

TEST_F(TypedControls, AStatusBarsPanesTakeTextsByNumberAndItFollowsItsParentsBottom) {
  const StatusBar bar(dialog(), kStatusBar);
  const int edges[] = {100, 200, -1};
  EXPECT_TRUE(bar.setParts(edges));
  EXPECT_EQ(SendMessage(item(kStatusBar), status_bar::GetParts), 3);
  EXPECT_FALSE(bar.setParts({}));
  EXPECT_FALSE(bar.setParts(std::vector<int>(status_bar::kMaxParts + 1, -1)));
  EXPECT_EQ(SendMessage(item(kStatusBar), status_bar::GetParts), 3);  // kept

  EXPECT_EQ(bar.text(0), "Ready");  // the window text
  EXPECT_TRUE(bar.setText(2, "Bureau Rbno: 10"));
  EXPECT_EQ(bar.text(2), "Bureau Rbno: 10");
  EXPECT_FALSE(bar.setText(3, "no such pane"));
  EXPECT_EQ(bar.text(3), "");
  EXPECT_EQ(bar.text(-1), "");
  EXPECT_TRUE(bar.setText(0, "Rated"));
  EXPECT_EQ(WindowText(item(kStatusBar)), "Rated");

  // Two lines of text: the bar grows upwards from its parent's bottom.
  const Rect oneLine = WindowRectInParent(item(kStatusBar));
  bar.setMinHeight(26);
  const Rect twoLines = WindowRectInParent(item(kStatusBar));
  EXPECT_EQ(twoLines.bottom, oneLine.bottom);
  EXPECT_EQ(twoLines.height(), oneLine.height() + 13);

  // The parent grows; the bar goes to its new bottom when told.
  const Rect before = WindowRectInParent(item(kStatusBar));
  const Rect outer = WindowRectInParent(dialog());
  MoveWindow(dialog(), Rect::FromSize(outer.left, outer.top, outer.width() + 40, outer.height() + 30));
  EXPECT_EQ(WindowRectInParent(item(kStatusBar)), before);
  bar.fitToParent();
  const Rect client = ClientRect(dialog());
  const Rect after = WindowRectInParent(item(kStatusBar));
  EXPECT_EQ(after.bottom, client.bottom);
  EXPECT_EQ(after.width(), client.width());
  EXPECT_EQ(after.height(), before.height());
}

TEST_F(TypedControls, AToolbarsButtonsAreNamedByCommandAndTheirStatesKept) {
  const Toolbar bar(dialog(), kToolbar);
  namespace tb = toolbar;
  const tb::Button buttons[] = {
      {0, 10, tb::state::Enabled, tb::button_style::Button},
      {0, 0, tb::state::Enabled, tb::button_style::Separator},
      {1, 11, tb::state::Enabled, tb::button_style::Check},
      {2, 12, 0, tb::button_style::Button},
      {3, 13, tb::state::Enabled | tb::state::Hidden, tb::button_style::Button},
  };
  EXPECT_FALSE(bar.addButtons({}));
  EXPECT_TRUE(bar.addButtons(buttons));
  EXPECT_EQ(bar.buttonCount(), 5);
  ASSERT_TRUE(bar.button(2).has_value());
  EXPECT_EQ(bar.button(2)->command, 11);
  EXPECT_EQ(bar.button(5), std::nullopt);
  EXPECT_EQ(bar.button(-1), std::nullopt);
  EXPECT_EQ(bar.commandToIndex(12), 3);
  EXPECT_EQ(bar.commandToIndex(99), -1);
  ASSERT_TRUE(bar.itemRect(0).has_value());
  EXPECT_LT(bar.itemRect(0)->right, bar.itemRect(2)->left);
  EXPECT_EQ(bar.itemRect(4), std::nullopt);  // hidden
  EXPECT_EQ(bar.itemRect(9), std::nullopt);

  EXPECT_FALSE(bar.isButtonEnabled(12));
  EXPECT_TRUE(bar.enableButton(12, true));
  EXPECT_TRUE(bar.isButtonEnabled(12));
  EXPECT_TRUE(bar.checkButton(11, true));
  EXPECT_TRUE(bar.isButtonChecked(11));
  EXPECT_TRUE(bar.pressButton(10, true));
  EXPECT_NE(SendMessage(item(kToolbar), tb::IsButtonPressed, 10), 0);
  EXPECT_TRUE(bar.hideButton(13, false));
  EXPECT_TRUE(bar.itemRect(4).has_value());
  for (const auto& change :
       {&Toolbar::enableButton, &Toolbar::checkButton, &Toolbar::pressButton, &Toolbar::hideButton})
    EXPECT_FALSE((bar.*change)(99, true));
  EXPECT_FALSE(bar.isButtonChecked(99));

  const ImageListHandle images = CreateImageList({16, 16}, 4, 4);
  const ImageListHandle others = CreateImageList({16, 16}, 4, 4);
  EXPECT_EQ(bar.setImageList(images), nullptr);
  EXPECT_EQ(bar.imageList(), images);
  EXPECT_EQ(bar.setImageList(others), images);
  EXPECT_EQ(bar.setDisabledImageList(images), nullptr);
  EXPECT_EQ(HandleFromParam<ImageListHandle>(SendMessage(item(kToolbar), tb::GetDisabledImageList)), images);
  bar.setImageList(nullptr);
  bar.setDisabledImageList(nullptr);
  DestroyImageList(images);
  DestroyImageList(others);

  EXPECT_EQ(bar.hotItem(), -1);
  EXPECT_EQ(bar.toolTips(), nullptr);  // made without ToolTips
  // The parent grows; the bar takes its width when told.
  const Rect outer = WindowRectInParent(dialog());
  MoveWindow(dialog(), Rect::FromSize(outer.left, outer.top, outer.width() + 50, outer.height()));
  bar.autoSize();
  EXPECT_EQ(WindowRectInParent(item(kToolbar)).width(), ClientRect(dialog()).width());
}

TEST_F(TypedControls, TabsAreInsertedReadAndSelectedByIndex) {
  const TabControl tabs(dialog(), kTabs);
  EXPECT_EQ(tabs.itemCount(), 0);
  EXPECT_EQ(tabs.item(0), std::nullopt);
  EXPECT_EQ(tabs.select(0), -1);
  EXPECT_EQ(tabs.insertItem(0, {"Rates", 7}), 0);
  EXPECT_EQ(tabs.insertItem(9, {"Notes", 8}), 1);  // past the end: after the last
  EXPECT_EQ(tabs.insertItem(-1, {"None", 0}), -1);
  EXPECT_EQ(tabs.itemCount(), 2);
  ASSERT_TRUE(tabs.item(1).has_value());
  EXPECT_EQ(tabs.item(1)->text, "Notes");
  EXPECT_EQ(tabs.item(0)->data, 7);
  ASSERT_TRUE(tabs.itemRect(1).has_value());
  EXPECT_GE(tabs.itemRect(1)->left, tabs.itemRect(0)->right);
  EXPECT_EQ(tabs.itemRect(2), std::nullopt);
  dialog_.clear();
  EXPECT_EQ(tabs.select(1), 0);  // the one before
  EXPECT_EQ(tabs.select(5), -1);
  EXPECT_EQ(SendMessage(item(kTabs), tab_control::GetCurrentSelection), 1);
  EXPECT_TRUE(dialog_.notices.empty());
}

TEST_F(TypedControls, ASheetsPagesAreMadeWhenFirstCurrent) {
  const PropertySheet sheet(makeSheet());
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet.currentPage(), 0);
  EXPECT_NE(sheet.pageWindow(0), nullptr);
  EXPECT_EQ(sheet.pageWindow(1), nullptr);  // not made yet
  EXPECT_EQ(sheet.pageWindow(2), nullptr);
  EXPECT_TRUE(sheet.setCurrentPage(1));
  EXPECT_EQ(sheet.currentPage(), 1);
  EXPECT_TRUE(IsWindowVisible(sheet.pageWindow(1)));
  EXPECT_FALSE(sheet.setCurrentPage(2));
  EXPECT_EQ(sheet.currentPage(), 1);
  const TabControl tabs = sheet.tabControl();
  ASSERT_TRUE(tabs);
  EXPECT_EQ(WindowId(tabs.window()), property_sheet::kTabControlId);
  EXPECT_EQ(tabs.itemCount(), 2);
  EXPECT_EQ(tabs.item(1)->text, "Two");
}

TEST_F(TypedControls, RichTextIsStreamedInAndDrawnOnTheColourGiven) {
  const RichText view(dialog(), kRichText);
  const std::string text = "Grant.\r\nYou may use the program.";
  std::size_t at = 0;
  rich_text::Stream stream{[&](std::span<char> buffer) {
                             const std::size_t count = std::min(buffer.size(), text.size() - at);
                             std::copy_n(text.data() + at, count, buffer.data());
                             at += count;
                             return static_cast<std::ptrdiff_t>(count);
                           },
                           false};
  EXPECT_EQ(view.streamIn(stream, rich_text::FormatText), text.size());
  EXPECT_FALSE(stream.failed);
  EXPECT_EQ(WindowText(item(kRichText)), text);
  EXPECT_EQ(view.setBackgroundColor(Rgb(255, 0, 0)), GetSystemColor(SystemColor::Window));
  EXPECT_EQ(view.setBackgroundColor(GetSystemColor(SystemColor::ButtonFace)), Rgb(255, 0, 0));
}

// ---- what every window takes

TEST_F(TypedControls, EveryWindowTakesAFontAndATopLevelWindowItsIcons) {
  const FontHandle font = CreateFont({"Courier New", FontHeightForPoints(8), 400, false, false, 0x31, 0});
  SetWindowFont(item(kList), font, false);
  EXPECT_EQ(WindowFont(item(kList)), font);
  SetWindowFont(item(kList), nullptr, false);
  EXPECT_EQ(WindowFont(item(kList)), nullptr);
  DeleteFont(font);

  Image tile;
  tile.width = tile.height = 16;
  tile.pixels.assign(256, 0xFF00FF00);
  const BitmapHandle icon = CreateBitmap(tile);
  SetWindowIcon(dialog(), icon_size::Big, icon);
  EXPECT_EQ(HandleFromParam<BitmapHandle>(SendMessage(dialog(), msg::GetIcon, icon_size::Big)), icon);
  EXPECT_EQ(SendMessage(dialog(), msg::GetIcon, icon_size::Small), 0);
  SetWindowIcon(dialog(), icon_size::Big, nullptr);
  DeleteBitmap(icon);
}

}  // namespace
}  // namespace platform::ui
