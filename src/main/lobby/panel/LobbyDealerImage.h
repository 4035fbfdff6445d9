#pragma once

#include "libs/core/ext/LoadIMG.h"
#include "platform/display/Clip.h"

namespace orvane::lobby {

/// The photo of a table's dealer, in its frame.
class LobbyDealerImage : public platform::Clip {
public:
    LobbyDealerImage();

    /// Takes the photo away at once, and shows the one at `address` if it loads.
    void viewDealerImage(const QString& address);
    void disposeDealerImage();

private:
    class Photo;

    void onRemoved() override { loader.reset(); }
    void onLoaded(const libs::EventLoad& event);

    Photo* container = nullptr;
    std::unique_ptr<libs::LoadIMG> loader;
};

} // namespace orvane::lobby
