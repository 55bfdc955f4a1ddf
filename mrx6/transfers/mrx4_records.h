// What every record of the MRX4 item and list files has in common: the 256-byte record with its 16-byte
// head, the list entry of each record and the table of 151 entries a run fills, and the MBF singles of
// record bodies.
//
// A record writer builds its record in a fresh Inp_Rec:
//
//   Inp_Code = "71";
//   Inp_Rec rec;
//   MRX変換_Head(rec, 1);           // number, opening marker, seam letter, "0" flags, thickness code
//   rec.Text(8, 2, Inp_Code);        // its code in head bytes 8 and 9
//   ListEnt_Label("71短 管");
//   rec.Int16(16, ...);              // the body of its code
//   Inp_Rec_Put(rec);                // record Inp_RecNo of Inpfile.ent; Inp_RecNo + 1
#pragma once
#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace mrx6::mrx4 {

inline constexpr int MRX4_Rec_Len = 256;
// The highest record number: an item starts while the next number is at most 149 and writes at most 3.
inline constexpr int16_t MRX4_Max_Rec = 151;
inline constexpr int16_t MRX4_Last_Start = 149;

// A 256-byte record image, all zero when made; fields are written at their byte offsets.
struct Inp_Rec {
  std::array<char, MRX4_Rec_Len> Bytes{};
  void Int16(int offset, int16_t value);
  // CP932 text cut to `width` bytes without splitting a character, padded with `pad`.
  void Text(int offset, int width, std::string_view utf8, char pad = ' ');
  // The float as an MBF single (Single_To_MBF).
  void Single(int offset, float value);
  std::string_view Image() const { return {Bytes.data(), Bytes.size()}; }
};

// The head of a square item's record from the current row of Tensou_Kaku_Rs: the selector 1-3 takes the
// thickness code from 板厚ＩＤ1-3, any other leaves it unwritten. The code and the code's own letter are
// the writer's.
void MRX変換_Head(Inp_Rec& rec, int16_t selector);
// The same for a round item from Tensou_Maru_Rs: "#####", seam "b", thickness from 鉄板寸度.
void Inp_Head_Maru(Inp_Rec& rec);
// The thickness code character of a thickness id: 1 -> '2' ... 5 -> '6', 7 -> '7'; NUL for any other.
char Thickness_Code(int32_t thickness_id);

// A list entry: 現場名 (48), item numbers (3, 4), shape label (18), "yyyy/mm/dd/hh:mm", 数量 byte, reserve.
struct ListEnt_Rec {
  std::array<char, MRX4_Rec_Len> Bytes{};
  ListEnt_Rec();  // the initial contents: blanks, "2000/01/01/00:00", 数量 0, NUL reserve
  std::string_view Image() const { return {Bytes.data(), Bytes.size()}; }
};
// Entries 1-151 by record number; element 0 is unused.
extern std::array<ListEnt_Rec, MRX4_Max_Rec + 1> ListEnt_Ary;

// The local time a list entry records; the real clock unless a test fixes it.
extern std::function<std::tm()> ListEnt_Clock;

// Fills list entry Inp_RecNo from the current row of Tensou_Kaku_Rs (ListEnt_Set) or Tensou_Maru_Rs
// (ListEnt_Set_Maru): site, item numbers, the clock's date and time, 数量; the shape label is left as
// it is. A 数量 outside 0-255 is a Transfer_Stop.
void ListEnt_Set();
void ListEnt_Set_Maru();
// The shape label of list entry Inp_RecNo ("11エルボ", "71短 管").
void ListEnt_Label(std::string_view label);
// The 数量 byte of list entry Inp_RecNo, which a writer may replace; outside 0-255 is a Transfer_Stop.
void ListEnt_Quantity(double quantity);

// The item file Inpfile.ent, open for records of 256 bytes from the start to the end of a run. Closing a
// file that is not open does nothing.
void Inp_File_Open(const std::string& path);
void Inp_File_Close();
bool Inp_File_IsOpen();

// Writes the record at number Inp_RecNo of the open item file and advances Inp_RecNo by 1. A number
// beyond 151, or no open item file, is a Transfer_Stop.
void Inp_Rec_Put(const Inp_Rec& rec);

// The MBF form of the IEEE single into the 4-byte destination.
void MBF_Bytes(const std::array<uint8_t, 4>& ieee, char* destination);
void Single_To_MBF(float value, char* destination);

void Reset_MRX4_Records_State();

}  // namespace mrx6::mrx4
