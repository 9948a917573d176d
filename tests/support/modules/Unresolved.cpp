// Exports the example's command, which calls a function that no library defines.

extern "C" void EkadNowhere();

extern "C" [[gnu::visibility("default")]] void CountEntities() { EkadNowhere(); }
