// The lines of a CAD link file as its readers take them: CR LF, LF or CR end a line; a last line without
// an ending still counts.
#pragma once
#include <string_view>
#include <vector>

namespace mrx6 {

std::vector<std::string_view> Link_File_Lines(std::string_view bytes);

}  // namespace mrx6
