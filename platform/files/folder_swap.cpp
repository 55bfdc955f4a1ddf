/*
 * One renameat2 call swaps both names; any error becomes a plain false.
 */
#include "platform/files/folder_swap.h"

#include <fcntl.h>
#include <stdio.h>

namespace vb {

bool Exchange_Folders(const std::filesystem::path& a, const std::filesystem::path& b) {
  return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

}  // namespace vb
