// The hand-over file set: what MRX6 writes for Ruza, part by part, in its work folder and what Ruza reads
// back from the hand-over folder. Both programs take the names, the record layouts and the end marks from
// here, so a file one writes the other reads byte for byte.
//
// Every file is little-endian: Doubles of 8 bytes, Integers of 2, texts of exactly 40 CP932 bytes (cut
// before a double-byte character that would not fit, padded with blanks). A file holds the parts of every
// item appended since it was deleted, then the end mark, one Double 255.0.
//
//   座標.dat, 座標CAD.dat   the outline streams: runs of Doubles, an op code and its operands (98 n part
//                          header, 99 piece start, 253 piece end, 254 part end); 座標.dat is rewritten
//                          into the cut-path form before a transfer, 座標CAD.dat keeps them as appended
//   ﾘﾌﾞ線.dat, 折線.dat     the rib and fold streams, the same way
//   種類.dat, 種類CAD.dat   one kind record per part (Kind_Record, 312 bytes)
//   ﾏｰｷﾝｸﾞ.dat             one marking record per part (Marking_Record, 2,434 bytes)
//   展開帳票.dat           one report record per part (Report_Record, 128 bytes)
//   表示順.dat             one display-order record per part (Order_Record, 1,040 bytes)
// The record files are paired by position: record k of each belongs to the same part.
//
// Beside them, in the home folder, 板ｻｲｽﾞ.dat: the eight sheet-size rows (X, Y), no end mark.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/record_bytes.h"

namespace formats {

// ---- The files.

// The nine files of the work folder, in the order they are opened.
enum class Handover_File : int16_t { 座標, 座標CAD, 種類, 種類CAD, ﾏｰｷﾝｸﾞ, ﾘﾌﾞ線, 折線, 展開帳票, 表示順 };
inline constexpr std::size_t Handover_File_Count = 9;
inline constexpr std::array<std::string_view, Handover_File_Count> Handover_File_Names = {
    "座標.dat",  "座標CAD.dat", "種類.dat",     "種類CAD.dat", "ﾏｰｷﾝｸﾞ.dat",
    "ﾘﾌﾞ線.dat", "折線.dat",    "展開帳票.dat", "表示順.dat"};
constexpr std::string_view Handover_File_Name(Handover_File file) {
  return Handover_File_Names[static_cast<std::size_t>(file)];
}

// The sheet sizes, in the home folder beside the programs.
inline constexpr std::string_view ItaSize_File_Name = "板ｻｲｽﾞ.dat";
// The pointers of a hand-over: NestPath.dat in the home folder names the hand-over folder, DBAddress.dat
// in it the job database (the path of Data.mdb, its folder's text cut or blank-padded to 200 characters,
// in CP932, or in UTF-8 when CP932 cannot hold it).
inline constexpr std::string_view NestPath_File_Name = "NestPath.dat";
inline constexpr std::string_view DBAddress_File_Name = "DBAddress.dat";
inline constexpr int32_t DBAddress_Length = 200;

// ---- Values on file.

inline constexpr std::size_t Double_Bytes = 8;
inline constexpr std::size_t Int16_Bytes = 2;
inline constexpr std::size_t Text_Bytes = 40;

// The Double after the last record or stream entry of every file of the set.
inline constexpr double End_Mark = 255.0;
inline constexpr std::size_t End_Mark_Bytes = Double_Bytes;
// The first and last Double of a kind, marking and display-order record.
inline constexpr double Record_Start_Mark = 99.0;
inline constexpr double Record_End_Mark = 254.0;

// The Double at byte `at` of a file image (at + 8 within the image).
double Double_At(std::string_view bytes, std::size_t at);
// Appends a Double to a file image.
void Double_Put(std::string& out, double v);
// The whole Doubles of a file image, in order; a shorter tail is no Double and is left out.
std::vector<double> Doubles_Of(std::string_view bytes);
// The end mark as it stands on file.
std::string End_Mark_Image();

// A text as a 40-byte field: CP932, cut before a double-byte character that would not fit, padded with
// blanks. The records below hold their texts as these bytes.
std::string Text_Field(std::string_view utf8);

// ---- 種類.dat, 種類CAD.dat: 39 Doubles per part.
inline constexpr std::size_t Kind_Record_Doubles = 39;
inline constexpr std::size_t Kind_Record_Bytes = Kind_Record_Doubles * Double_Bytes;
using Kind_Record = std::array<double, Kind_Record_Doubles>;
// The values of a kind record by index: 99.0, the running part number, the quantity, the item's 入力ＩＤ,
// its shape id, the part's index, the running part counter, the material code, the plate areas (8 the
// whole, 9-16 plates ① to ⑧, m²), the rib flag, the cut face (0 ウラ面, 1 オモテ面), and 254.0.
namespace kind {
inline constexpr std::size_t Mark = 0, Part_No = 1, Quantity = 2, Input_ID = 3, Shape_ID = 4, Part_Index = 5,
                             Part_Counter = 6, Material = 7, Area = 8, Rib = 19, Face = 20, End = 38;
inline constexpr std::size_t Areas = 9;  // indexes 8-16
}  // namespace kind

void Kind_Record_Write(vb::RecordWriter& w, const Kind_Record& r);
// The record starting at byte `at` (at + Kind_Record_Bytes within the image).
Kind_Record Kind_Record_Read(std::string_view bytes, std::size_t at);

// ---- ﾏｰｷﾝｸﾞ.dat: the marking texts of a part.

// One text of a part's marking: two lines with their places and angle. The lines are 40-byte fields
// (Text_Field); the lengths count characters, 0 for no text.
struct Marking_Entry {
  std::string Text1, Text2;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Angle = 0;  // degrees
  int16_t Len1 = 0, Len2 = 0;
};
inline constexpr std::size_t Marking_Entry_Count = 9;
// The print-and-display texts and the marking texts, entries 0-8 each.
struct Marking_Record {
  double Mark = 0;        // 99.0
  double Part_Total = 0;  // the running part counter
  std::array<Marking_Entry, Marking_Entry_Count> Print{};
  std::array<Marking_Entry, Marking_Entry_Count> Marking{};
  double End_Mark = 0;  // 254.0
  double ﾏｰｷﾝｸﾞ横 = 0, ﾏｰｷﾝｸﾞ縦 = 0, 印刷表示横 = 0, 印刷表示縦 = 0;
  std::array<std::array<double, 2>, Marking_Entry_Count> Ref_Point{};  // (x, y) of entries 0-8
  int16_t ﾏｰｷﾝｸﾞ印字設定 = 0;
};

// Byte offsets of an entry's fields, then of the record's.
namespace marking {
inline constexpr std::size_t Text1 = 0, Text2 = Text1 + Text_Bytes, X1 = Text2 + Text_Bytes, Y1 = X1 + Double_Bytes,
                             X2 = Y1 + Double_Bytes, Y2 = X2 + Double_Bytes, Angle = Y2 + Double_Bytes,
                             Len1 = Angle + Double_Bytes, Len2 = Len1 + Int16_Bytes, Entry_Bytes = Len2 + Int16_Bytes;
inline constexpr std::size_t Mark = 0, Part_Total = Mark + Double_Bytes, Print = Part_Total + Double_Bytes,
                             Marking = Print + Marking_Entry_Count * Entry_Bytes,
                             End_Mark = Marking + Marking_Entry_Count * Entry_Bytes, ﾏｰｷﾝｸﾞ横 = End_Mark + Double_Bytes,
                             ﾏｰｷﾝｸﾞ縦 = ﾏｰｷﾝｸﾞ横 + Double_Bytes, 印刷表示横 = ﾏｰｷﾝｸﾞ縦 + Double_Bytes,
                             印刷表示縦 = 印刷表示横 + Double_Bytes, Ref_Point = 印刷表示縦 + Double_Bytes,
                             ﾏｰｷﾝｸﾞ印字設定 = Ref_Point + Marking_Entry_Count * 2 * Double_Bytes,
                             Record_Bytes = ﾏｰｷﾝｸﾞ印字設定 + Int16_Bytes;
}  // namespace marking
inline constexpr std::size_t Marking_Record_Bytes = marking::Record_Bytes;

void Marking_Record_Write(vb::RecordWriter& w, const Marking_Record& r);
// The fields of a record with the members of Marking_Record, in file order, its texts put by
// `text(w, t)` as 40-byte fields: a writer that holds its texts in UTF-8 puts their Text_Field bytes
// and builds no Marking_Record on the way.
template <class Record, class Text_Put>
void Marking_Record_Put(vb::RecordWriter& w, const Record& r, Text_Put text) {
  w.Double(r.Mark).Double(r.Part_Total);
  const auto entry = [&](const auto& e) {
    text(w, e.Text1);
    text(w, e.Text2);
    w.Double(e.X1).Double(e.Y1).Double(e.X2).Double(e.Y2).Double(e.Angle);
    w.Int16(e.Len1).Int16(e.Len2);
  };
  for (const auto& e : r.Print) entry(e);
  for (const auto& e : r.Marking) entry(e);
  w.Double(r.End_Mark).Double(r.ﾏｰｷﾝｸﾞ横).Double(r.ﾏｰｷﾝｸﾞ縦).Double(r.印刷表示横).Double(r.印刷表示縦);
  for (const auto& p : r.Ref_Point) w.Double(p[0]).Double(p[1]);
  w.Int16(r.ﾏｰｷﾝｸﾞ印字設定);
}
Marking_Record Marking_Record_Read(std::string_view bytes, std::size_t at);

// ---- 展開帳票.dat: the report data of a part.
struct Report_Record {
  std::string 現場名, 単品番号1;  // 40-byte fields (Text_Field)
  double 単品番号2 = 0;
  double W1 = 0, W2 = 0, H1 = 0, H2 = 0;
  double Ita_Kind = 0;  // the part's plate-count kind: 1, 2 or 3
};
namespace report {
inline constexpr std::size_t 現場名 = 0, 単品番号1 = 現場名 + Text_Bytes, 単品番号2 = 単品番号1 + Text_Bytes,
                             W1 = 単品番号2 + Double_Bytes, W2 = W1 + Double_Bytes, H1 = W2 + Double_Bytes,
                             H2 = H1 + Double_Bytes, Ita_Kind = H2 + Double_Bytes, Record_Bytes = Ita_Kind + Double_Bytes;
}  // namespace report
inline constexpr std::size_t Report_Record_Bytes = report::Record_Bytes;

void Report_Record_Write(vb::RecordWriter& w, const Report_Record& r);
// The fields of a record with the members of Report_Record, as Marking_Record_Put puts a marking record.
template <class Record, class Text_Put>
void Report_Record_Put(vb::RecordWriter& w, const Record& r, Text_Put text) {
  text(w, r.現場名);
  text(w, r.単品番号1);
  w.Double(r.単品番号2).Double(r.W1).Double(r.W2).Double(r.H1).Double(r.H2).Double(r.Ita_Kind);
}
Report_Record Report_Record_Read(std::string_view bytes, std::size_t at);

// ---- 表示順.dat: 130 Doubles per part: 99.0, the item's sequence number, its 入力ＩＤ, entries 0-20 of
// five Doubles from index 3, and 254.0 at index 129.
inline constexpr std::size_t Order_Record_Doubles = 130;
inline constexpr std::size_t Order_Record_Bytes = Order_Record_Doubles * Double_Bytes;
using Order_Record = std::array<double, Order_Record_Doubles>;
inline constexpr std::size_t Order_Entry_Count = 21;
inline constexpr std::size_t Order_Entry_Doubles = 5;
namespace order {
inline constexpr std::size_t Mark = 0, Sequence = 1, Input_ID = 2, End = Order_Record_Doubles - 1;
}  // namespace order
// The index of an entry's first Double.
constexpr std::size_t Order_Entry(int entry) { return 3 + Order_Entry_Doubles * static_cast<std::size_t>(entry); }

void Order_Record_Write(vb::RecordWriter& w, const Order_Record& r);
Order_Record Order_Record_Read(std::string_view bytes, std::size_t at);

// ---- 板ｻｲｽﾞ.dat: eight rows of (X, Y), row 0 zero, rows 1-7 the sheet sizes.
inline constexpr std::size_t ItaSize_Rows = 8;
inline constexpr std::size_t ItaSize_File_Bytes = ItaSize_Rows * 2 * Double_Bytes;
using ItaSize_Record = std::array<std::array<double, 2>, ItaSize_Rows>;

void ItaSize_Record_Write(vb::RecordWriter& w, const ItaSize_Record& r);
ItaSize_Record ItaSize_Record_Read(std::string_view bytes);

}  // namespace formats
