/*
 * Turns the records of the handover files into byte images and back. A reader takes the bytes of a
 * file, has one record cut out after a length check, and then takes the fields one after another,
 * so the order of the reads is the file layout and must match the writer's. Record writers append
 * to the caller's RecordWriter, while runs of Doubles go through Double_At and Double_Put without
 * one. Text stays in memory as padded file bytes.
 */
#include "formats/handover_files.h"

#include <bit>
#include <stdexcept>

namespace formats {
namespace {

// The image of one record from byte `at`; a record cut short by the end of the file is no record.
vb::RecordReader Record_At(std::string_view bytes, std::size_t at, std::size_t size, const char* what) {
  // The offset is tested first because the subtraction is unsigned: with 100 bytes and at = 120 it
  // would wrap to a huge number and pass the size test.
  if (at > bytes.size() || bytes.size() - at < size)
    throw std::out_of_range(std::string(what) + " record past the end of its file");
  return vb::RecordReader(std::string(bytes.substr(at, size)));
}

// A text field as it goes on file: exactly 40 bytes, whatever a caller built.
std::string Field_Bytes(const std::string& field) {
  // Text of 45 bytes loses its last 5, text of 3 bytes gains 37 spaces, and an empty field becomes
  // 40 spaces.
  std::string out = field.substr(0, Text_Bytes);
  out.resize(Text_Bytes, ' ');
  return out;
}

// Puts a field of a record in memory, already 40 bytes of CP932, as it stands.
void Field_Put(vb::RecordWriter& w, const std::string& field) { w.Bytes(Field_Bytes(field)); }

// Takes the reader by reference, so each call leaves it at the start of the next entry.
Marking_Entry Entry_Read(vb::RecordReader& r) {
  Marking_Entry e;
  e.Text1 = r.Bytes(Text_Bytes);
  e.Text2 = r.Bytes(Text_Bytes);
  e.X1 = r.Double();
  e.Y1 = r.Double();
  e.X2 = r.Double();
  e.Y2 = r.Double();
  e.Angle = r.Double();
  e.Len1 = r.Int16();
  e.Len2 = r.Int16();
  return e;
}

template <std::size_t N>
void Doubles_Write(vb::RecordWriter& w, const std::array<double, N>& values) {
  w.Doubles(values);
}

// The reader comes by value, so a caller's own position would not move; the array has to be the
// whole record.
template <std::size_t N>
std::array<double, N> Doubles_Read(vb::RecordReader r) {
  std::array<double, N> values{};
  for (double& v : values) v = r.Double();
  return values;
}

}  // namespace

// The stream files are walked a Double at a time, so these two go byte by byte rather than through a
// record image.
double Double_At(std::string_view bytes, std::size_t at) {
  if (at > bytes.size() || bytes.size() - at < Double_Bytes) throw std::out_of_range("Double past the end of its file");
  uint64_t bits = 0;
  // Lowest byte first on any host. The cast to unsigned char keeps a byte such as F0 from being
  // sign-extended over the higher bits. For 1.0, bytes 6 and 7 are F0 and 3F, giving
  // 0x3FF0000000000000.
  for (std::size_t k = 0; k < Double_Bytes; ++k)
    bits |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
  return std::bit_cast<double>(bits);
}

void Double_Put(std::string& out, double v) {
  const auto bits = std::bit_cast<uint64_t>(v);
  for (std::size_t k = 0; k < Double_Bytes; ++k) out += static_cast<char>((bits >> (8 * k)) & 0xFF);
}

std::vector<double> Doubles_Of(std::string_view bytes) {
  std::vector<double> out;
  out.reserve(bytes.size() / Double_Bytes);
  // A tail shorter than a Double is dropped without an error: 20 bytes give two values.
  for (std::size_t at = 0; at + Double_Bytes <= bytes.size(); at += Double_Bytes) out.push_back(Double_At(bytes, at));
  return out;
}

std::string End_Mark_Image() { return vb::RecordWriter().Double(End_Mark).Image(); }

std::string Text_Field(std::string_view utf8) {
  return vb::RecordWriter().Text(utf8, static_cast<int32_t>(Text_Bytes)).Image();
}

void Kind_Record_Write(vb::RecordWriter& w, const Kind_Record& r) { Doubles_Write(w, r); }

Kind_Record Kind_Record_Read(std::string_view bytes, std::size_t at) {
  return Doubles_Read<Kind_Record_Doubles>(Record_At(bytes, at, Kind_Record_Bytes, "Kind"));
}

// Field_Put is passed in so that text fields go out as the bytes they already are, with no second
// conversion.
void Marking_Record_Write(vb::RecordWriter& w, const Marking_Record& r) { Marking_Record_Put(w, r, Field_Put); }

Marking_Record Marking_Record_Read(std::string_view bytes, std::size_t at) {
  vb::RecordReader in = Record_At(bytes, at, Marking_Record_Bytes, "Marking");
  Marking_Record r;
  r.Mark = in.Double();
  r.Part_Total = in.Double();
  for (Marking_Entry& e : r.Print) e = Entry_Read(in);
  for (Marking_Entry& e : r.Marking) e = Entry_Read(in);
  r.End_Mark = in.Double();
  r.ﾏｰｷﾝｸﾞ横 = in.Double();
  r.ﾏｰｷﾝｸﾞ縦 = in.Double();
  r.印刷表示横 = in.Double();
  r.印刷表示縦 = in.Double();
  for (auto& p : r.Ref_Point) {
    p[0] = in.Double();
    p[1] = in.Double();
  }
  r.ﾏｰｷﾝｸﾞ印字設定 = in.Int16();
  return r;
}

void Report_Record_Write(vb::RecordWriter& w, const Report_Record& r) { Report_Record_Put(w, r, Field_Put); }

Report_Record Report_Record_Read(std::string_view bytes, std::size_t at) {
  vb::RecordReader in = Record_At(bytes, at, Report_Record_Bytes, "Report");
  Report_Record r;
  r.現場名 = in.Bytes(Text_Bytes);
  r.単品番号1 = in.Bytes(Text_Bytes);
  r.単品番号2 = in.Double();
  r.W1 = in.Double();
  r.W2 = in.Double();
  r.H1 = in.Double();
  r.H2 = in.Double();
  r.Ita_Kind = in.Double();
  return r;
}

void Order_Record_Write(vb::RecordWriter& w, const Order_Record& r) { Doubles_Write(w, r); }

Order_Record Order_Record_Read(std::string_view bytes, std::size_t at) {
  return Doubles_Read<Order_Record_Doubles>(Record_At(bytes, at, Order_Record_Bytes, "Display-order"));
}

void ItaSize_Record_Write(vb::RecordWriter& w, const ItaSize_Record& r) {
  for (const auto& row : r) w.Double(row[0]).Double(row[1]);
}

// Takes no offset, as the record starts at byte 0; a shorter file throws and bytes after the
// record are ignored.
ItaSize_Record ItaSize_Record_Read(std::string_view bytes) {
  vb::RecordReader in = Record_At(bytes, 0, ItaSize_File_Bytes, "Sheet-size");
  ItaSize_Record r{};
  for (auto& row : r) {
    row[0] = in.Double();
    row[1] = in.Double();
  }
  return r;
}

}  // namespace formats
