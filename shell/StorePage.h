#pragma once

namespace StorePage {

/// Opens the game's page in the store that the deployment names as "store.url". Without one it only says so in the log.
void open();
/// Whether the deployment names a store to open.
bool exists();

} // namespace StorePage
