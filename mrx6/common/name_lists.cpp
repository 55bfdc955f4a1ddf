#include "mrx6/common/name_lists.h"

#include "mrx6/common/job_db.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace mrx6 {

std::array<std::array<std::string, Siyo_Name_Entries + 1>, Siyo_Name_Lists + 1> Siyo_Name_List;
std::array<std::array<double, Siyo_Size_Entries + 1>, Siyo_Size_Lists + 1> Siyo_Size_List;
std::array<std::string, Kei_Name_Max + 1> Kei_Name_List;

namespace {

// The columns of 仕様_名称 in list order 1-15.
constexpr const char* Name_Columns[Siyo_Name_Lists] = {
    "ﾊｾﾞ名称", "ﾘﾌﾞ名称", "ｱﾝｸﾞﾙ色", "ｱﾝｸﾞﾙｻｲｽﾞ", "ｱﾝｸﾞﾙ材質", "ﾌﾚｷ種類1", "ﾌﾚｷ種類2", "板圧",
    "ﾊﾟｯｷﾝ", "ﾊﾟｯｷﾝｻｲｽﾞ", "ｼｰﾙ", "消耗品材質", "鉄板材質", "養生", "工法"};
// The columns of 仕様_ｻｲｽﾞ in list order 1-4.
constexpr const char* Size_Columns[Siyo_Size_Lists] = {"分割Lｻｲｽﾞ", "直管Lｻｲｽﾞ", "伸びLｻｲｽﾞ", "短管Lｻｲｽﾞ"};

}  // namespace

const std::string& Siyo_Name_Entry(int n, int i) {
  static const std::string empty;
  if (n < 1 || n > Siyo_Name_Lists || i < 1 || i > Siyo_Name_Entries) return empty;
  return Siyo_Name_List[n][i];
}

double Siyo_Size_Entry(int n, int i) {
  if (n < 1 || n > Siyo_Size_Lists || i < 1 || i > Siyo_Size_Entries) return 0;
  return Siyo_Size_List[n][i];
}

void Siyo_NameList_Load() {
  for (auto& list : Siyo_Name_List) list.fill(std::string());
  db::Recordset rs;
  rs.OpenTable(Data_Con, "仕様_名称");
  for (int i = 1; i <= Siyo_Name_Entries && !rs.Eof(); ++i, rs.MoveNext())
    for (int n = 1; n <= Siyo_Name_Lists; ++n) Siyo_Name_List[n][i] = rs[Name_Columns[n - 1]].AsString("");
  rs.Close();
}

void Siyo_SizeList_Load() {
  for (auto& list : Siyo_Size_List) list.fill(0);
  db::Recordset rs;
  rs.OpenTable(Data_Con, "仕様_ｻｲｽﾞ");
  for (int i = 1; i <= Siyo_Size_Entries && !rs.Eof(); ++i, rs.MoveNext())
    for (int n = 1; n <= Siyo_Size_Lists; ++n) Siyo_Size_List[n][i] = rs[Size_Columns[n - 1]].AsDouble(0);
  rs.Close();
}

void Kei_Name_Load() {
  Kei_Name_List.fill(std::string());
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT 形状名ID, 形状名 FROM [Spec_形状名(角）]");
  for (; !rs.Eof(); rs.MoveNext()) {
    // A row whose id is no whole number in range, or whose id or name is Null, is skipped.
    try {
      if (rs["形状名ID"].IsNull() || rs["形状名"].IsNull()) continue;
      const int16_t k = rs["形状名ID"].AsInt16();  // a text that is no number, or beyond 16 bits, throws
      if (k < 0 || k > Kei_Name_Max) continue;
      Kei_Name_List[static_cast<std::size_t>(k)] = rs["形状名"].AsString();
    } catch (const db::Error&) {
      continue;  // the id does not convert
    }
  }
  rs.Close();
}

void Reset_Name_Lists_State() {
  for (auto& list : Siyo_Name_List) list.fill(std::string());
  for (auto& list : Siyo_Size_List) list.fill(0);
  Kei_Name_List.fill(std::string());
}

}  // namespace mrx6
