// Replacing a file, or making one as a copy, so that a kill or a power cut at any moment leaves the old
// file whole or the new one whole under the name, never a part of either: the new bytes go into a
// temporary beside the file (same folder, so the swap is one rename on one file system), the temporary is
// flushed to the disk, renamed over the file, and the folder is flushed so that the rename itself lasts.
// Every write of the suite that makes or replaces a file a user or another program reads goes through
// these (vb::WriteFileBytes and vb::WriteTextFile among them); a file that grows by appends is flushed
// before anything names it (Append_File_Flushed, BinaryFile::Flush). tools/check_file_writes.cmake fails
// the build's tests on product code that opens a final name for writing any other way.
#pragma once
#include <filesystem>
#include <functional>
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

// Called with the temporary, whole and not yet in the file's place: a check that throws leaves the old
// file as it was (and the temporary removed).
using Before_Swap = std::function<void(const std::filesystem::path& temporary)>;

// Writes the bytes whole under the temporary beside the file, then swaps it into the file's place. A file
// that stood there keeps its permissions; a symbolic link keeps pointing at its file, which is replaced.
// Every failure (a full disk, a folder that cannot be written) is a FileError naming the file, with the
// system's reason (FileError::Code), and leaves the old file whole.
void Write_File_Whole(const std::filesystem::path& file, std::string_view bytes, const Before_Swap& check = {});
// Makes `target` a copy of `source` the same way: copied beside the target, flushed, swapped in.
void Copy_File_Whole(const std::filesystem::path& source, const std::filesystem::path& target,
                     const Before_Swap& check = {});
// The first half of Copy_File_Whole, for a set of files that take their names together: the copy is made
// whole and flushed under Temporary_Beside(target), and its path returned; the caller puts it in place
// with Swap_Into_Place. A FileError as Copy_File_Whole's, with no temporary left.
std::filesystem::path Copy_Beside(const std::filesystem::path& source, const std::filesystem::path& target);
// Writes a scratch file of this run in place, without a flush: a file the run reads back only after it
// was written whole, and nothing reads after a kill or a power cut (a drawing's blocks kept in a Temp
// folder while the drawing is read, looked up by names held in memory). A flush and a swap would make
// it outlast a power cut, which nothing needs, at the disk's pace. A failure removes what was written and
// is a FileError naming the file.
void Write_Scratch_File(const std::filesystem::path& file, std::string_view bytes);
// Appends the bytes to the end of the file (made when missing) and flushes them to the disk before it
// returns: a log or a file that only ever grows, never a file another program reads whole. An append that
// fails leaves the file as it was: cut back to its old end, or not there when this call made it.
void Append_File_Flushed(const std::filesystem::path& file, std::string_view bytes);

}  // namespace vb
