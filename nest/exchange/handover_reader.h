// The hand-over reader. MRX6 leaves every developed plate of a job in a hand-over folder: the plate
// records (種類.dat), their marking texts (ﾏｰｷﾝｸﾞ.dat), rib lines (ﾘﾌﾞ線.dat), report data (展開帳票.dat),
// display order (表示順.dat) and outline geometry (座標.dat), and DBAddress.dat naming the folder of the
// job database Data.mdb. The reader reads them once at start-up, looks each item up in Data.mdb and turns
// every plate into a part header and every piece into a part of the part list, its outline a chain of
// records in the part list's shape store. Data.mdb stays open while the reader lives: the nesting engine
// and the job CSV look item rows up through it.
//
// Every step reports failure as true and logs its numbered system error; the load stops at the first
// failure. Headers and whole parts made before it stay in the part list; a part whose piece was still
// open is taken out again, so no part is ever left without its End record.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "nest/data/database.h"

namespace nest {

class DuctPartsListServices;
class T_DuctPartsDataClass;
class T_DuctPartsHeaderDataClass;
class T_DuctPartsHeaderListClass;
class T_ShapeDataClass;

// The element kinds of 座標.dat (the low 8 bits of an element's code).
enum GeometryCode : int32_t {
  kGeoLine = 1,
  kGeoArcCCW = 2,
  kGeoArcCW = 3,
  kGeoMove = 4,
  kGeoPierce = 5,
  kGeoCircle = 6,
  kGeoPierceCircle = 7,
  kGeoMoveNoCut = 8,
  kGeoControl = 10,
  kGeoControlNoValue = 11,
  kGeoHeader = 98,
  kGeoPieceStart = 99,
  kGeoMerged = 199,
  kGeoPieceEnd = 253,
  kGeoSeparator = 254,
  kGeoDataEnd = 255,
};

// Flag bits of an element's code, after a shift right by 8.
constexpr int32_t kGeoCurveFirst = 0x1;
constexpr int32_t kGeoCurveLast = 0x2;
constexpr int32_t kGeoFlagNext = 0x4;
constexpr int32_t kGeoSeamEdge = 0x8;
constexpr int32_t kGeoSeamPart = 0x10;
constexpr int32_t kGeoCurveMark = 0x40;

// The names and record layouts of the hand-over files: formats/handover_files.h.
// Pieces one hand-over may hold.
constexpr int32_t kMaxHandOverPieces = 998;

class T_DuctDataClass {
 public:
  // Takes the header list and the shape store of the part list window (the installed one when null).
  explicit T_DuctDataClass(DuctPartsListServices* parts_list = nullptr);
  ~T_DuctDataClass();
  T_DuctDataClass(const T_DuctDataClass&) = delete;
  T_DuctDataClass& operator=(const T_DuctDataClass&) = delete;

  // Reads the hand-over folder; true on failure. An empty folder name does nothing.
  bool Load(const std::filesystem::path& folder);
  // Opens Data.mdb of the folder that DBAddress.dat names, and its four item tables; true on failure.
  bool OpenDataBase(const std::filesystem::path& db_address_file);
  T_DataBaseClass* GetDataBase() { return DataBase.get(); }

  // The data set positioned on the row of the item, or null when the data set is missing or has no row
  // of that 入力ＩＤ.
  DataSet* FindByInputID(int32_t input_id, DataSet* table);
  DataSet* GetKakuTantaiFields(int32_t input_id) { return FindByInputID(input_id, TantaiTable); }
  DataSet* GetKakuSizeFields(int32_t input_id) { return FindByInputID(input_id, SizeTable); }
  DataSet* GetKakuTenchiFields(int32_t input_id) { return FindByInputID(input_id, TenchiTable); }
  DataSet* GetKakuAreaFields(int32_t input_id) { return FindByInputID(input_id, AreaTable); }

  // The steps of Load, each on its file of the hand-over folder; true on failure.
  bool ReadKindFile();
  bool ReadMarkingFile();
  bool ReadRibFile();
  bool ReadReportFile();
  bool ReadOrderFile();
  bool ReadGeometryFile();
  // The two passes over the geometry stream: the rewrite in place, then the parts built from it.
  bool RewriteGeometry(std::vector<double>& data);
  bool BuildParts(const std::vector<double>& data);

  int32_t RibPosition = 0;
  std::vector<double> RibData;
  double LeadInLong = 0.0, LeadInShort = 0.0;
  std::unique_ptr<T_DataBaseClass> DataBase;
  DataSet* TantaiTable = nullptr;
  DataSet* SizeTable = nullptr;
  DataSet* TenchiTable = nullptr;
  DataSet* AreaTable = nullptr;
  DataSet* JobQuery = nullptr;
  std::array<DataSet*, 4> CSVQuery{};
  int32_t JobID = 0;
  int32_t CurrentDuctKind = 0;
  std::filesystem::path HandOverFolder;
  int32_t HeaderCount = 0;
  int32_t PiecesRead = 0;
  DuctPartsListServices* PartsList = nullptr;
  T_DuctPartsHeaderListClass* Headers = nullptr;
  T_ShapeDataClass* Store = nullptr;
  // The job of header 1: delivery date, 伝票NO, 物件NO, 客先名, 発注者 and its site name.
  std::string JobDeliveryDate, Job伝票NO, Job物件NO, Job客先名, Job発注者, JobGenbaName;

 private:
  T_DuctPartsHeaderDataClass* HeaderAt(int32_t index) const;
  // The lead-in of a circle of radius r by the machine's single-line pierce settings.
  void SetLeadInFromCircle(double r);
  void AddPieceMarking(T_DuctPartsHeaderDataClass* header, int32_t piece);
  bool AddPieceRibs();
  // The job texts of header 1 from the job header; true (logged) when the job database refuses them.
  bool ReadJobTexts();
  // A number column of the current row; a text there reads 0 and is logged once per column.
  double NumberField(DataSet& row, std::string_view table, std::string_view column);
  std::set<std::string> LoggedColumns;
};

// True when the last header looked up while reading 展開帳票.dat had no item row in Data.mdb.
extern bool NoJobRow;

void Reset_Handover_Reader_State();

}  // namespace nest
