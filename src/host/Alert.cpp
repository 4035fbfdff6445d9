/*
 * Fills the alert's art with a title, the given message and an OK button, whose tap makes the
 * alert discard itself.
 */
#include "host/Alert.h"

#include "core/StringManager.h"
#include "platform/display/Button.h"

namespace orvane::host {

using core::StringManager;
using platform::Button;

Alert::Alert(const QString& message) : ShellScreen("host/Alert") {
    setText("lbTitle", StringManager::notice);
    setText("tfMsg", message);
    setText("lbOk", StringManager::ok);
    connect(&part<Button>("btnOk"), &Button::tapped, this, [this] { discard(this); });
}

} // namespace orvane::host
