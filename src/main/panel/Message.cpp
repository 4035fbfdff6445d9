/*
 * Keeps a box that starts hidden, appears with whatever text it is given, and on a tap of its
 * close button hides again and empties that text.
 */
#include "main/panel/Message.h"

namespace orvane::panel {

Message::Message() : Clip("main/panel/Message") {
    setVisible(false);
}

void Message::onAdded() {
    listen(btnClose, &platform::Button::tapped, [this] { close(); });
}

void Message::setLanguage(const manage::HashData& hash) {
    lbTitle.setText(hash.lookupString("errMsg"));
    lbClose.setText(hash.lookupString("lbClose"));
}

void Message::viewMessage(const QString& text) {
    tfMsg.setText(text);
    setVisible(true);
}

void Message::close() {
    setVisible(false);
    tfMsg.setText({});
}

} // namespace orvane::panel
