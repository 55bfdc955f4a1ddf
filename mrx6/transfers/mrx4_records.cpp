/*
 * Builds fixed 256-byte item records and their list entries by placing each field at its byte
 * offset. A writer takes the head from the current recordset row, adds the body and calls
 * Inp_Rec_Put, which writes at the shared number Inp_RecNo and moves it on. The list entry
 * functions use the same number, so they must run before the put, or they would fill the next
 * entry. Values that do not fit stop the run with an exception instead of being cut, except texts,
 * which are fitted to their width.
 */
#include "mrx6/transfers/mrx4_records.h"

#include <bit>
#include <chrono>
#include <cstring>
#include <optional>

#include "mrx6/transfers/transfer_state.h"
#include "platform/files/binary_file.h"
#include "platform/files/record_bytes.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6::mrx4 {

std::array<ListEnt_Rec, MRX4_Max_Rec + 1> ListEnt_Ary;

namespace {

std::tm Local_Now() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Empty while no item file is open; Inp_Rec_Put tests this before writing.
std::optional<vb::RecordFile> Inp_File;

void Put_Bytes(std::array<char, MRX4_Rec_Len>& bytes, int offset, std::string_view image) {
  // The sign is tested first because the sum with size() is unsigned. Two bytes at offset 254 just
  // fit; at 255 they would end at 257 and are refused.
  if (offset < 0 || offset + image.size() > bytes.size())
    throw helmcam::Error("field at " + std::to_string(offset) + " runs past the record");
  std::memcpy(bytes.data() + offset, image.data(), image.size());
}

void Put_Text(std::array<char, MRX4_Rec_Len>& bytes, int offset, int width, std::string_view utf8, char pad = ' ') {
  Put_Bytes(bytes, offset, vb::RecordWriter().Text(utf8, width, pad).Image());
}

// A text column of the current row; Null is the empty text.
std::string Column_Text(db::Recordset& rs, const char* column) {
  const db::Field f = rs[column];
  return f.IsNull() ? std::string() : f.AsString();
}

// The whole-number text of an item number part held as a number (単品番号2, 単品No2).
std::string Number_Text(db::Recordset& rs, const char* column) {
  const db::Field f = rs[column];
  if (f.IsNull()) return {};
  // A column holding text is taken as it stands; a number goes through CStr, so 12 becomes "12".
  return f.Get().type() == db::Value::Type::Text ? f.AsString() : vb::CStr(f.AsDouble());
}

void Fill_Entry(db::Recordset& rs, const char* nbr1, const char* nbr2) {
  // at() throws for a record number outside the table.
  ListEnt_Rec& e = ListEnt_Ary.at(static_cast<std::size_t>(Inp_RecNo));
  Put_Text(e.Bytes, 0, 48, Column_Text(rs, "現場名"));
  Put_Text(e.Bytes, 48, 3, Column_Text(rs, nbr1));
  Put_Text(e.Bytes, 51, 4, Number_Text(rs, nbr2));
  const std::tm t = ListEnt_Clock();
  char stamp[32];
  // tm_year counts from 1900 and tm_mon from 0. The result is exactly the 16 bytes of the field at
  // 73; bytes 55 to 72 before it are left for ListEnt_Label.
  std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d/%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min);
  Put_Text(e.Bytes, 73, 16, stamp);
  const db::Field quantity = rs["数量"];
  if (quantity.IsNull()) throw Transfer_Stop("数量がありません");
  ListEnt_Quantity(quantity.AsDouble());
}

void Head(Inp_Rec& rec, bool opening, bool seam_m, int32_t thickness_id, bool with_thickness) {
  char number[8];
  // The remainder keeps the number at three digits, the width of its field.
  std::snprintf(number, sizeof number, "%03d", static_cast<int>(Inp_RecNo) % 1000);
  rec.Text(0, 3, number);
  rec.Text(3, 5, opening ? "####H" : "#####");
  // Bytes 8, 9 and 11 are passed over and stay zero until the record's writer sets them.
  rec.Bytes[10] = seam_m ? 'm' : 'b';
  rec.Bytes[12] = rec.Bytes[13] = rec.Bytes[14] = '0';
  if (with_thickness) rec.Bytes[15] = Thickness_Code(thickness_id);
}

int32_t Id_Of(db::Recordset& rs, const char* column) {
  const db::Field f = rs[column];
  // Null counts as id 0, which gives seam 'b' and a NUL thickness code.
  return f.IsNull() ? 0 : vb::CLng(f.AsDouble());
}

}  // namespace

std::function<std::tm()> ListEnt_Clock = Local_Now;

void Inp_Rec::Int16(int offset, int16_t value) { Put_Bytes(Bytes, offset, vb::RecordWriter().Int16(value).Image()); }

void Inp_Rec::Text(int offset, int width, std::string_view utf8, char pad) { Put_Text(Bytes, offset, width, utf8, pad); }

void Inp_Rec::Single(int offset, float value) {
  // Needs its own check, because Single_To_MBF writes straight to the bytes and bypasses
  // Put_Bytes. The last offset that fits is 252.
  if (offset < 0 || offset + 4 > MRX4_Rec_Len) throw helmcam::Error("field at " + std::to_string(offset) + " runs past the record");
  Single_To_MBF(value, Bytes.data() + offset);
}

char Thickness_Code(int32_t thickness_id) {
  if (thickness_id >= 1 && thickness_id <= 5) return static_cast<char>('1' + thickness_id);
  if (thickness_id == 7) return '7';
  return '\0';
}

void MRX変換_Head(Inp_Rec& rec, int16_t selector) {
  db::Recordset& rs = Tensou_Kaku_Rs;
  const bool with_thickness = selector >= 1 && selector <= 3;
  // The column name is formed only for selectors 1 to 3, so any other selector reads no thickness
  // column.
  const int32_t thickness = with_thickness ? Id_Of(rs, ("板厚ＩＤ" + std::to_string(selector)).c_str()) : 0;
  Head(rec, rs["開口ﾌﾗｸﾞ"].AsBool(false), Id_Of(rs, "ﾊｾﾞＩＤ") == 2, thickness, with_thickness);
}

void Inp_Head_Maru(Inp_Rec& rec) { Head(rec, false, false, Id_Of(Tensou_Maru_Rs, "鉄板寸度"), true); }

ListEnt_Rec::ListEnt_Rec() {
  Put_Text(Bytes, 0, 73, "");
  Put_Text(Bytes, 73, 16, "2000/01/01/00:00");
}

void ListEnt_Set() { Fill_Entry(Tensou_Kaku_Rs, "単品番号1", "単品番号2"); }
void ListEnt_Set_Maru() { Fill_Entry(Tensou_Maru_Rs, "単品No1", "単品No2"); }

void ListEnt_Label(std::string_view label) { Put_Text(ListEnt_Ary.at(static_cast<std::size_t>(Inp_RecNo)).Bytes, 55, 18, label); }

void ListEnt_Quantity(double quantity) {
  // The plain comparison comes first, so CInt gets only values near the byte range; its negated
  // form also refuses NaN. The rounded value is then tested again: 255.5 passes the first test but
  // rounds to 256 and is refused, while -0.5 rounds to 0 and is accepted.
  if (!(quantity >= -0.5 && quantity <= 255.5) || vb::CInt(quantity) < 0 || vb::CInt(quantity) > 255)
    throw Transfer_Stop("数量 " + vb::CStr(quantity) + " は 0～255 の範囲にありません");
  ListEnt_Ary.at(static_cast<std::size_t>(Inp_RecNo)).Bytes[89] = static_cast<char>(static_cast<uint8_t>(vb::CInt(quantity)));
}

void Inp_File_Open(const std::string& path) { Inp_File.emplace(path, MRX4_Rec_Len, vb::FileMode::ReadWrite); }
void Inp_File_Close() { Inp_File.reset(); }
bool Inp_File_IsOpen() { return Inp_File.has_value(); }

void Inp_Rec_Put(const Inp_Rec& rec) {
  if (!Inp_File) throw Transfer_Stop("Inpfile.ent が開いていません");
  if (Inp_RecNo < 1 || Inp_RecNo > MRX4_Max_Rec)
    throw Transfer_Stop("レコード番号 " + std::to_string(Inp_RecNo) + " は 1～151 の範囲にありません");
  Inp_File->Put(rec.Image(), Inp_RecNo);
  // Reached only when Put has returned, so a failed write leaves the number where it was.
  ++Inp_RecNo;
}

void MBF_Bytes(const std::array<uint8_t, 4>& ieee, char* destination) {
  const std::array<uint8_t, 4> mbf = vb::IeeeToMbf(std::bit_cast<float>(ieee));
  std::memcpy(destination, mbf.data(), mbf.size());
}

void Single_To_MBF(float value, char* destination) { MBF_Bytes(std::bit_cast<std::array<uint8_t, 4>>(value), destination); }

// Inp_RecNo is not touched here; a caller that needs a certain number must set it.
void Reset_MRX4_Records_State() {
  ListEnt_Ary.fill(ListEnt_Rec());
  ListEnt_Clock = Local_Now;
  Inp_File.reset();
}

}  // namespace mrx6::mrx4
