// A program's error log in the home folder: what a user is told in the words of the program's messages,
// the technical text behind it (the statement SQLite refused, the system's reason) for whoever looks into
// the fault. One line an error, after the local time, appended.
#pragma once
#include <filesystem>
#include <string_view>

namespace vb {

// The log of the program named `program`: <home>/<program>_Log.txt.
std::filesystem::path Error_Log_Path(std::string_view program);

// Appends `text` (line breaks in it written as blanks) to the program's log. A log that cannot be written
// is left so: the error it was to record has been told to the user already.
void Error_Log_Write(std::string_view program, std::string_view text);

}  // namespace vb
