#pragma once
// Failures of the operating system in the scenario file code, turned into
// the error codes of the program's error handler.
#include <string>

namespace kestra {
struct Game;
}

namespace kestra::storage {

// The error code for an error number (errno) met while the file code does
// what fileStage says (0 reading the chosen file, 1 probing the load slots,
// 2 saving), with files in the given directory.
int errorCodeFor(int osError, int fileStage, const std::string& directory);

// Hands the failure to the error handler, which continues elsewhere; it
// returns only for a missing file while a picker probes its slots.
void reportFileFailure(Game& game, int osError);

}  // namespace kestra::storage
