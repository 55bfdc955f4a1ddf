// The piece list of the current block (Blk_Piece_List) as the shop takes it to the cutting floor: the
// file Blk_Pin_D.csv in the home folder, one line of 15 fields per piece, then the same in a new
// workbook (sheet "Sheet1", from B2) opened for the user in the spreadsheet program.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace mrx6 {

// The file's bytes: CP932, each piece a line ending in CR LF, no header; texts in double quotes, numbers
// as plain decimals with a point.
std::string Blk_Pin_Text();
// The fields of one line of such a file, read back as the sequential read does: a quoted text without its
// quotes, a number as its text.
std::vector<std::string> Blk_Pin_Fields(const std::string& line);

// <home>/Blk_Pin_D.csv and the workbook the list is shown in, <home>/Blk_Pin_D.xlsx.
std::filesystem::path Blk_Pin_Path();
std::filesystem::path Blk_Pin_Book_Path();

// Writes the file (under a temporary name beside it, then renamed over it, so a failed write leaves no
// partial list), fills a new workbook from it and opens the workbook. A file or workbook that cannot be
// written, or a spreadsheet program that cannot be started, is reported and leaves the form as it was.
void Blk_Pin_Output();

}  // namespace mrx6
