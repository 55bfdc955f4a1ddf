// Replacing a file, or making one as a copy, so that a kill or a power cut at any moment leaves the old
// file whole or the new one whole under the name, never a part of either: the new bytes go into a
// temporary beside the file (same folder, so the swap is one rename on one file system), the temporary is
// flushed to the disk, renamed over the file, and the folder is flushed so that the rename itself lasts.
// Every write of the suite that replaces a stored file or makes a copy goes through these.
#pragma once
#include <filesystem>
#include <string_view>

namespace vb {

// Flushes the file's bytes to the disk (fsync); a FileError naming it when that fails.
void Sync_File(const std::filesystem::path& file);
// Flushes a folder's entries (the names made, renamed or removed in it) to the disk. A file system that
// cannot flush a folder is passed over: the names stand as soon as the kernel has them.
void Sync_Folder(const std::filesystem::path& folder);
// Flushes every file of a folder and its sub-folders, then the folders themselves: a folder built whole
// before it is renamed into its place.
void Sync_Tree(const std::filesystem::path& folder);

// The temporary a file is built in before it takes the file's place: "<name>.new" beside it.
std::filesystem::path Temporary_Beside(const std::filesystem::path& file);
// Puts `temporary`, written whole beside `file`, in the file's place: flushed, renamed over the file, the
// folder flushed. On failure the temporary is removed and a FileError names the file; the old file
// stays as it was.
void Swap_Into_Place(const std::filesystem::path& temporary, const std::filesystem::path& file);
// Writes the bytes whole under the temporary beside the file, then swaps it into the file's place.
void Write_File_Whole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace vb
