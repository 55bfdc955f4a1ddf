// The take-off's conversion rows. The words are the estimating program's, so they keep their exact forms:
// full-width letters and digits where the take-off writes them so ("ＡＳ-１１０" with a half-width hyphen),
// half-width katakana where they repeat MRX6's own names.
#include <array>
#include <charconv>
#include <iterator>

#include "mrx6/common/data_schema.h"
#include "mrx6/common/takeoff_schema.h"

namespace mrx6 {
namespace {

constexpr Takeoff_Name_Row Canvas_Rows[] = {
    {1, "ﾅｲﾛﾝﾀｰﾎﾟﾘﾝ", "ナイロンターポリン"}, {2, "ｻｰﾓｸﾛｽｼﾙﾊﾞ", "サーモクロスシルバ"}, {3, "AS-110", "ＡＳ-１１０"},
    {4, "AS-123", "ＡＳ-１２３"},             {5, "AS-132", "ＡＳ-１３２"},             {6, "AS-800", "ＡＳ-８００"},
};

constexpr Takeoff_Name_Row Flexible_Rows[] = {
    {1, "ｱﾙﾐﾌﾚｷ", "アルミフレキ"},
    {2, "鉄ﾌﾚｷ", "鉄フレキ"},
    {3, "ﾜｲﾔｰｱﾙﾐﾌﾚｷ", "ワイヤーアルミフレキ"},
    {4, "ﾊﾟﾜｰﾌﾚｷ", "鉄フレキ"},
    {5, "SDﾌﾚｷ", "ＳＴフレキ"},
    {6, "SUSﾌﾚｷ", "ＳＵＳフレキ"},
    {7, "硬質ﾌﾚｷ", "硬質フレキ"},
    {8, "二重ｱﾙﾐﾌﾚｷ", "アルミ二重フレキ"},
    {9, "ｱﾙﾐｼﾞｬｹｯﾄ保温ﾌﾚｷ", "消音フレキ"},
    {10, "ﾎﾟﾘｼﾞｬｹｯﾄ保温ﾌﾚｷ", "消音フレキ"},
    {11, "HH16M", "消音フレキ"},
    {12, "HH24ACNN", "消音フレキ"},
    {13, "高圧保温ﾌﾚｷ", "消音フレキ耐圧型"},
    {14, "耐湿保温ﾌﾚｷ", "消音フレキ"},
    {15, "HH16M端末なし", "消音フレキ"},
    {16, "HH24ACNN端末なし", "消音フレキ"},
};

constexpr Takeoff_Rename Flexible_Renames[] = {
    {11, "HH214"}, {12, "HH24ACNN"}, {15, "HH214端末なし"}, {16, "HH24ACNN端末なし"}};

constexpr Takeoff_System_Row System_Rows[] = {
    {1, "SA", "ＳＡ", "低圧１"}, {2, "RA", "ＲＡ", "低圧１"}, {3, "SOA", "空調ＯＡ", "低圧１"},
    {4, "OA", "ＯＡ", "低圧１"}, {5, "EA", "ＥＡ", "低圧１"}, {6, "SEA", "排煙", "高圧１"},
};

constexpr Takeoff_Name_Row Method_Rows[] = {
    {0, "なし", "なし"},     {1, "共板", "共板"},       {2, "FG", "FG"},         {3, "相FG", "FG"},
    {4, "共板FG", "共板"},   {5, "内FG", "FG"},         {6, "内共板", "共板"},   {7, "切放", "共板"},
    {8, "ﾄﾞﾝ付共板", "共板"}, {9, "ﾄﾞﾝ付FG", "FG"},      {10, "内ﾋｮｯﾄｺ", "共板"}, {11, "内曲げ", "共板"},
    {12, "外曲げ", "共板"},  {13, "ｸﾞﾙ巻き", "共板"},   {14, "ﾒｯﾂ", "メッツ"},   {15, "ﾊｾﾞ抜き", "共板"},
    {16, "差込S", "共板"},   {17, "差込W", "共板"},     {18, "ﾐﾐ付共板", "共板"}, {19, "KD共板", "共板"},
    {20, "KDFG", "FG"},
};

constexpr Takeoff_Name_Row Material_Rows[] = {
    {0, "なし", "なし"},     {1, "亜鉛", "亜鉛"},         {2, "ｶﾞﾙﾊﾞ", "ガルバ"},     {3, "SUS304", "ＳＵＳ"},
    {4, "塩ﾋﾞ片面", "塩ビ"}, {5, "塩ﾋﾞ両面", "塩ビ"},     {6, "鋼板", "１．６鋼板"},  {7, "ﾎﾞﾝﾃﾞ", "１．６鋼板"},
    {8, "SUS430", "ＳＵＳ"}, {9, "ｽｰﾊﾟｰﾀﾞｲﾏ", "ダイマ"},   {10, "SS", "１．６鋼板"},
};

// The four derived columns of a square shape's conversion row follow from its id by these tables: the
// first line whose ids hold the id gives the value. "B" stands for the shapes the take-off does not
// transfer, "B-0" for those but shape 0, "*" for every id.
constexpr std::string_view Set_B = "0,32,64-67,89,107,123-127,139";
struct Id_Rule {
  std::string_view value;
  std::string_view ids;
};
// Listed by shape name: the estimating program's converted names, stored in the conversion rows; three of them are
// spelled as our shapes are.
constexpr Id_Rule Takeoff_Name_Rules[] = {
    {"なし", "0"},
    {"定尺", "1"},
    {"短管", "2"},
    {"５面ボックス", "25,26"},
    {"６面ボックス", "27-31,99"},
    {"-", "B-0"},
    {"角丸", "33"},
    {"チャンバー", "54"},
    {"ガラリ", "55"},
    {"消音エルボ", "61-63,103"},
    {"９０°エルボ", "104-106,119,120"},
    {"片落管", "109"},
    {"Ｔ管", "110"},
    {"ＲＴ管", "111"},
    {"Ｙ管", "112"},
    {"Ｓ管", "113,114,121"},
    {"クロス管", "115"},
    {"ネック", "116"},
    {"ピンキー", "117,122"},
    {"直管", "118"},
    {"ＦＧ", "129"},
    {"角ダクト㎡", "*"},
};
constexpr Id_Rule Kind_Rules[] = {{"-", "B"}, {"丸ダクト", "104-122,129"}, {"角ダクト", "*"}};
constexpr Id_Rule Size_Rules[] = {
    {"-", "B"},
    {"W1_L1_H1", "25-31,54,55,99"},
    {"W1_H1_L1_R1", "33"},
    {"W1_-_H1_F1F2", "61"},
    {"W1_-_H1", "62,63"},
    {"消音エルボボックス", "103"},
    {"W1_W2", "109"},
    {"W1_-_W2", "111,112"},
    {"W1_W3_W2", "110"},
    {"W1_-_F1_L1", "113,114,121"},
    {"W1_-_W2W3", "115"},
    {"W1", "104-129"},
    {"特殊", "*"},
};
constexpr Id_Rule Quantity_Rules[] = {
    {"-", "B"},
    {"㎡数", "1,2"},
    {"個数", "25-33,54,55,61-63,99,103-106,109-122,129"},
    {"ダクト㎡", "*"},
};

// Whether `id` is among `ids`: comma-separated ids and ranges "a-b".
bool In_Ids(int id, std::string_view ids) {
  if (ids == "*") return true;
  if (ids == "B") return In_Ids(id, Set_B);
  if (ids == "B-0") return id != 0 && In_Ids(id, Set_B);
  while (!ids.empty()) {
    const std::size_t comma = ids.find(',');
    const std::string_view part = ids.substr(0, comma);
    int from = 0, to = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), from);
    to = from;
    if (end != part.data() + part.size() && *end == '-') std::from_chars(end + 1, part.data() + part.size(), to);
    if (id >= from && id <= to) return true;
    if (comma == std::string_view::npos) break;
    ids.remove_prefix(comma + 1);
  }
  return false;
}

template <std::size_t N>
std::string_view First_Match(int id, const Id_Rule (&rules)[N]) {
  for (const Id_Rule& r : rules)
    if (In_Ids(id, r.ids)) return r.value;
  return {};
}

constexpr int Unused_Shape = 45;  // "空欄": never a shape, so it has no conversion row
constexpr int Last_First_Shape = 146;

// Listed by shape name: the conversion rows of the later shapes by id, as the take-off table stores them.
constexpr Takeoff_Shape_Row Later_Shape_Rows[] = {
    {147, "丸WRTYB管", "-", "-", "-", "-"},
    {148, "丸RB管", "-", "-", "-", "-"},
    {149, "丸WOT", "-", "-", "-", "-"},
    {150, "丸Oﾋﾟﾝｷｰ", "-", "-", "-", "-"},
    {151, "丸Oｶﾗｰ", "-", "-", "-", "-"},
    {152, "S90", "角ダクト㎡", "角ダクト", "特殊", "ダクト㎡"},
    {153, "変形短管", "短管", "角ダクト", "特殊", "㎡数"},
    {154, "丸TY管", "-", "-", "-", "-"},
    {155, "丸RTY管", "-", "-", "-", "-"},
    {156, "丸両角度短管", "直管", "丸ダクト", "W1", "個数"},
    {157, "丸H管", "-", "-", "-", "-"},
    {158, "BL6面ﾎﾞｯｸｽ分離", "６面ボックス", "角ダクト", "W1_L1_H1", "個数"},
    {159, "丸ｴﾙﾎﾞ_横繋ぎ", "９０°エルボ", "丸ダクト", "W1", "個数"},
    {160, "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", "ガラリ", "角ダクト", "W1_L1_H1", "個数"},
};

// The round and secondary shapes by id 1-59 (names as Spec_形状名（丸副） lists them): take-off name, class,
// lines per item, split by material, size pattern, quantity kind.
struct Secondary_Words {
  const char* takeoff;
  const char* kind;
  int32_t lines;
  bool by_material;
  const char* size_text;
  const char* quantity_text;
};
constexpr Secondary_Words Not_Transferred{"-", "-", 0, false, "-", "-"};
constexpr Secondary_Words Support{"支持金物", "支持金物", 1, true, "-", "計Kg数"};
constexpr Secondary_Words Square_FG{"ＦＧ", "角ダクト", 1, true, "-", "計Kg数"};
constexpr Secondary_Words Net{"ＳＵＳ金網", "金網", 1, false, "W1_H1", "個数"};
constexpr Secondary_Words Hood{"フード", "フード", 1, true, "W1_L1_H1", "個数"};
constexpr Secondary_Words Double_Hood{"２重フード", "フード", 1, true, "W1_L1_H1", "個数"};
constexpr Secondary_Words Secondary_Rows[] = {
    {"直管", "丸ダクト", 1, false, "C1", "L1×数量"},              // 1 丸_直
    {"直管", "丸ダクト", 1, false, "C1", "L1×数量"},              // 2 丸_1.6
    Not_Transferred,                                               // 3 丸_ｽﾘｰﾌﾞ
    Not_Transferred,                                               // 4 丸_ｴﾙﾎﾞ
    {"45°エルボ", "丸ダクト", 1, false, "C1", "個数"},            // 5 丸_45
    {"90°エルボ", "丸ダクト", 1, false, "C1", "個数"},            // 6 丸_90
    {"45°エルボ", "丸ダクト", 1, false, "C1", "個数"},            // 7 丸_45ﾌﾟﾚｽ
    {"90°エルボ", "丸ダクト", 1, false, "C1", "個数"},            // 8 丸_90ﾌﾟﾚｽ
    {"片落管", "丸ダクト", 1, false, "C1_C2", "個数"},             // 9 丸_ﾚｼﾞｭｰｻｰ
    {"Ｓ管", "丸ダクト", 1, false, "C1_-_F1_L1", "個数"},          // 10 丸_S
    {"Ｔ管", "丸ダクト", 1, false, "C1_-_C3", "個数"},             // 11 丸_T
    {"ＲＴ管", "丸ダクト", 1, false, "C1_C2_C3", "個数"},          // 12 丸_RT
    {"Ｔ管キャップ", "丸ダクト", 2, false, "C1_-_C3", "個数"},     // 13 丸_TM
    {"Ｙ管", "丸ダクト", 1, false, "C1_-_C3", "個数"},             // 14 丸_Y
    {"Ｙ管片落管", "丸ダクト", 2, false, "C1_C2_C3", "個数"},      // 15 丸_RY
    {"Ｙ管45°エルボ", "丸ダクト", 2, false, "C1_-_C3", "個数"},   // 16 丸_TY
    {"Ｙ管片落管45°エルボ", "丸ダクト", 3, false, "C1_C2_C3", "個数"},  // 17 丸_RTY
    {"クロス管", "丸ダクト", 1, false, "C1_-_C3C4", "個数"},       // 18 丸_ｸﾛｽ
    {"クロス管キャップ", "丸ダクト", 2, false, "C1_-_C3C4", "個数"},  // 19 丸_ｸﾛｽM
    {"Ｒクロス管", "丸ダクト", 1, false, "C1_C2_C3C4", "個数"},    // 20 丸_Rｸﾛｽ
    Not_Transferred,                                               // 21 丸_WY
    {"キャップ", "丸ダクト", 1, false, "C1", "個数"},              // 22 丸_ｷｬｯﾌﾟ
    {"ニップル", "丸ダクト", 1, false, "C1", "個数"},              // 23 丸_ﾆｯﾌﾟﾙ
    {"Ｔカラー", "丸ダクト", 1, false, "C1", "個数"},              // 24 丸_ｶﾗｰ
    {"ネック", "丸ダクト", 1, false, "C1", "個数"},                // 25 丸_ﾈｯｸ
    {"ピンキー", "丸ダクト", 1, false, "C1", "個数"},              // 26 丸_ﾋﾟﾝｷｰ
    {"フレキ", "フレキ", 1, true, "C1", "フレキ数量"},             // 27 ﾌﾚｷ一般
    {"消音フレキ", "フレキ", 1, true, "C1", "フレキ数量"},         // 28 ﾌﾚｷ消音
    Square_FG,                                                     // 29 FG_穴有
    {"補強", "角ダクト", 1, true, "-", "計Kg数"},                  // 30 FG_穴無
    Not_Transferred,                                               // 31 共板ﾌﾗﾝｼﾞ
    Square_FG,                                                     // 32 合角FG1
    Square_FG,                                                     // 33 合角FG2
    Square_FG,                                                     // 34 合角FG3
    Square_FG,                                                     // 35 合角FG4
    {"ＦＧ", "丸ダクト", 1, true, "W1", "個数"},                   // 36 合丸FG_穴有
    {"ＦＧ", "丸ダクト", 1, true, "W1", "個数"},                   // 37 合丸FG_穴無
    Support,                                                       // 38 ﾌﾞﾗｹｯﾄ1
    Support,                                                       // 39 ﾌﾞﾗｹｯﾄ2
    Support,                                                       // 40 ﾌﾞﾗｹｯﾄ3
    Support,                                                       // 41 L型
    Support,                                                       // 42 ﾀﾞｸﾄ足
    Support,                                                       // 43 ﾌﾚ止め
    Support,                                                       // 44 ｽﾞﾘ止め
    Support,                                                       // 45 Wｱﾝｸﾞﾙ3分
    Support,                                                       // 46 Wｱﾝｸﾞﾙ4分
    Support,                                                       // 47 ｳﾏ_2本足
    Support,                                                       // 48 ｳﾏ_4本足
    Net,                                                           // 49 金網_ｸﾘﾝﾌﾟ
    Net,                                                           // 50 金網_防虫
    Net,                                                           // 51 金網_防鳥
    {"キャンバス", "キャンバス", 1, true, "W1_L1_H1", "個数"},     // 52 ｷｬﾝﾊﾞｽ
    Hood,                                                          // 53 ﾌｰﾄﾞ箱形
    Hood,                                                          // 54 ﾌｰﾄﾞ山形
    Hood,                                                          // 55 ﾌｰﾄﾞ囲い
    Double_Hood,                                                   // 56 ﾌｰﾄﾞ二重_下面ｽﾛｯﾄﾙ
    Double_Hood,                                                   // 57 ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ
    Net,                                                           // 58 金網
    Support,                                                       // 59 ﾌﾞﾗｹｯﾄ4
};
static_assert(std::size(Secondary_Rows) == 59);

// The value ends in one half-width blank: the estimating program's own spelling.
constexpr const char* Secondary_FG = "FＧ（副資材） ";
constexpr Takeoff_Rename Secondary_Renames[] = {
    {29, Secondary_FG}, {30, Secondary_FG}, {32, Secondary_FG}, {33, Secondary_FG}, {34, Secondary_FG},
    {35, Secondary_FG}, {36, Secondary_FG}, {37, Secondary_FG}, {38, "その他"},    {39, "その他"},
    {40, "その他"},     {41, "その他"},     {42, "その他"},     {43, "その他"},     {47, "その他"},
    {48, "その他"},     {59, "その他"},     {44, "加工品"},     {45, "アングル"},   {46, "アングル"},
};

}  // namespace

std::span<const Takeoff_Name_Row> Takeoff_Canvas_Rows() { return Canvas_Rows; }
std::span<const Takeoff_Name_Row> Takeoff_Flexible_Rows() { return Flexible_Rows; }
std::span<const Takeoff_System_Row> Takeoff_System_Rows() { return System_Rows; }
std::span<const Takeoff_Name_Row> Takeoff_Method_Rows() { return Method_Rows; }
std::span<const Takeoff_Name_Row> Takeoff_Material_Rows() { return Material_Rows; }
std::span<const Takeoff_Shape_Row> Takeoff_Later_Shape_Rows() { return Later_Shape_Rows; }
std::span<const Takeoff_Rename> Takeoff_Flexible_Renames() { return Flexible_Renames; }
std::span<const Takeoff_Rename> Takeoff_Secondary_Renames() { return Secondary_Renames; }

std::vector<Takeoff_Shape_Row> Takeoff_Shape_Rows() {
  std::vector<Takeoff_Shape_Row> rows;
  for (int id = 0; id <= Last_First_Shape; ++id) {
    if (id == Unused_Shape) continue;
    rows.push_back({static_cast<int16_t>(id), Square_Shape_Name(id), First_Match(id, Takeoff_Name_Rules),
                    First_Match(id, Kind_Rules), First_Match(id, Size_Rules), First_Match(id, Quantity_Rules)});
  }
  return rows;
}

std::vector<Takeoff_Secondary_Row> Takeoff_Secondary_Rows() {
  std::vector<Takeoff_Secondary_Row> rows;
  for (int id = 1; id <= static_cast<int>(std::size(Secondary_Rows)); ++id) {
    const Secondary_Words& w = Secondary_Rows[id - 1];
    rows.push_back({static_cast<int16_t>(id), Secondary_Shape_Name(id), w.takeoff, w.kind, w.lines, w.by_material,
                    w.size_text, w.quantity_text});
  }
  return rows;
}

std::string_view Takeoff_Hokyo_Name(int position) {
  if (position == 0) return "なし";
  if (position >= 1 && position <= 4) return "FG";
  if (position == 10) return "縦補強";
  return "補強";
}

std::string_view Takeoff_Flag_Text(bool flag) { return flag ? "-1" : "0"; }

}  // namespace mrx6
