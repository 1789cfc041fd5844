#pragma once

#include "model/messenger.h"
#include "platform/program_folder.h"

namespace radio {

/// Starts the updater, a separate program in the folder "Update", and does not wait for it.
void startFirmwareUpdater(const ProgramFolder& folder, Messenger& messenger);

} // namespace radio
