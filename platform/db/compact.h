// Compaction of a database file, done so that a failure can never cost the file: the database is
// copied compacted (VACUUM INTO) into "<name>.compacting" beside it, the copy is checked and synced,
// and only then renamed over the file in one step. On any failure the file is left exactly
// as it was, the partial copy is removed, and an Error says what failed; a NoSpace one when the folder
// has less free space than the file's size, or the copy found no room (a full disk or quota, a file
// size limit). A file nobody has committed to since a compaction made it is left as it is: compacting it
// again would make the same file.
//
// Every connection to the file must be closed first, this program's own included: close the
// Connection, compact, open again. A program that holds the file in a transaction makes the
// compaction fail ("in use"); one that merely keeps it open without a lock cannot be seen and would
// go on with the old file, so the suite compacts only where its other programs are not using it.
#pragma once
#include <filesystem>

namespace db {

void Compact(const std::filesystem::path& path);

}  // namespace db
