// What a list box and a combo box share (typed/list_box.h,
// typed/combo_box.h): items of text in order, each with a value, and at
// most one of them selected. Items are named by their index from 0; an
// index outside the list names none.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/typed/typed_control.h"

namespace platform::ui {

class ItemList : public TypedControl {
 public:
  int count() const;
  // Adds the item at the end (in its place with the Sort style); its
  // index, or -1.
  int addString(std::string_view text) const;
  // Inserts the item before the one at the index (-1: at the end); its
  // index, or -1 for an index past the end.
  int insertString(int index, std::string_view text) const;
  // Deletes the item; the count left, or -1 for no such item.
  int deleteString(int index) const;
  void resetContent() const;

  // The selected item, or -1. Selecting by call notifies the parent of
  // nothing; an index outside the list clears the selection.
  int selection() const;
  bool select(int index) const;
  void clearSelection() const { select(-1); }

  // The item's text, empty for no such item.
  std::string itemText(int index) const;
  // The item's value, -1 for no such item.
  LParam itemData(int index) const;
  bool setItemData(int index, LParam data) const;

  // The first item after startAfter (-1: from the first), wrapping round,
  // whose text starts with the prefix, or is the text, in any case; -1
  // for none.
  int findString(std::string_view prefix, int startAfter = -1) const;
  int findStringExact(std::string_view text, int startAfter = -1) const;
  // As findString, and selects the item found (the selection stays when
  // none is).
  int selectString(std::string_view prefix, int startAfter = -1) const;

  // The messages a class built on this sends for what both do.
  struct Messages {
    MessageId addString, insertString, deleteString, resetContent, getCount;
    MessageId getSelection, setSelection, getText, getTextLength, getItemData, setItemData;
    MessageId findString, findStringExact, selectString;
  };

 protected:
  ItemList(WindowHandle window, std::string_view className, const Messages& messages)
      : TypedControl(window, className), messages_(&messages) {}

 private:
  int sendIndexedText(MessageId message, int index, std::string_view text) const;

  const Messages* messages_;
};

}  // namespace platform::ui
