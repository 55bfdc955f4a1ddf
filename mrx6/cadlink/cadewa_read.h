// The CADEWA link file (PL2: a header and a value line per member; PL3: two opening lines more) read into
// CAD-link member records. This is the reader's core: bytes and the choice of format in, members and the
// texts of the error list out, with no file, database or window, so that any bytes at all can be fed to
// it. A file the reader cannot make sense of ends the members early with a message; it never throws.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/cadlink/link_table.h"

namespace mrx6 {

// One member as LinkBuzai_AddRow writes it.
struct CADEWA_Member {
  int32_t cadewa_code = 0;
  CADLink_Data_Rec data;
  CADLink_Size_Rec size;
  std::array<double, 5> fure_fg{}, fure_size{}, agari_fg{}, agari_size{};
  std::array<LinkOpening, 15> openings{};  // 1-14
};

struct CADEWA_Result {
  std::vector<CADEWA_Member> members;
  std::vector<std::string> errors;  // the texts of the error list, in file order
  std::string stop_message;         // the data-error message when reading stopped early, else empty
  int32_t lines_read = 0;
};

inline constexpr const char* CADEWA_Data_Error =
    "リンクデーターに異常があります。正確に取り込めない可能性があります。";
inline constexpr const char* CADEWA_Data_Error_Title = "CADlink データーエラー";

// Whether a file of this extension is read with its opening lines: "pl3" in any case.
bool CADEWA_Is_PL3(std::string_view extension);

// The file's members. `pl3` chooses the four-line members.
CADEWA_Result CADEWA_Read(std::string_view bytes, bool pl3);

// ---- The tables and steps of a member's conversion, open to their tests.
// The bytes `length` from byte `first` (from 1) of a CP932 line, as text; a cut through a double-byte
// character or bytes that are no CP932 give the empty text.
std::string MidByte(std::string_view line, int32_t first, int32_t length);
// The member code of a CADEWA code, 0 for a code that has none.
int32_t CADEWA_CodeConv(int32_t cadewa_code);
// The code tables of the header fields.
int16_t CADEWA_EndCode(int32_t file_code);
double CADEWA_Thickness(int32_t file_code);
double CADEWA_Material(int32_t file_code);
double CADEWA_Seam(int32_t file_code);
// The dimensions, offsets, rises, end order and openings of a member whose header fields are set
// (`offset_kind` is byte 138 of its header), from the 26 values of its value line (element 0 unused).
void CADEWA_SetSizes(CADEWA_Member& m, const std::array<double, 41>& values, int32_t offset_kind);
// The error-list text of a member that cannot be transferred, empty when it can (`end1_file_code` is the
// end 1 connection code as the file gave it).
std::string CADEWA_Check(const CADEWA_Member& m, int32_t end1_file_code);

}  // namespace mrx6
