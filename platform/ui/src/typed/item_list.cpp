#include "platform/ui/typed/item_list.h"

#include <string>

namespace platform::ui {

int ItemList::sendIndexedText(MessageId message, int index, std::string_view text) const {
  return static_cast<int>(sendText(message, IndexParam(index), text, -1));
}

int ItemList::count() const { return static_cast<int>(send(messages_->getCount, 0, 0, 0)); }

int ItemList::addString(std::string_view text) const { return sendIndexedText(messages_->addString, 0, text); }

int ItemList::insertString(int index, std::string_view text) const {
  return sendIndexedText(messages_->insertString, index, text);
}

int ItemList::deleteString(int index) const {
  return static_cast<int>(send(messages_->deleteString, IndexParam(index), 0, -1));
}

void ItemList::resetContent() const { ask(messages_->resetContent); }

int ItemList::selection() const { return static_cast<int>(send(messages_->getSelection, 0, 0, -1)); }

bool ItemList::select(int index) const { return send(messages_->setSelection, IndexParam(index), 0, -1) >= 0; }

std::string ItemList::itemText(int index) const {
  return askText(messages_->getTextLength, messages_->getText, IndexParam(index));
}

LParam ItemList::itemData(int index) const { return send(messages_->getItemData, IndexParam(index), 0, -1); }

bool ItemList::setItemData(int index, LParam data) const {
  return send(messages_->setItemData, IndexParam(index), data, -1) >= 0;
}

int ItemList::findString(std::string_view prefix, int startAfter) const {
  return sendIndexedText(messages_->findString, startAfter, prefix);
}

int ItemList::findStringExact(std::string_view text, int startAfter) const {
  return sendIndexedText(messages_->findStringExact, startAfter, text);
}

int ItemList::selectString(std::string_view prefix, int startAfter) const {
  return sendIndexedText(messages_->selectString, startAfter, prefix);
}

}  // namespace platform::ui
