// What Dbmend shows for an error with one of the databases it updates: Japanese words naming the file and
// the cause, the error's own text (with any statement in it) going to Dbmend's log.
#pragma once
#include <filesystem>
#include <string>

#include "platform/text/error.h"

namespace dbmend {

// For a database error its cause, naming the file (or its folder when that is gone), and where the file
// lacks a table or a column a statement names, or holds a text where a number is read, that table or
// column; for any other error its own text.
std::string Error_Words(const helmcam::Error& e, const std::filesystem::path& file);

}  // namespace dbmend
