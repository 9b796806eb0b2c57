// Every dialog template of the program and its menu, in each language of
// the sample set's language file, at 96 and 144 dpi, measured as pango
// draws them: each template made into its dialog with the application font
// and relabelled as the program relabels it, and then no label, button,
// check box, radio button, group caption or static text is cut by its
// control (a word-broken label's lines all inside it), no control reaches
// past the dialog's edge, the caption has room in its title bar, and each
// of the menu's pop-ups shows its items whole. The texts are whatever the
// language file holds, so that a new or longer text is held to the same
// rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "dialogs/qiv_dialog.h"
#include "language/dialog_language.h"
#include "language/language_table.h"
#include "platform/ui/cairo/cut_texts.h"
#include "platform/ui/cairo/rendering.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/focus.h"
#include "platform/ui/font.h"
#include "platform/ui/input.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/style_painter.h"
#include "platform/ui/styles.h"
#include "platform/ui/window.h"
#include "shell/screen_fonts.h"

namespace qiv {
namespace {

using namespace platform::ui;

const LanguageTable& SampleTexts() {
  static const std::optional<LanguageTable> table = LanguageTable::LoadLanguageFile(QIV_DATA_DIR "/");
  return *table;
}

struct Setting {
  int dpi;
  Language language;
};

std::string Name(const ::testing::TestParamInfo<Setting>& info) {
  return std::to_string(info.param.dpi) + (info.param.language == Language::English ? "English" : "Spanish");
}

class DialogLayout : public ::testing::TestWithParam<Setting> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LanguageTable::LoadLanguageFile(QIV_DATA_DIR "/")) << "no sample language file";
    backend_.setScreenDpi(GetParam().dpi);
    font_ = CreateFont(ApplicationFontSpec());
  }
  void TearDown() override {
    for (WindowHandle window : opened_)
      if (IsWindow(window)) DestroyWindow(window);
    DeleteFont(font_);
  }

  // The template's dialog as the program shows it: its children in the
  // application font, relabelled (a page of a property sheet inside a
  // window of its own).
  WindowHandle open(int id) {
    const DialogTemplate& dialogTemplate = *FindDialogTemplate(id);
    WindowHandle owner = nullptr;
    if (dialogTemplate.style & style::Child) {
      DialogTemplate host;
      host.style = style::Popup | style::Visible;
      host.rect = Rect::FromSize(0, 0, 600, 400);
      owner = CreateDialogWindow(host, nullptr);
      opened_.push_back(owner);
    }
    const WindowHandle dialog = CreateDialogWindow(dialogTemplate, owner);
    if (dialog == nullptr) return nullptr;
    opened_.push_back(dialog);
    ShowWindow(dialog, ShowCommand::Show);
    SetDialogFont(dialog, font_);
    ApplyDialogLanguage(id, dialog, GetParam().language, SampleTexts(), dialog);
    return dialog;
  }

  std::string where() const {
    return std::string(" in ") + (GetParam().language == Language::English ? "English" : "Spanish") + " at " +
           std::to_string(GetParam().dpi) + " dpi";
  }

  cairo::ScopedRenderingBackend backend_;
  FontHandle font_ = nullptr;
  std::vector<WindowHandle> opened_;
};

TEST_P(DialogLayout, EveryTemplateShowsItsTextsWholeInsideTheDialog) {
  const std::vector<int> ids = DialogTemplateIds();
  ASSERT_GT(ids.size(), 25u);
  for (int id : ids) {
    SCOPED_TRACE("dialog " + std::to_string(id) + where());
    const WindowHandle dialog = open(id);
    ASSERT_NE(dialog, nullptr);
    for (const cairo::CutText& cut : cairo::FindCutTexts(dialog)) ADD_FAILURE() << cairo::Describe(cut);
    const Rect client = ClientRect(dialog);
    for (WindowHandle child : ChildWindows(dialog)) {
      const Rect place = WindowRectInParent(child);
      EXPECT_EQ(place.intersectedWith(client), place)
          << WindowId(child) << " '" << WindowText(child) << "' reaches past the dialog's edge";
    }
    EXPECT_LE(StylePainter::CaptionWidth(WindowText(dialog)), ClientRect(dialog).width())
        << "the caption '" << WindowText(dialog) << "' has no room";
  }
}

TEST_P(DialogLayout, EveryPopUpOfTheMenuShowsItsItemsWhole) {
  // The templates that name a menu bar: the rating screen's.
  int checked = 0;
  for (int id : DialogTemplateIds()) {
    if (!FindDialogTemplate(id)->menu) continue;
    SCOPED_TRACE("the menu of dialog " + std::to_string(id) + where());
    const WindowHandle dialog = open(id);
    ASSERT_NE(dialog, nullptr);
    SetActiveWindow(dialog);
    const MenuHandle bar = GetMenu(dialog);
    ASSERT_NE(bar, nullptr);
    EXPECT_LE(MenuBarItemRect(dialog, MenuItemCount(bar) - 1).right, WindowRect(dialog).right);
    for (int position = 0; position < MenuItemCount(bar); ++position) {
      SCOPED_TRACE(MenuItemText(bar, position, MenuLookup::ByPosition));
      bool seen = false;
      backend_.whenIdle([&] {
        const WindowHandle popup = CurrentMenuTracking().popupWindow;
        seen = popup != nullptr;
        if (seen)
          for (const cairo::CutText& cut : cairo::FindCutTexts(popup)) ADD_FAILURE() << cairo::Describe(cut);
        InjectKeyPress(key::Escape);
        InjectKeyPress(key::Escape);
      });
      const Rect title = MenuBarItemRect(dialog, position);
      const Point middle{(title.left + title.right) / 2, (title.top + title.bottom) / 2};
      InjectMouseButton(MouseButton::Left, true, middle);
      InjectMouseButton(MouseButton::Left, false, middle);
      DispatchPendingMessages();
      EXPECT_TRUE(seen);
      ++checked;
    }
  }
  EXPECT_GE(checked, 4);
}

INSTANTIATE_TEST_SUITE_P(Densities, DialogLayout,
                         ::testing::Values(Setting{96, Language::English}, Setting{96, Language::Spanish},
                                           Setting{144, Language::English}, Setting{144, Language::Spanish}),
                         Name);

}  // namespace
}  // namespace qiv
