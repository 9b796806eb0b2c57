#include "platform/ui/typed/combo_box.h"

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialog.h"

namespace platform::ui {

namespace {

constexpr ItemList::Messages kComboBoxMessages{
    .addString = combo_box::AddString,
    .insertString = combo_box::InsertString,
    .deleteString = combo_box::DeleteString,
    .resetContent = combo_box::ResetContent,
    .getCount = combo_box::GetCount,
    .getSelection = combo_box::GetCurrentSelection,
    .setSelection = combo_box::SetCurrentSelection,
    .getText = combo_box::GetItemText,
    .getTextLength = combo_box::GetItemTextLength,
    .getItemData = combo_box::GetItemData,
    .setItemData = combo_box::SetItemData,
    .findString = combo_box::FindString,
    .findStringExact = combo_box::FindStringExact,
    .selectString = combo_box::SelectString,
};

}  // namespace

ComboBox::ComboBox(WindowHandle window) : ItemList(window, combo_box::kClassName, kComboBoxMessages) {}

ComboBox::ComboBox(WindowHandle dialog, int id) : ComboBox(DialogItem(dialog, id)) {}

void ComboBox::reserve(int items) const { ask(combo_box::InitStorage, static_cast<WParam>(items > 0 ? items : 0)); }

}  // namespace platform::ui
