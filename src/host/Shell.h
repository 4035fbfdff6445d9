#pragma once

#include "core/StorageManager.h"
#include "host/Settings.h"

namespace orvane::host {

/// Does what a login screen would: gives the shell its deployment values, its language and the account,
/// and keeps in `storage` what is to outlast the run. Returns the settings with what they left open filled
/// in: the casino's language letter and the remembered account.
Settings setUpShell(Settings settings, core::StorageManager& storage);

} // namespace orvane::host
