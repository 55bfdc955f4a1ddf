// What every MRX4 record writer of a square item does alike: the record started with its code, head
// and label, the body written from a table of (offset, type, value) rows, the values read from the
// current item row, and the values several codes derive the same way (the end-kind pair, the corrected
// sizes, the end and port allowances).
//
// A writer reads like its layout:
//
//   Inp_Rec rec = Kaku_Rec_Start("71", "71短 管");   // Inp_Code, head of class 1, code at 8-9, label
//   Flag(rec, 13, true);
//   Inp_SetuKind_Set(); ...
//   Body_Put(rec, {I16(16, "端1", first), ..., Nul(70, 18)});   // offsets 16 to 88, end to end
//   Openings_Put(flag);                                           // when 開口ﾌﾗｸﾞ is True
//   Inp_Rec_Put(rec);
//
// A value that a field cannot carry (a Null that is converted, a number beyond 16 bits, a comparison
// value beyond 32 bits) stops the run with a Transfer_Stop that names the field and the value; the run
// names the item and copies nothing.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "mrx6/transfers/mrx4_records.h"

namespace mrx6::mrx4 {

// ---- Body rows.
struct Body_Field {
  enum class Type { Int16, Text, Chars2, MBF, NUL };
  int offset = 0;
  Type type = Type::NUL;
  int width = 0;
  std::string what;  // the field as the stop message names it
  double number = 0;
  std::string text;
};
// A 16-bit field from a value computed on the values as read: rounded once, halves to even.
Body_Field I16(int offset, std::string what, double value);
// n one-byte characters, blank-filled or cut.
Body_Field Txt(int offset, int width, std::string text);
// Two characters assigned as one 16-bit number, the first at the lower offset.
Body_Field Chr2(int offset, int16_t value);
inline constexpr int16_t Two_Blanks = 8224;  // 0x2020
inline constexpr int16_t Zero_Blank = 8240;  // 0x2030: "0" then a blank
// A single-precision MBF number from the value rounded to an IEEE single.
Body_Field Mbf(int offset, double value);
// Bytes the code never assigns: they stay zero.
Body_Field Nul(int offset, int width);

// Writes the rows in their order. They lie end to end from offset 16 to offset 88, as a layout table
// accounts for every body byte; a table that does not is an Error of the program, not of the item.
void Body_Put(Inp_Rec& rec, std::initializer_list<Body_Field> rows);

// ---- The current item row (Tensou_Kaku_Rs).
// A number column; Null stops the run naming the column.
double Col(const char* column);
double Col(const std::string& column);
// Comparisons of a number column with a value; a Null column makes every comparison false.
bool Col_Is(const char* column, double value);
bool Col_Not(const char* column, double value);
bool Col_Above(const char* column, double value);
// The decimal text of a column converted to a whole number (as "2" for 分割数 2).
std::string Col_Int_Text(const char* column);
// A value compared as a 32-bit integer: rounded once, halves to even; beyond 32 bits stops the run.
int32_t Long_Of(double value, const char* what);
// The decimal text of an integer: "-" in front when negative, no blanks, no leading zeros.
std::string Int_Text(int32_t value);

// ---- The record.
// The record's start, up to the flags: Inp_Code, the head of plate-thickness class 1, the code at offsets 8-9
// and the shape label of list entry Inp_RecNo. A record number outside 1-151 stops the run.
Inp_Rec Kaku_Rec_Start(std::string_view code, std::string_view label);
// Head offset 12, 13 or 14 becomes "1" when `on`; otherwise it keeps the head's "0".
void Flag(Inp_Rec& rec, int offset, bool on);
// Head offset 11.
void End_Letter(Inp_Rec& rec, char letter);
// The item's openings into opening record Inp_RecNo when its 開口ﾌﾗｸﾞ is True, with the reversal flag
// (1: the item's ends are written the other way round).
void Openings_Put(int16_t reversal);

// ---- Derived values.
// The columns of end 1 or 2 of the item, for the layouts that list either end first.
struct Item_End {
  int e = 1;
  std::string W() const { return "W" + std::to_string(e); }
  std::string H() const { return "H" + std::to_string(e); }
  std::string F() const { return "F" + std::to_string(e); }
  std::string C() const { return "C" + std::to_string(e); }
  std::string S() const { return "S" + std::to_string(e); }
  std::string L() const { return "L" + std::to_string(e); }
};
// The straight length of the end, as Inp_ChokuSun_Set left it.
int16_t Straight_Of(const Item_End& end);
// The larger of a column converted to 16 bits and a straight length (of the settings or of an end).
int16_t Larger_Col(const std::string& column, int16_t setting);
// The rise of the plates: the bottom plate's for 向きID 1, else the top plate's, negative (a Null
// 向きID included); the other way round when the fitting is written swapped.
double Plate_Rise(bool swapped);
// MRX4 takes a fitting the other way round when its letter is "a" (both ends of kind 2) and end `end`
// is a butt joint: the letter followed by the text of Inp_Koho(end) is "a8" or "a9".
bool Butt_Swapped(char letter, int end);
// The text of Inp_SetuKind(1) followed by that of (2) ("11", "25"), and the reversed pair.
std::string End_Pair();
std::string End_Pair_Reversed();
// The end letter that elbows and beam wraps take from a pair: "11" t, "22" a, "21" h, "12" H, any
// other t.
char Pair_Letter(const std::string& pair);
// The end allowance of end e (1-4) by its joint method; no value counts 0.
int16_t End_Siro(int16_t e);
// The ドン付 port setting when end 1 or 2 is joined by method 8 or 9, else 0.
int16_t Port_Siro();
// A width or a height of the item with the correction of plate-thickness class 1 (the S value goes on
// widths, the W value on heights).
double Width_Of(const char* column);
double Height_Of(const char* column);

}  // namespace mrx6::mrx4
