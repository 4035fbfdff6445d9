/*
 * Puts the background and logo into the home's art, fills in its texts once on construction, and
 * turns a tap on the start button into the `eStart` signal.
 */
#include "host/Home.h"

#include "core/Assets.h"
#include "core/StringManager.h"
#include "platform/display/Button.h"

namespace orvane::host {

using core::Assets;
using core::StringManager;
using platform::Button;
using platform::TextureSprite;

Home::Home() : ShellScreen("host/Home") {
    mount<TextureSprite>("background", Assets::t_login_background.value()).setProperty("opaque", true);
    mount<TextureSprite>("logo", Assets::t_logo.value());

    const QString& user = core::GameManager::USER;
    // Without a user the label is blank instead of showing a lone "account: ".
    setText("lbAccount", user.isEmpty() ? "" : StringManager::account + ": " + user);
    setText("lbStart", StringManager::liveCasino);
    connect(&part<Button>("btnStart"), &Button::tapped, this, &Home::eStart);
}

} // namespace orvane::host
