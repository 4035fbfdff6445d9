#pragma once

#include "main/manage/HashData.h"
#include "platform/display/Button.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace orvane::panel {

/// The alert box of a table screen. A new message replaces the one shown.
class Message : public platform::Clip {
    Q_OBJECT

public:
    Message();

    void setLanguage(const manage::HashData& hash);
    void viewMessage(const QString& text);

private:
    void onAdded() override;
    void close();

    platform::TextField& lbTitle = part<platform::TextField>("lbTitle");
    platform::TextField& tfMsg = part<platform::TextField>("tfMsg");
    platform::TextField& lbClose = part<platform::TextField>("lbClose");
    platform::Button& btnClose = part<platform::Button>("btnClose");
};

} // namespace orvane::panel
