/*
 * Keeps the pieces to cut and their shared headers, builds the texts shown for them, and moves
 * single pieces to and from stock files. The lists hold the objects in slots numbered from 1. A
 * part has a plain pointer to its header, so the header has to live as long as the part is used. A
 * save puts header and part values into an INI object and then lends that object to the shape side
 * through StockPartsFile; a load takes the same way back. The shape store reaches parts and sheets
 * through one service object, which has to be registered before it does so.
 */
#include "nest/model/parts_model.h"

#include <cmath>
#include <limits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "nest/model/sheet_model.h"
#include "nest/shape/part_table.h"
#include "nest/shell/name_tables.h"
#include "platform/files/ini_file.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"
#include "platform/text/utf8.h"
#include "platform/text/vb_string.h"

namespace nest {

// Null until a caller sets it, so PlaceOnSheet and ReturnFromSheet test it before the call.
void (*PartsCountChanged)(T_DuctPartsDataClass* part) = nullptr;

namespace {

// One byte less than the field, which leaves room for the 0 byte that ends a text stored by Set.
constexpr int32_t kTextLimit = 39;

std::string IntText(int64_t v) { return std::to_string(v); }

// Doubles in files: general format, up to 15 significant digits.
std::string DoubleText(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// An empty value takes the fallback before strtod sees it: strtod would return 0 with end on the
// terminator, which looks like a good number. The whole text has to be the number, so "12x" stops
// at the x and gives the fallback.
double ReadDouble(const vb::IniFile& ini, std::string_view section, std::string_view key, double fallback) {
  const std::string text = ini.Get(section, key, "");
  if (text.empty()) return fallback;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // A number beyond a double (strtod's inf), or a "nan" or "inf" written out, is no size: as unreadable.
  return end != nullptr && *end == '\0' && std::isfinite(v) ? v : fallback;
}

// A whole number for a field of type T; one outside the field's range is unreadable, never wrapped into it.
template <class T>
T ReadWhole(const vb::IniFile& ini, std::string_view section, std::string_view key, T fallback) {
  // Compared as 64 bits before the cast. For a uint16_t field 65535 is kept, while 70000 gives the
  // fallback and not 4464.
  const int64_t v = ini.GetInt(section, key, fallback);
  return v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max() ? fallback : static_cast<T>(v);
}

// Next moves i past one character, and the bytes from the old position up to i become one string.
// GetPartsSuffix needs this because its separators take several bytes in UTF-8; JobText uses it to
// count characters, not bytes.
std::vector<std::string> Characters(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t from = i;
    vb::utf8::Next(s, i);
    out.emplace_back(s.substr(from, i - from));
  }
  return out;
}

// A job text shows only once the header has a DuctID other than 0. The field itself keeps its text
// meanwhile.
std::string JobText(const T_DuctPartsHeaderDataClass* h, const FixedText40& field) {
  if (h->DuctID == 0) return "";
  std::string text = field.Text();
  return Characters(text).size() > 40 ? "" : text;
}

}  // namespace

// ---- fixed texts ----

std::string FixedText40::Text() const {
  // Looks at no more than 40 bytes, so a field filled directly, without a 0 byte, is not read past
  // its end.
  const std::size_t n = strnlen(Bytes.data(), Bytes.size());
  try {
    return vb::FromCP932(std::string_view(Bytes.data(), n));
  } catch (const vb::RuntimeError&) {
    return "";  // bytes that are no CP932 text read as no text
  }
}

// All 40 bytes are zeroed before the copy, so a short text leaves no tail of a longer one, and two
// fields set to the same text compare equal byte for byte. The copy stops at 39 bytes and the last
// one stays 0.
void FixedText40::Set(std::string_view utf8) {
  Bytes.fill('\0');
  const std::string bytes = vb::ToCP932(vb::CutToBytes(utf8, kTextLimit));
  std::memcpy(Bytes.data(), bytes.data(), std::min<std::size_t>(bytes.size(), kTextLimit));
}

// ---- header ----

void T_DuctPartsHeaderDataClass::SetMaterialThicknessID(int32_t id) {
  // Only the low byte counts, split into tens and units: 15 gives material 1 and thickness 5; 280
  // becomes 24, so 2 and 4. The thickness stays below 10, which lets MaterialThicknessID join the
  // two again without loss.
  const auto b = static_cast<uint8_t>(id);
  Material = b / 10;
  Thickness = b % 10;
}

std::string T_DuctPartsHeaderDataClass::GetMaterialName() const { return MaterialName(Material); }
std::string T_DuctPartsHeaderDataClass::GetThicknessName() const { return ThicknessText(Thickness); }
std::string T_DuctPartsHeaderDataClass::GetThicknessCode() const { return ThicknessCode(Thickness); }
std::string T_DuctPartsHeaderDataClass::GetMaterialIDText() const {
  return GetMaterialName() + " " + IntText(MaterialThicknessID());
}
std::string T_DuctPartsHeaderDataClass::GetMaterialThicknessText() const { return GetMaterialIDText() + GetThicknessCode(); }
std::string T_DuctPartsHeaderDataClass::GetDuctKindName() const { return ShapeKindName(DuctKindID); }
std::string T_DuctPartsHeaderDataClass::GetSizeText() const {
  // A kind with 丸 in its name is sized by W1 alone, such as "300φ"; other kinds give both sides,
  // such as "300x200".
  if (GetDuctKindName().find("丸") != std::string::npos) return IntText(W1) + "φ";
  return IntText(W1) + "x" + IntText(H1);
}

// ---- part ----

T_DuctPartsDataClass::T_DuctPartsDataClass(T_DuctPartsHeaderDataClass* header) : Header(header) {
  // Taken once, here. Changing the header's Quantity later does not reach a part that already
  // exists.
  Remaining = header->Quantity;
}

// Runs for every part a list deletes, so ForgetPartsData gets the address while the object still
// exists.
T_DuctPartsDataClass::~T_DuctPartsDataClass() { ForgetPartsData(this); }

// Order has 21 entries, so pieces 0 to 20 get a pointer into the header and higher numbers get
// null. The pointer is valid only as long as the header.
void T_DuctPartsDataClass::SetPartsNumber(uint8_t n) {
  PartsNumber = n;
  OrderEntry = n < Header->Order.size() ? &Header->Order[n] : nullptr;
}

// Areas are kept for pieces 0 to 8; a higher number reads as 0 and not past the array.
double T_DuctPartsDataClass::GetArea() const { return PartsNumber < 9 ? Header->Area[PartsNumber] : 0; }
// Scaled to a millionth of the product: 200 by 100 gives 0.02, the same scale as the header's Area
// values.
double T_DuctPartsDataClass::GetRectArea() const { return Width * Height * 0.000001; }
std::string T_DuctPartsDataClass::GetGenbaName() const { return vb::Trim(Header->GenbaName.Text()); }
std::string T_DuctPartsDataClass::GetKeitouName() const { return vb::Trim(Header->KeitouName.Text()); }
std::string T_DuctPartsDataClass::Get伝票NO() const { return JobText(Header, Header->伝票NO); }
std::string T_DuctPartsDataClass::Get物件NO() const { return JobText(Header, Header->物件NO); }
std::string T_DuctPartsDataClass::Get客先名() const { return JobText(Header, Header->客先名); }
std::string T_DuctPartsDataClass::Get発注者() const { return JobText(Header, Header->発注者); }

std::string T_DuctPartsDataClass::GetPartsSuffix() const {
  // The header's NamingKind picks the rule: 1 takes the suffix from the piece's second marking
  // text, 3 marks piece 2 alone, and other kinds have no suffix.
  switch (Header->NamingKind) {
    case 1: {
      const std::vector<std::string> chars = Characters(GetCutMarkingText2());
      std::size_t last = 0;  // 1-based position of the last "　" or "－", 0 when there is none
      for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == "　" || chars[i] == "－") last = i + 1;
      }
      if (last == 0 || last >= chars.size()) return "";
      std::string suffix;
      for (std::size_t i = last; i < chars.size(); ++i) suffix += chars[i];
      return suffix;
    }
    case 3: return PartsNumber == 2 ? "Ｎ" : "";
    default: return "";
  }
}

// The underscore stays even when the suffix is empty, as in "SA-1 3_".
std::string T_DuctPartsDataClass::GetPartsName() const {
  return GetKeitouName() + " " + IntText(GetDuctPartsNumber()) + "_" + GetPartsSuffix();
}

// Longer than the part name, because it also tells material, thickness, site text and duct kind
// apart. It holds no sizes and no piece number, so two pieces of one item differ here only if
// their suffixes do.
std::string T_DuctPartsDataClass::GetPartsKey() const {
  return Header->GetMaterialThicknessText() + GetGenbaName() + GetKeitouName() + IntText(GetDuctPartsNumber()) +
         GetDuctKindName() + "_" + GetPartsSuffix();
}

std::string T_DuctPartsDataClass::GetHazeName() const { return JointShortName(Header->Haze); }
std::string T_DuctPartsDataClass::GetHazeFullName() const { return JointName(Header->Haze); }

// Each count is padded to two places, so 3 left and 0 placed reads " 3 :  0".
std::string T_DuctPartsDataClass::GetCountText() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%2d : %2d", Remaining, Placed);
  return buf;
}

// Marking texts exist for pieces 0 to 8, like the areas; a higher number has none.
std::string T_DuctPartsDataClass::GetCutMarkingText1() const {
  return PartsNumber < 9 ? Header->CutMarkingText[PartsNumber].Text1.Text() : "";
}
std::string T_DuctPartsDataClass::GetCutMarkingText2() const {
  return PartsNumber < 9 ? Header->CutMarkingText[PartsNumber].Text2.Text() : "";
}

// Moves one piece from Remaining to Placed, so their sum stays the same. The caller needs
// Remaining above 0, which IsPlaceable tests. The callback comes last and so sees both counts
// already changed.
void T_DuctPartsDataClass::PlaceOnSheet() {
  --Remaining;
  ++Placed;
  if (PartsCountChanged) PartsCountChanged(this);
}

// The reverse of PlaceOnSheet, for a piece that is on a sheet. The shape store gets here through
// ModelServices::ReturnPiece.
void T_DuctPartsDataClass::ReturnFromSheet() {
  ++Remaining;
  --Placed;
  if (PartsCountChanged) PartsCountChanged(this);
}

// Material and thickness must both match the sheet asked for, and at least one piece must still be
// left.
bool T_DuctPartsDataClass::IsPlaceable(int32_t material, int32_t thickness) const {
  return Remaining > 0 && Header->Material == material && Header->Thickness == thickness;
}

// ---- stock files ----

std::string StockFileNamePart(std::string_view text) {
  std::string out;
  // Goes character by character and copies the original bytes of each one it keeps, so Japanese
  // names come through whole.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t from = i;
    const char32_t c = vb::utf8::Next(text, i);
    const bool reserved = c < 0x20 || c == 0x7F || c == U'/' || c == U'\\' || c == U':' || c == U'*' || c == U'?' ||
                          c == U'"' || c == U'<' || c == U'>' || c == U'|';
    if (reserved) {
      out += '_';
    } else {
      out.append(text.substr(from, i - from));
    }
  }
  // ".." anywhere could climb out of the folder once joined; a name of dots alone names a folder.
  for (std::size_t at; (at = out.find("..")) != std::string::npos;) out.replace(at, 2, "_");
  // Comes after the replacements: ".." has already turned into "_", so "." is the only name of
  // dots alone that can still be here.
  if (out.empty() || out == ".") out = "_";
  return out;
}

// Besides building the name, this creates the material and thickness folders, so asking for the
// name touches the disk.
std::filesystem::path T_DuctPartsDataClass::GetStockFileName(const std::filesystem::path& stock_folder) const {
  const std::string material = Header->GetMaterialName();
  const std::string code = Header->GetThicknessCode();
  // The texts are UTF-8, and u8path says so; a path made from a plain string would be read in the
  // system's narrow encoding, which on Windows need not be UTF-8.
  const std::filesystem::path folder = stock_folder / std::filesystem::u8path(StockFileNamePart(material)) /
                                       std::filesystem::u8path(StockFileNamePart(code));
  std::error_code ec;
  // With ec given, a folder that can't be made raises no filesystem exception here, and the path
  // is returned all the same.
  std::filesystem::create_directories(folder, ec);
  const std::string kind = Header->GetDuctKindName();
  // Round kinds are told apart by piece number, the others by suffix. An empty suffix is later
  // added as it is, because StockFileNamePart would turn it into an extra "_".
  const std::string last = kind.find("丸") != std::string::npos ? IntText(PartsNumber) : GetPartsSuffix();
  // Each part is made safe on its own; the joined name holds no separator, so it stays in the folder.
  std::string name = StockFileNamePart(material) + "_" + StockFileNamePart(code) + "_" + StockFileNamePart(kind) +
                     "_" + StockFileNamePart(Header->GetSizeText()) + "_" +
                     (last.empty() ? std::string() : StockFileNamePart(last)) + ".nst";
  return folder / std::filesystem::u8path(name);
}

// Writes one piece: of the header's arrays only this piece's area and marking texts go into the
// file. Values that are not written, such as NamingKind and Quantity, are 0 after a load.
void T_DuctPartsDataClass::SaveToStockFile(const std::filesystem::path& file_name) const {
  vb::IniFile ini;
  ini.SetLineEnding("\r\n");
  const T_DuctPartsHeaderDataClass& h = *Header;
  // The texts come straight from the header fields. The part's getters would trim some of them and
  // leave the job texts empty while DuctID is 0.
  ini.Set("Header", "GenbaName", h.GenbaName.Text());
  ini.Set("Header", "KeitouName", h.KeitouName.Text());
  ini.Set("Header", "伝票NO", h.伝票NO.Text());
  ini.Set("Header", "物件NO", h.物件NO.Text());
  ini.Set("Header", "客先名", h.客先名.Text());
  ini.Set("Header", "発注者", h.発注者.Text());
  ini.SetInt("Header", "DuctPartsNumber", h.DuctPartsNumber);
  ini.SetInt("Header", "MaterialThicknessID", h.MaterialThicknessID());
  ini.SetInt("Header", "Haze", h.Haze);
  ini.SetInt("Header", "DuctKindID", h.DuctKindID);
  ini.SetInt("Header", "DivisionCount", h.DivisionCount);
  ini.SetInt("Header", "W1", h.W1);
  ini.SetInt("Header", "H1", h.H1);
  ini.SetInt("Header", "W2", h.W2);
  ini.SetInt("Header", "H2", h.H2);
  ini.Set("Header", "Area", DoubleText(GetArea()));
  ini.SetInt("Header", "DuctID", h.DuctID);
  ini.Set("Header", "CutMarkingData1", GetCutMarkingText1());
  ini.Set("Header", "CutMarkingData2", GetCutMarkingText2());
  ini.SetInt("Parts", "FBranchID", PartsNumber);
  ini.Set("Parts", "W", DoubleText(Width));
  ini.Set("Parts", "H", DoubleText(Height));
  // SavePartsOfRecord takes no file argument and finds the INI object through StockPartsFile. The
  // pointer is set back to null because ini is a local of this call.
  if (PartsRecord) {
    StockPartsFile = &ini;
    SavePartsOfRecord(PartsRecord);
    StockPartsFile = nullptr;
  }
  ini.Save(file_name, vb::TextEncoding::CP932);
}

// Clears the header before filling it, so the header must belong to this part alone;
// LoadStockParts gives it a new one. Header values that are absent or unreadable therefore end as
// 0 or empty.
void T_DuctPartsDataClass::LoadPartsSection(const vb::IniFile& ini) {
  // Read first, because the piece number chooses the entry for the area and marking texts further
  // down.
  SetPartsNumber(ReadWhole<uint8_t>(ini, "Parts", "FBranchID", PartsNumber));
  Width = ReadDouble(ini, "Parts", "W", Width);
  Height = ReadDouble(ini, "Parts", "H", Height);
  // SetPartsNumber has just pointed this into the header's Order, but the file carries no display
  // order, so the part is left without an entry.
  OrderEntry = nullptr;
  // A stock file stands for a single piece, whatever Quantity the header had.
  Remaining = 1;
  Placed = 0;

  T_DuctPartsHeaderDataClass& h = *Header;
  // Clear resets these two as well. Losing the slot number or owner would break the header's tie
  // to its list, so both are put back right after it.
  const T_DuctDataClass* owner = h.owner;
  const int16_t slot = h.SlotNumber;
  h.Clear();
  h.owner = const_cast<T_DuctDataClass*>(owner);  // the list's bookkeeping stays
  h.SlotNumber = slot;
  auto text = [&ini](FixedText40& field, std::string_view key) { field.Set(ini.Get("Header", key, field.Text())); };
  text(h.GenbaName, "GenbaName");
  text(h.KeitouName, "KeitouName");
  text(h.伝票NO, "伝票NO");
  text(h.物件NO, "物件NO");
  text(h.客先名, "客先名");
  text(h.発注者, "発注者");
  h.DuctPartsNumber = ReadWhole<uint16_t>(ini, "Header", "DuctPartsNumber", h.DuctPartsNumber);
  h.SetMaterialThicknessID(ini.GetInt("Header", "MaterialThicknessID", h.MaterialThicknessID()));
  h.Haze = ReadWhole<uint8_t>(ini, "Header", "Haze", h.Haze);
  h.DuctKindID = ReadWhole<uint8_t>(ini, "Header", "DuctKindID", h.DuctKindID);
  h.DivisionCount = ReadWhole<uint8_t>(ini, "Header", "DivisionCount", h.DivisionCount);
  h.W1 = ReadWhole<uint16_t>(ini, "Header", "W1", h.W1);
  h.H1 = ReadWhole<uint16_t>(ini, "Header", "H1", h.H1);
  h.W2 = ReadWhole<uint16_t>(ini, "Header", "W2", h.W2);
  h.H2 = ReadWhole<uint16_t>(ini, "Header", "H2", h.H2);
  h.DuctID = ini.GetInt("Header", "DuctID", h.DuctID);
  // The file holds one area and one pair of marking texts, which go to this piece's own entry. A
  // piece number of 9 or more has no entry and skips them.
  if (PartsNumber < 9) {
    h.Area[PartsNumber] = ReadDouble(ini, "Header", "Area", h.Area[PartsNumber]);
    text(h.CutMarkingText[PartsNumber].Text1, "CutMarkingData1");
    text(h.CutMarkingText[PartsNumber].Text2, "CutMarkingData2");
  }
}

T_DuctPartsDataClass* LoadStockParts(const std::filesystem::path& path, T_ShapeDataClass& store,
                                     T_DuctPartsHeaderListClass& headers, T_DuctPartsListClass& parts) {
  // The file is read before either list changes.
  vb::IniFile ini = vb::IniFile::Load(path, vb::TextEncoding::CP932);
  T_DuctPartsHeaderDataClass* header = headers.AddLocal();
  if (!header) return nullptr;
  T_DuctPartsDataClass* part = parts.Add(header);
  if (!part) return nullptr;
  part->LoadPartsSection(ini);
  // Lent to LoadParts for this one call, as in SaveToStockFile. The part's own values are already
  // in place by then.
  StockPartsFile = &ini;
  store.LoadParts(part);
  StockPartsFile = nullptr;
  return part;
}

// ---- lists ----

T_DuctPartsListClass::T_DuctPartsListClass() = default;

// Frees the parts but not their headers, which belong to the header list.
T_DuctPartsListClass::~T_DuctPartsListClass() {
  for (auto*& p : Slots) {
    delete p;
    p = nullptr;
  }
}

// Fills the lowest free slot, so a removed part's slot is used again before higher ones. Slot 0
// stays unused: the array has 1000 entries for a Capacity of 999, and Capacity must not grow
// beyond that. A full list gives null.
T_DuctPartsDataClass* T_DuctPartsListClass::Add(T_DuctPartsHeaderDataClass* header) {
  for (int32_t i = 1; i <= Capacity; ++i) {
    if (Slots[static_cast<std::size_t>(i)] == nullptr) {
      auto* part = new T_DuctPartsDataClass(header);
      Slots[static_cast<std::size_t>(i)] = part;
      ++PartsCount;
      return part;
    }
  }
  return nullptr;
}

// Deletes the part, so the caller's pointer is dead afterwards. Null or a part that is not in the
// list changes nothing.
void T_DuctPartsListClass::Remove(T_DuctPartsDataClass* part) {
  for (int32_t i = 1; i <= Capacity; ++i) {
    if (Slots[static_cast<std::size_t>(i)] == part && part != nullptr) {
      delete part;
      Slots[static_cast<std::size_t>(i)] = nullptr;
      --PartsCount;
      return;
    }
  }
}

// Finds which material and thickness pairs occur among the parts. It counts parts, not pieces, so
// one with nothing left to place still counts.
int32_t T_DuctPartsListClass::CountGroups() {
  for (auto& row : Count) row.fill(0);
  // Lets the scan stop once all parts are found, which relies on PartsCount matching the filled
  // slots.
  int32_t left = PartsCount;
  for (int32_t i = 1; i <= Capacity && left > 0; ++i) {
    const T_DuctPartsDataClass* p = Slots[static_cast<std::size_t>(i)];
    if (!p) continue;
    --left;
    const int32_t m = p->Header->Material, t = p->Header->Thickness;
    // Count has 8 rows and 9 columns; a part outside them is left out. Row 0 and column 0 are
    // counted but form no group below.
    if (m < 8 && t < 9) ++Count[static_cast<std::size_t>(m)][static_cast<std::size_t>(t)];
  }
  GroupCount = 0;
  for (int32_t m = 1; m <= 7; ++m) {
    for (int32_t t = 1; t <= 8; ++t) {
      if (Count[static_cast<std::size_t>(m)][static_cast<std::size_t>(t)] != 0) {
        // Groups is filled from index 1, in rising order because material is the outer loop: parts
        // of 24, 11 and 11 give 11, then 24.
        Groups[static_cast<std::size_t>(++GroupCount)] = static_cast<uint16_t>(m * 10 + t);
      }
    }
  }
  return GroupCount;
}

// Takes k from 1 to GroupCount as the last CountGroups left it, and splits the code: 24 gives 2
// and 4. Any other k gives 0 and 0.
void T_DuctPartsListClass::GetGroup(int32_t k, int32_t& material, int32_t& thickness) const {
  const uint16_t code = k >= 1 && k <= GroupCount ? Groups[static_cast<std::size_t>(k)] : 0;
  material = code / 10;
  thickness = code % 10;
}

// Parts that still point at these headers must not use them after this. The destructor calls it
// too.
void T_DuctPartsHeaderListClass::Clear() {
  for (auto*& h : Slots) {
    delete h;
    h = nullptr;
  }
  HeaderCount = 0;
}

// Works like the part list's Add, and also notes the slot in the header. A null owner, as from
// AddLocal, is what IsNotHandedOver tests for.
T_DuctPartsHeaderDataClass* T_DuctPartsHeaderListClass::Add(T_DuctDataClass* owner) {
  for (int32_t i = 1; i <= Capacity; ++i) {
    if (Slots[static_cast<std::size_t>(i)] == nullptr) {
      auto* h = new T_DuctPartsHeaderDataClass();
      h->owner = owner;
      h->SlotNumber = static_cast<int16_t>(i);
      Slots[static_cast<std::size_t>(i)] = h;
      ++HeaderCount;
      return h;
    }
  }
  return nullptr;
}

// ---- what the shape store asks of parts ----

namespace {

// Lets the shape store use parts and sheets without knowing their classes. The calls about a part
// accept null and answer with an empty record, 0, false or no text; the calls about a sheet need a
// real one.
class ModelServices final : public ShapeModelServices {
 public:
  ShapeRecord PartsRecordOf(T_DuctPartsDataClass* data) override { return data ? data->PartsRecord : ShapeRecord(); }
  void SetPartsRecordOf(T_DuctPartsDataClass* data, ShapeRecord part) override {
    if (data) data->PartsRecord = part;
  }
  void ReturnPiece(T_DuctPartsDataClass* data) override {
    if (data) data->ReturnFromSheet();
  }
  std::string HeaderText(T_DuctPartsDataClass* data, PartsHeaderText which) override {
    if (!data) return "";
    switch (which) {
      case PartsHeaderText::GenbaName: return data->GetGenbaName();
      case PartsHeaderText::KeitouName: return data->GetKeitouName();
      case PartsHeaderText::伝票NO: return data->Get伝票NO();
      case PartsHeaderText::物件NO: return data->Get物件NO();
      case PartsHeaderText::客先名: return data->Get客先名();
      case PartsHeaderText::発注者: return data->Get発注者();
    }
    // Reached for a value that matches none of the cases.
    return "";
  }
  int32_t HeaderJobID(T_DuctPartsDataClass* data) override { return data ? data->Header->JobID : 0; }
  bool HeaderMirror(T_DuctPartsDataClass* data) override { return data && data->Header->Mirror != 0; }
  int32_t HeaderDuctKind(T_DuctPartsDataClass* data) override { return data ? data->Header->DuctKindID : 0; }
  std::string PartsName(T_DuctPartsDataClass* data) override { return data ? data->GetPartsName() : ""; }
  void SheetTakePartOff(T_DuctSheetDataClass* sheet, ShapeRecord part) override { sheet->SubtractPartAccount(part); }
  void SheetRefresh(T_DuctSheetDataClass* sheet) override { sheet->Refresh(); }
  void SheetClearParts(T_DuctSheetDataClass* sheet) override { sheet->ClearCounts(); }
  DPoint SheetPlacePosition(T_DuctSheetDataClass* sheet, int16_t x, int16_t y, const DRect& box) override {
    return sheet->PlacePosition(x, y, box);
  }
};

ModelServices& Services() {
  // Made on first use and kept until the program ends, so the registered pointer stays valid.
  static ModelServices services;
  return services;
}

}  // namespace

void Register_Parts_Model_Services() { Register_Shape_Model_Services(&Services()); }

// The callback is the only changeable state this code holds itself; the lists belong to whoever
// creates them.
void Reset_Parts_Model_State() { PartsCountChanged = nullptr; }

}  // namespace nest
