// DataInf.txt in the home folder: which data folders (Data.mdb, 展開Data.mdb) are current between runs.
// One 400-byte record of two 200-byte CP932 fields, blank-padded, nothing else.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace mrx6 {

// Mode 0 reads the record and sets Data_Folder, Data_DBName, Tenkai_Folder and Tenkai_DBName (with the
// default folders for blank fields, and for folders that do not exist after one message box); mode 1
// writes DataInf_Rec over the first 400 bytes of the file. Other modes do nothing. A folder that CP932
// or the 200-byte field cannot hold is an error before the file is touched.
void Load_DBTxt(int16_t& mode);

// The text before the first NUL, or the whole text.
std::string fNullCut(std::string_view text);

}  // namespace mrx6
