// The item reader: one square-duct item of 3DData.mdb, by its 入力ＩＤ, turned into the size file
// DuctSunpo.txt, the only way item data reaches the part builders. The file holds every column of the
// item's joined setting, size, top/bottom, development-setting and connection-end rows under "[サイズ]",
// and every opening row under "[開口]".
//
// The reader works on the program's one connection to 3DData.mdb (ItemDatabase). Each query is a plain
// record set opened, read and closed in turn; the id is a bound parameter.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/value.h"

namespace glimmark {

// A field as the size file writes it: whole numbers in decimal, floating numbers in their shortest text
// with "." (500 for 500.0), texts as stored, Null empty. A Yes/No column holds -1 or 0 and is written so.
std::string Size_File_Value(const db::Value& v);

class T_DuctDataClass {
 public:
  // The lines of the size file last built (section heads included).
  std::vector<std::string> Lines;

  // Replaces the connection by one to `file`; false on success, true when it cannot be opened (then no
  // connection is kept).
  bool OpenDB(const std::filesystem::path& file, const std::string& password);
  void ClearLines() { Lines.clear(); }
  // Builds the lines of the item and writes them to AppFolder / DuctSunpo.txt (CP932, CR LF). Without an
  // open connection nothing is read or written: the log says "NG" and the lines stay empty.
  //
  // An item that cannot be shown leaves the size file with no size lines, so nothing is built from it,
  // and Refusal says why in the user's language, naming the file, the table or column and what is
  // wrong: a table or column the reader takes that 3DData.mdb lacks, a database that will not read, no
  // item of the id, or a number of the item that is text, not finite or beyond 100 km.
  void LoadSizes(int32_t id);
  std::string Refusal;
};

}  // namespace glimmark
