// Putting a whole folder in the place of another: the new one is built beside the old (same parent, so
// that one rename moves it) and the two change places in one step.
#pragma once
#include <filesystem>

namespace vb {

// Exchanges two folders (or files) in one step: at every moment each name holds one of the two whole.
// False where the file system cannot (a FAT stick, some network shares); both are then as they were.
bool Exchange_Folders(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace vb
