#pragma once
// Failures of the operating system in the scenario file code, turned into
// the error codes of the program's error handler.
#include <string>

#include "shell/runtime_error.hpp"

namespace kestra {
struct Game;
}

namespace kestra::storage {

// The error code for an error number (errno) met in the stage, with files in
// the given directory (empty: the current directory).
int errorCodeFor(int osError, shell::FileStage stage, const std::string& directory);

// Hands the failure to the error handler, which continues elsewhere. Never returns.
[[noreturn]] void continueAfterFileFailure(Game& game, int osError, shell::FileStage stage);

// True when the failure only marks the slot as holding no file, and the
// caller goes on; any other failure continues elsewhere, as above.
bool marksSlotOrContinuesElsewhere(Game& game, int osError, shell::FileStage stage);

}  // namespace kestra::storage
