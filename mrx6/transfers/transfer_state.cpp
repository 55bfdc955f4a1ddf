/*
 * Holds the state that a transfer shares and opens the three recordsets of its group.
 * Tensou_Zai_ID and Tensou_Ita_Jouken must be set first; Tensou_Sets_Open then parses the
 * condition, closes the old sets and runs one query for each set. Only the comparison operator is
 * spliced into the query text, since SQL cannot bind an operator. Run_State_Init prepares the
 * working values of one run, while Reset_Transfer_State also clears the group and the values that
 * a run keeps.
 */
#include "mrx6/transfers/transfer_state.h"

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "platform/text/error.h"

namespace mrx6::mrx4 {

int16_t Tensou_Zai_ID = 0;
std::string Tensou_Ita_Jouken;
int16_t Tensou_End_Flag = 0;
db::Recordset Tensou_Kaku_Rs;
db::Recordset Tensou_Kaikou_Rs;
db::Recordset Tensou_Maru_Rs;

// The start values here equal those that Run_State_Init assigns, so a change to one belongs in the
// other too.
int16_t Inp_RecNo = 1;
std::string Inp_Shape;
std::string Inp_Code = "0";
std::array<int16_t, 5> Inp_Koho{};
int16_t Inp_TankanKind = 0;
std::array<int16_t, 4> Hosei_S{};
std::array<int16_t, 4> Hosei_W{};
int16_t ItaKazu_Box6 = 1, ItaKazu_KiguBox = 1, ItaKazu_Kigu = 1;
std::array<int16_t, 3> KakuMaru_WH{};
int16_t Tensou_Extra_Count = 0;
std::array<int16_t, 5> Inp_SetuKind{};
std::array<int16_t, 5> Inp_ChokuSun{};
int16_t TumaBun_Size = 0;
std::array<int16_t, 3> TumaBun_Tunagi{};
int16_t Spot_Siro = 0;
int16_t Heisi_Fukasi = 0;

namespace {

// Columns in the order the record writers and the flag pass know them: the item, its site, its sizes and
// ends, then the columns read by name.
constexpr const char* Kaku_Query =
    "SELECT k.ﾃﾞｰﾀＩＤ, k.入力ＩＤ, g.現場名, m.系統ＩＤ, k.板厚ＩＤ1, k.板厚ＩＤ2, k.板厚ＩＤ3, k.単品番号1, k.単品番号2, "
    "s.形状名, s.展開ﾌﾗｸﾞ, k.ﾀﾞｸﾄ材質ＩＤ, k.ﾊｾﾞＩＤ, k.内ﾊｾﾞID, k.ﾘﾌﾞＩＤ, k.向きID, k.分割数, k.数量, c.*, t.*, z.*, "
    "k.二又ｴﾙﾎﾞ向きID, k.二又ﾌﾚ設定ID, k.BL分割数, k.BL分割接続工法, k.勾配向き, k.分割工法1, k.内貼ID, k.開口ﾌﾗｸﾞ, "
    "k.分割鋼材ｻｲｽﾞ1, k.分割鋼材ｻｲｽﾞ2, k.分割鋼材ｻｲｽﾞ3, m.仕様ＩＤ, k.ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ "
    "FROM Data_角_単体設定 AS k "
    "INNER JOIN Data_角_ｻｲｽﾞ AS z ON z.入力ＩＤ = k.入力ＩＤ "
    "INNER JOIN Data_角_接続口 AS c ON c.入力ＩＤ = k.入力ＩＤ "
    "INNER JOIN Data_角_天平地平 AS t ON t.入力ＩＤ = k.入力ＩＤ "
    "INNER JOIN [Spec_形状名（角）] AS s ON s.形状名ＩＤ = k.形状名ID "
    "INNER JOIN Data_ﾒｲﾝ_設定 AS m ON m.ﾃﾞｰﾀＩＤ = k.ﾃﾞｰﾀＩＤ "
    "INNER JOIN Spec_現場名 AS g ON g.物件名ID = m.物件名ID "
    "WHERE k.ﾃﾞｰﾀＩＤ = ? AND k.板厚ＩＤ1 {op} ? AND s.展開ﾌﾗｸﾞ <> 0 AND k.ﾀﾞｸﾄ材質ＩＤ = ? AND k.ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = 0 "
    "ORDER BY k.入力ＩＤ";

// The shape table is not joined, so openings can appear for items that the square set leaves out.
// A reader has to match 入力ＩＤ; both sets are sorted by it.
constexpr const char* Kaikou_Query =
    "SELECT k.ﾃﾞｰﾀＩＤ, k.ﾀﾞｸﾄ材質ＩＤ, k.板厚ＩＤ1, h.入力ＩＤ, h.開口面, h.開口座標Ｘ, h.開口座標Ｙ, h.開口座標Ｘ2, "
    "h.開口座標Ｙ2, h.開口形状ID, h.Ｗ（φ）ｻｲｽﾞ, h.Ｈｻｲｽﾞ, z.L1, z.F1, z.S2, k.ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ "
    "FROM Data_角_単体設定 AS k "
    "INNER JOIN Data_角_ｻｲｽﾞ AS z ON z.入力ＩＤ = k.入力ＩＤ "
    "INNER JOIN Data_角_開口 AS h ON h.入力ＩＤ = k.入力ＩＤ "
    "WHERE k.ﾃﾞｰﾀＩＤ = ? AND k.ﾀﾞｸﾄ材質ＩＤ = ? AND k.板厚ＩＤ1 {op} ? AND k.ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = 0 "
    "ORDER BY h.入力ＩＤ";

// The joins to Spec_板厚 and Spec_ﾀﾞｸﾄ材質 add no columns, but as inner joins they drop items whose
// thickness or material id has no row there.
constexpr const char* Maru_Query =
    "SELECT r.ﾃﾞｰﾀID, r.丸副入力ID, g.現場名, s.形状名, r.ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ, r.ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ, r.単品No1, r.単品No2, "
    "m.仕様ＩＤ, r.鉄板材質, r.鉄板寸度, r.接続ｼﾛ, r.分割数ID, r.数量, z.* "
    "FROM Data_丸副_単体設定 AS r "
    "INNER JOIN [Spec_形状名（丸副）] AS s ON s.形状名ＩＤ = r.丸副名ID "
    "INNER JOIN Data_ﾒｲﾝ_設定 AS m ON m.ﾃﾞｰﾀＩＤ = r.ﾃﾞｰﾀID "
    "INNER JOIN Data_丸副_ｻｲｽﾞ AS z ON z.丸副入力ＩＤ = r.丸副入力ID "
    "INNER JOIN Spec_板厚 AS t ON t.板厚ＩＤ = r.鉄板寸度 "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 AS d ON d.ﾀﾞｸﾄ材質ＩＤ = r.鉄板材質 "
    "INNER JOIN Spec_現場名 AS g ON g.物件名ID = m.物件名ID "
    "WHERE r.ﾃﾞｰﾀID = ? AND r.ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ <> 0 AND r.ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = 0 AND r.鉄板材質 = ? AND r.鉄板寸度 {op} ? "
    "ORDER BY r.丸副入力ID";

// Works on its own copy of the query. The 4 is the length of "{op}"; a query without that mark
// would make replace throw std::out_of_range.
std::string With_Op(std::string sql, const char* op) {
  const std::size_t at = sql.find("{op}");
  return sql.replace(at, 4, op);
}

}  // namespace

// The returned op points to one of the literals in the loop, not into the condition, so it stays
// valid after the condition changes.
Ita_Jouken Ita_Jouken_Parse(const std::string& condition) {
  for (const char* op : {"<=", ">="}) {
    // A length above 2 leaves at least one character after the operator, so stoi does not get an
    // empty text.
    if (condition.size() > 2 && condition.compare(0, 2, op) == 0) {
      const std::string digits = condition.substr(2);
      // Four digits allow at most 9999, which fits in int16_t. "<=5" gives the bound 5, while "<=5
      // OR 1=1" fails on the blank and ends in the error below.
      if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 4)
        return {op, static_cast<int16_t>(std::stoi(digits))};
    }
  }
  throw helmcam::Error("板厚の条件 \"" + condition + "\" は転送できません");
}

void Tensou_Sets_Open() {
  // Parsed before anything is closed, so a bad condition throws and leaves the earlier sets open.
  const Ita_Jouken ita = Ita_Jouken_Parse(Tensou_Ita_Jouken);
  Tensou_Sets_Close();
  // The values follow the order of the question marks: here the bound comes before the material,
  // in the two queries below after it.
  Tensou_Kaku_Rs.Open(Data_Con, With_Op(Kaku_Query, ita.op), {Bukken_ID, ita.bound, Tensou_Zai_ID});
  Tensou_Kaikou_Rs.Open(Data_Con, With_Op(Kaikou_Query, ita.op), {Bukken_ID, Tensou_Zai_ID, ita.bound});
  Tensou_Maru_Rs.Open(Data_Con, With_Op(Maru_Query, ita.op), {Bukken_ID, Tensou_Zai_ID, ita.bound});
}

void Tensou_Sets_Close() {
  for (db::Recordset* rs : {&Tensou_Kaku_Rs, &Tensou_Kaikou_Rs, &Tensou_Maru_Rs}) {
    if (!rs->IsOpen()) continue;
    // An edit still pending is discarded, not stored, before the set closes.
    if (rs->EditPending()) rs->CancelUpdate();
    rs->Close();
  }
}

// Leaves the group, its open sets and Tensou_End_Flag alone, so it can run after Tensou_Sets_Open.
void Run_State_Init() {
  Inp_RecNo = 1;
  Inp_Shape.clear();
  Inp_Code = "0";
  ItaKazu_Box6 = ItaKazu_KiguBox = ItaKazu_Kigu = 1;
  KakuMaru_WH = {};
  Tensou_Extra_Count = 0;
  Inp_ChokuSun = {};
  TumaBun_Size = 0;
  TumaBun_Tunagi = {};
  Spot_Siro = 0;
  Heisi_Fukasi = 0;
}

// Afterwards the condition is empty, and Tensou_Sets_Open throws until a new one is set.
void Reset_Transfer_State() {
  Tensou_Zai_ID = 0;
  Tensou_Ita_Jouken.clear();
  Tensou_End_Flag = 0;
  Tensou_Sets_Close();
  Run_State_Init();
  Inp_Koho = {};
  Inp_TankanKind = 0;
  Hosei_S = {};
  Hosei_W = {};
  Inp_SetuKind = {};
}

}  // namespace mrx6::mrx4
