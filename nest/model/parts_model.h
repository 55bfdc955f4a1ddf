// Parts and their headers. A part header holds what the pieces of one developed plate share: job texts,
// the item's identity, material, thickness, seam and duct kind, sizes, areas, marking texts and the
// display order of its pieces. A part is one piece to cut: its header, its piece number, its Parts record
// in the part list's shape store and its counts. The part list and the header list own them. A single
// part is saved to and loaded from a stock file (.nst): an INI text in CP932 with the sections Header,
// Parts and Shape, the last holding the part's record images.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "nest/shape/shape_data.h"
#include "nest/shape/shape_record.h"

namespace vb {
class IniFile;
}

namespace nest {

class T_DuctDataClass;

// A fixed text field of 40 bytes: CP932, ended by a 0 byte, at most 39 bytes of text.
struct FixedText40 {
  std::array<char, 40> Bytes{};
  // The text as UTF-8.
  std::string Text() const;
  // Stores the text, cut to 39 bytes without splitting a double-byte character.
  void Set(std::string_view utf8);
  bool operator==(const FixedText40&) const = default;
};

struct PartsOrderEntry {
  double A = 0, B = 0, C = 0;
  uint8_t Present = 0, First = 0, Last = 0, Flag = 0;
};

struct MarkingEntry {
  FixedText40 Text1, Text2;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Angle = 0;
  uint16_t Length1 = 0, Length2 = 0;
};

class T_DuctPartsHeaderDataClass {
 public:
  // A new header is zero-filled; Clear makes it so again.
  void Clear() { *this = T_DuctPartsHeaderDataClass(); }

  T_DuctDataClass* owner = nullptr;
  std::array<double, 9> Area{};
  double ItemArea = 0, ItemPlasmaArea = 0;
  int32_t DuctID = 0, JobID = 0;
  uint16_t DuctPartsNumber = 0, W1 = 0, H1 = 0, W2 = 0, H2 = 0;
  int16_t SlotNumber = 0;
  uint8_t PieceCount = 0, Quantity = 0, DuctKindID = 0, DivisionCount = 0, PlateNumber = 0, KindFlag1 = 0,
          Mirror = 0, Material = 0, Thickness = 0, NamingKind = 0, Haze = 0, Oversize = 0;
  FixedText40 GenbaName, KeitouName, 伝票NO, 物件NO, 客先名, 発注者;
  std::array<PartsOrderEntry, 21> Order{};
  std::array<MarkingEntry, 9> PrintText{};
  std::array<MarkingEntry, 9> CutMarkingText{};
  double PrintTextWidth = 0, PrintTextHeight = 0, MarkTextWidth = 0, MarkTextHeight = 0;
  std::array<std::array<double, 2>, 9> Turn{};
  int16_t MarkingPrintSetting = 0;

  int32_t MaterialThicknessID() const { return Material * 10 + Thickness; }
  void SetMaterialThicknessID(int32_t id);

  std::string GetMaterialName() const;
  std::string GetThicknessName() const;
  std::string GetThicknessCode() const;
  std::string GetMaterialIDText() const;
  std::string GetMaterialThicknessText() const;
  std::string GetDuctKindName() const;
  std::string GetSizeText() const;
};

class T_DuctPartsDataClass {
 public:
  explicit T_DuctPartsDataClass(T_DuctPartsHeaderDataClass* header);
  ~T_DuctPartsDataClass();
  T_DuctPartsDataClass(const T_DuctPartsDataClass&) = delete;
  T_DuctPartsDataClass& operator=(const T_DuctPartsDataClass&) = delete;

  uint8_t PartsNumber = 0;
  T_DuctPartsHeaderDataClass* Header = nullptr;
  ShapeRecord PartsRecord;
  PartsOrderEntry* OrderEntry = nullptr;
  uint16_t Remaining = 0;
  uint16_t Placed = 0;
  // The number of the piece being handed to the nesting engine (Placed + 1 at that moment).
  int16_t CopyNumber = 0;
  double Width = 0, Height = 0;

  void SetPartsNumber(uint8_t n);
  double GetArea() const;
  double GetRectArea() const;
  std::string GetGenbaName() const;
  std::string GetKeitouName() const;
  std::string Get伝票NO() const;
  std::string Get物件NO() const;
  std::string Get客先名() const;
  std::string Get発注者() const;
  uint16_t GetDuctPartsNumber() const { return Header->DuctPartsNumber; }
  std::string GetPartsSuffix() const;
  std::string GetPartsName() const;
  std::string GetPartsKey() const;
  std::string GetDuctKindName() const { return Header->GetDuctKindName(); }
  std::string GetHazeName() const;
  std::string GetHazeFullName() const;
  std::string GetMaterialName() const { return Header->GetMaterialName(); }
  std::string GetSizeText() const { return Header->GetSizeText(); }
  std::string GetCountText() const;
  std::string GetCutMarkingText1() const;
  std::string GetCutMarkingText2() const;
  void PlaceOnSheet();
  void ReturnFromSheet();
  bool IsOnSheet() const { return Placed != 0; }
  bool IsPlaceable(int32_t material, int32_t thickness) const;
  bool IsOversize() const { return Header->Oversize != 0; }
  bool IsNotHandedOver() const { return Header->owner == nullptr; }

  // The stock file of this part under `stock_folder` (its material and thickness folders are made).
  std::filesystem::path GetStockFileName(const std::filesystem::path& stock_folder) const;
  void SaveToStockFile(const std::filesystem::path& file_name) const;
  // Reads sections Parts and Header into this part and its header.
  void LoadPartsSection(const vb::IniFile& ini);
};

// A name part of a stock file name that always stays one name in its folder: folder separators, "..",
// characters reserved in file names and control characters become "_"; an empty part becomes "_".
std::string StockFileNamePart(std::string_view text);

class T_DuctPartsListClass {
 public:
  T_DuctPartsListClass();
  ~T_DuctPartsListClass();
  T_DuctPartsListClass(const T_DuctPartsListClass&) = delete;
  T_DuctPartsListClass& operator=(const T_DuctPartsListClass&) = delete;

  T_DuctPartsDataClass* Add(T_DuctPartsHeaderDataClass* header);
  void Remove(T_DuctPartsDataClass* part);
  int32_t CountGroups();
  void GetGroup(int32_t k, int32_t& material, int32_t& thickness) const;

  int32_t Capacity = 999;
  int32_t GroupCount = 0;
  std::array<std::array<uint16_t, 9>, 8> Count{};
  std::array<uint16_t, 8 * 9 + 1> Groups{};
  std::array<T_DuctPartsDataClass*, 1000> Slots{};
  int32_t PartsCount = 0;
};

class T_DuctPartsHeaderListClass {
 public:
  T_DuctPartsHeaderListClass() = default;
  ~T_DuctPartsHeaderListClass() { Clear(); }
  T_DuctPartsHeaderListClass(const T_DuctPartsHeaderListClass&) = delete;
  T_DuctPartsHeaderListClass& operator=(const T_DuctPartsHeaderListClass&) = delete;

  void Clear();
  T_DuctPartsHeaderDataClass* Add(T_DuctDataClass* owner);
  T_DuctPartsHeaderDataClass* AddLocal() { return Add(nullptr); }

  int32_t Capacity = 500;
  std::array<T_DuctPartsHeaderDataClass*, 501> Slots{};
  int32_t HeaderCount = 0;
};

// Loads the stock file `path` as a new header and part of the lists, its chain into `store`; null when
// a list is full or the file holds no part.
T_DuctPartsDataClass* LoadStockParts(const std::filesystem::path& path, T_ShapeDataClass& store,
                                     T_DuctPartsHeaderListClass& headers, T_DuctPartsListClass& parts);

// Called after a part's counts change (the part list window refreshes the part's row).
extern void (*PartsCountChanged)(T_DuctPartsDataClass* part);

void Register_Parts_Model_Services();
void Reset_Parts_Model_State();

}  // namespace nest
