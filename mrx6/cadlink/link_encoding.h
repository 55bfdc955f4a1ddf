// A link file in an encoding its reader cannot take is refused as a whole, before the rows of the last
// import are touched: the message names the file and the encoding it needs, in the user's language.
#pragma once
#include <string>
#include <string_view>

namespace mrx6 {

// "「file」は<encoding>のファイルではありません。" or its English.
std::string Link_Encoding_Message(const std::string& file, std::string_view encoding);
// A file that held nothing the reader could take as a member: it names the file and the kind of file
// and encoding the reader takes, as the likely cause.
std::string Link_No_Member_Message(const std::string& file, std::string_view kind);
// A file in an encoding no link reader takes (UTF-16, UTF-32), named with the encoding it is in and the two
// it could be in.
std::string Link_Outside_Encoding_Message(const std::string& file, std::string_view found);
// Whether the bytes are UTF-16 text: a byte-order mark, or a NUL in every other one of the first bytes.
bool Link_Looks_UTF16(std::string_view bytes);

}  // namespace mrx6
