#include "mrx6/common/data_schema.h"

#include <string>
#include <string_view>
#include <system_error>

#include "platform/db/connection.h"
#include "platform/files/file_error.h"

namespace mrx6 {
namespace {

using db::ColumnDef;
using db::ColumnType;
using db::TableDef;

ColumnDef Counter(std::string name) { return {std::move(name), ColumnType::Counter}; }
ColumnDef Int(std::string name) { return {std::move(name), ColumnType::Integer}; }
ColumnDef Lng(std::string name) { return {std::move(name), ColumnType::Long}; }
ColumnDef Dbl(std::string name) { return {std::move(name), ColumnType::Double}; }
ColumnDef Txt(std::string name, int size = 50) { return {std::move(name), ColumnType::Text, size}; }
ColumnDef YesNo(std::string name) { return {std::move(name), ColumnType::YesNo}; }
ColumnDef Date(std::string name) { return {std::move(name), ColumnType::DateTime}; }
// A key column whose values the program gives (shape ids, fixed spec positions).
ColumnDef Key(std::string name, ColumnType type) { return ColumnDef(std::move(name), type).Key(); }

// A small name table of the job header: counter id, then the name.
TableDef NameTable(std::string table, std::string id, std::string name) {
  return {std::move(table), {Counter(std::move(id)), Txt(std::move(name))}};
}

// Item tables of a square duct, in the order the item deletion walks them. Only the columns that the
// job database layer itself reads are written down so far; the item records append theirs.
std::vector<TableDef> SquareItemTables() {
  return {
      {"Data_角_単体設定",
       {Counter("入力ＩＤ"), Lng("ﾃﾞｰﾀＩＤ"), Lng("関連No"), Lng("ﾌﾞﾛｯｸID"), Lng("形状名ID"), Txt("単品番号1"),
        Txt("単品番号2")}},
      {"Data_角_ｻｲｽﾞ", {Lng("入力ＩＤ")}},
      {"Data_角_接続口", {Lng("入力ＩＤ")}},
      {"Data_角_補強", {Lng("入力ＩＤ")}},
      {"Data_角_天平地平", {Lng("入力ＩＤ")}},
      {"Data_角_㎡数", {Lng("入力ＩＤ")}},
      {"Data_角_消耗品関連", {Lng("入力ＩＤ")}},
      {"Data_角_開口", {Lng("入力ＩＤ")}},
      {"Data_角_展開設定", {Lng("入力ＩＤ")}},
  };
}

std::vector<TableDef> BuildDataMdb() {
  std::vector<TableDef> t;
  t.push_back({"ﾊﾞｰｼﾞｮﾝ番号", {Dbl("Ver_No")}});

  // Square shapes; the step to data version 28 writes the columns in this order.
  t.push_back({"Spec_形状名（角）",
               {Key("形状名ID", ColumnType::Integer), Txt("形状名"), Int("単品図ＩＤ"), Int("ﾘｽﾄＩＤ"),
                YesNo("消耗品ﾌﾗｸﾞ"), YesNo("㎡ﾌﾗｸﾞ"), YesNo("展開ﾌﾗｸﾞ"), Txt("形状名_英語")}});

  // Name lists: one column per list, entry i in row i. 工法 came last, added by the update tool.
  const std::vector<ColumnDef> names = {Txt("ﾊｾﾞ名称"), Txt("ﾘﾌﾞ名称"), Txt("ｱﾝｸﾞﾙ色"), Txt("ｱﾝｸﾞﾙｻｲｽﾞ"),
                                        Txt("ｱﾝｸﾞﾙ材質"), Txt("ﾌﾚｷ種類1"), Txt("ﾌﾚｷ種類2"), Txt("板圧"),
                                        Txt("ﾊﾟｯｷﾝ"), Txt("ﾊﾟｯｷﾝｻｲｽﾞ"), Txt("ｼｰﾙ"), Txt("消耗品材質"),
                                        Txt("鉄板材質"), Txt("養生"), Txt("工法")};
  t.push_back({"仕様_名称", names});
  t.push_back({"仕様_名称_英語", names});
  t.push_back({"仕様_ｻｲｽﾞ", {Dbl("分割Lｻｲｽﾞ"), Dbl("直管Lｻｲｽﾞ"), Dbl("伸びLｻｲｽﾞ"), Dbl("短管Lｻｲｽﾞ")}});

  // Spec sets. The blank inside the column names is U+3000 in 補強, ﾊﾟｯｷﾝ and その他, U+0020 in
  // 工法, ｱﾝｸﾞﾙ and 定尺.
  t.push_back({"仕様_総合設定",
               {Key("ID", ColumnType::Long), Txt("仕様名"), Int("板厚ID"), Int("工法ID"), Int("補強ID"),
                Int("ｱﾝｸﾞﾙID"), Int("ﾊｾﾞID")}});
  t.push_back({"仕様_板厚区分", {Txt("仕様名"), Dbl("05t"), Dbl("06t"), Dbl("08t"), Dbl("10t"), Dbl("12t")}});
  t.push_back({"仕様_工法設定",
               {Txt("仕様名"), Int("低圧 05t"), Int("低圧 06t"), Int("低圧 08t"), Int("低圧 10t"), Int("低圧 12t"),
                Int("高圧 05t"), Int("高圧 06t"), Int("高圧 08t"), Int("高圧 10t"), Int("高圧 12t")}});
  t.push_back({"仕様_補強設定",
               {Txt("仕様名"), Dbl("横補強　低圧"), Dbl("横補強　高圧"), Dbl("横補強　間隔"), Dbl("縦補強　低圧0本"),
                Dbl("縦補強　低圧1本"), Dbl("縦補強　低圧2本"), Dbl("縦補強　高圧0本"), Dbl("縦補強　高圧1本"),
                Dbl("縦補強　高圧2本")}});
  t.push_back({"仕様_ﾊﾟｯｷﾝ設定",
               {Key("ID", ColumnType::Long), Txt("仕様名"), Int("共板　材質"), Int("共板　ｻｲｽﾞ"),
                Int("FG　材質"), Int("FG　ｻｲｽﾞ1"), Int("FG　ｻｲｽﾞ2"), Int("FG　ｻｲｽﾞ3"), Int("FG　ｻｲｽﾞ4")}});
  t.push_back({"仕様_ｱﾝｸﾞﾙ設定",
               {Txt("仕様名"), Dbl("サイズ区分 1"), Dbl("サイズ区分 2"), Dbl("サイズ区分 3"), Dbl("サイズ区分 4"),
                Dbl("サイズ区分 5"), Int("ｱﾝｸﾞﾙ区分 1"), Int("ｱﾝｸﾞﾙ区分 2"), Int("ｱﾝｸﾞﾙ区分 3"),
                Int("ｱﾝｸﾞﾙ区分 4"), Int("ｱﾝｸﾞﾙ区分 5")}});
  // The update tool named the FG correction with full-width letters; readers write FG補正値.
  t.push_back({"仕様_その他設定",
               {Key("ID", ColumnType::Long), Txt("仕様名"), Dbl("ﾀﾞｸﾄ長辺"), Int("共板　R曲長さ"),
                Int("FG　R曲長さ"), Int("ﾌﾞﾛｯｸ　短管L"), Int("ﾌﾞﾛｯｸ　ﾀﾞｸﾄ伸び"), Dbl("三井ﾊｾﾞ変換L"), Int("最低内R"),
                Dbl("鋼板重量"), Dbl("ＦＧ補正値")}});
  t.push_back({"仕様_定尺設定",
               {Txt("仕様名"), Dbl("ｻｲｽﾞ 共板"), Dbl("ｻｲｽﾞ FG"), YesNo("使用ﾌﾗｸﾞ"), YesNo("初期ﾌﾗｸﾞ")}});
  t.push_back({"仕様_㎡係数",
               {Txt("仕様名"), Dbl("05t"), Dbl("06t"), Dbl("08t"), Dbl("10t"), Dbl("12t"), Dbl("16t")}});

  // Program settings, one row each.
  t.push_back({"拾い転送_設定", {Dbl("転送㎡"), Dbl("㎡制限"), Dbl("1㎡以下の追加")}});
  t.push_back({"MRX6設定", {Dbl("表示項目追加")}});

  // Job header and its name tables.
  t.push_back({"Data_ﾒｲﾝ_設定",
               {Counter("ﾃﾞｰﾀＩＤ"), Lng("系統ID"), Lng("物件名ID"), Lng("客先名ID"), Lng("仕様ID"), Lng("その他設定ID"),
                Lng("ﾘﾌﾞID"), Lng("ｱﾝｸﾞﾙ塗装ID"), Lng("発注者ID"), Lng("納期場所ID"), Lng("納期時間ID"), Lng("自社名ID"),
                Lng("角ﾀﾞｸﾄ発注先ID"), Lng("丸・副資材発注先ID"), Lng("FG発注先ID"), Lng("鉄板材質ID"),
                Lng("ｱﾝｸﾞﾙ材質ID"), Lng("消耗品材質ID"), Lng("ﾊﾟｯｷﾝ材質ID"), Lng("ｼｰﾙ材質ID"), Txt("物件No"), Txt("階"),
                YesNo("補強設定(横)"), YesNo("補強設定(縦)"), YesNo("MRXﾌﾗｸﾞ"), Date("納期"), YesNo("養生ID"),
                YesNo("ｼｰﾙ場所(ﾊｾﾞ)"), YesNo("ｼｰﾙ場所(ｱﾝｸﾞﾙ)"), YesNo("ｼｰﾙ場所(ﾘﾍﾞｯﾄ)"), Txt("伝票番号"), Date("日付"),
                YesNo("補強設定（ﾀｲﾛｯﾄ）")}});
  t.push_back(NameTable("Spec_現場名", "物件名ID", "現場名"));
  t.push_back(NameTable("Spec_客先名", "客先名ID", "客先名"));
  t.push_back(NameTable("Spec_系統名", "系統ID", "系統名"));
  t.push_back(NameTable("Spec_ﾘﾌﾞ", "ﾘﾌﾞID", "ﾘﾌﾞ名称"));
  t.push_back(NameTable("Spec_ｱﾝｸﾞﾙ塗装", "ｱﾝｸﾞﾙ塗装ID", "名称"));
  t.push_back(NameTable("Spec_発注者名称", "発注者ID", "名称"));
  t.push_back(NameTable("Spec_納品場所", "納品場所ID", "場所名"));
  t.push_back(NameTable("Spec_制限時間", "制限時間ID", "時間名称"));
  t.push_back(NameTable("Spec_自社名", "自社名ID", "会社名"));
  t.push_back(NameTable("Spec_発注先（角ﾀﾞｸﾄ）", "角ﾀﾞｸﾄ発注先ID", "角ﾀﾞｸﾄ発注先名"));
  t.push_back(NameTable("Spec_発注先（丸・副資材）", "丸・副資材発注先ID", "丸・副資材発注先名"));
  t.push_back(NameTable("Spec_発注先（FG）", "FG発注先ID", "FG発注先名"));
  t.push_back(NameTable("Spec_ﾀﾞｸﾄ材質", "ﾀﾞｸﾄ材質ＩＤ", "材質名"));
  t.push_back(NameTable("Spec_補強_材質", "補強材質ＩＤ", "材質名"));
  t.push_back(NameTable("Spec_消耗品材質", "消耗品材質ＩＤ", "材質名"));
  t.push_back(NameTable("Spec_ｼｰﾙ", "ｼｰﾙＩＤ", "ｼｰﾙ名称"));
  t.push_back(NameTable("Spec_仕様", "仕様ＩＤ", "仕様名"));

  // Items: square, round or secondary material, block.
  for (TableDef& d : SquareItemTables()) t.push_back(std::move(d));
  t.push_back({"Data_丸副_単体設定",
               {Counter("丸副入力ID"), Lng("ﾃﾞｰﾀID"), Lng("丸副名ID"), Txt("単品No1"), Dbl("単品No2")}});
  for (const char* part : {"Data_丸副_接続口", "Data_丸副_ｻｲｽﾞ", "Data_丸副_ｷｬﾝﾊﾞｽ", "Data_丸副_ﾌｰﾄﾞ", "Data_丸副_ﾌﾚｷ",
                           "Data_丸副_金網", "Data_丸副_ﾌﾗﾝｼﾞ類"})
    t.push_back({part, {Lng("丸副入力ID")}});
  // These two carry the round item's key under the name 入力ID.
  t.push_back({"Data_丸副_消耗品関連", {Lng("入力ID")}});
  t.push_back({"Data_丸副_補強", {Lng("入力ID")}});
  t.push_back({"Data_ﾌﾞﾛｯｸ_単体設定", {Counter("ﾌﾞﾛｯｸ入力ID"), Lng("ﾃﾞｰﾀID"), Txt("単品No1"), Dbl("単品No2")}});
  t.push_back({"Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", {Lng("ﾌﾞﾛｯｸ入力ID")}});
  t.push_back({"Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ", {Lng("ﾌﾞﾛｯｸ入力ID")}});
  return t;
}

// Square shapes 0-146 by id, as the update tool left them (45 is the unused "空欄").
constexpr const char* Shape_Names[] = {
    "なし", "定尺", "短管", "ｴﾙﾎﾞ", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", "可変ｴﾙﾎﾞ_内",
    "可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_芯", "S管_R", "S管_内角", "S管_両角", "S管_ﾀｲｺ", "90°S管R", "90°S管内角",
    "90°S管両角", "ﾊﾘﾏｷ_両角", "ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "２又_R-S", "２又_R-R", "２又_S-S", "２又_C-C",
    "３又", "5面ﾎﾞｯｸｽ", "BL5面ﾎﾞｯｸｽ", "6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ", "変形ﾎﾞｯｸｽ_L", "変形ﾎﾞｯｸｽ_U", "変形ﾎﾞｯｸｽ_T",
    "変形ﾎﾞｯｸｽ_山", "角丸", "閉止板FG", "閉止板共板", "閉止板丸", "切板_角", "切板_丸", "ｽﾘｰﾌﾞ_ﾂﾊﾞ無",
    "ｽﾘｰﾌﾞ_ﾂﾊﾞ付", "ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ山形", "ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "空欄", "T管両R", "T管Rﾃｰﾊﾟｰ",
    "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ", "ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ", "ﾁｬﾝﾊﾞｰ", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ",
    "勾配_直管", "勾配_短管", "勾配_ｴﾙﾎ", "勾配_S管_R", "勾配_ﾎｯﾊﾟｰ", "消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ",
    "6面ﾎﾞｯｸｽ_開口", "5面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ_開口", "BL5面ﾎﾞｯｸｽ_開口", "S管_R_中直", "TW_CAD", "２又_KR-KR", "２又_KR-S",
    "ﾎｯﾊﾟｰR", "ﾎｯﾊﾟｰ2枚取り", "器具短管", "器具短管ﾌﾚ", "器具短管内ﾋｮｯﾄｺ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ", "S管_2分割", "S管_3分割",
    "可変ｴﾙﾎﾞ_高さ", "U字管", "ﾊﾘﾏｷ_分割", "ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝ直直", "ﾄﾞﾚﾝR直", "広角ｴﾙﾎﾞ", "可変ｴﾙﾎﾞ_対角",
    "角度ﾎｯﾊﾟｰ", "消音ｴﾙﾎﾞ_内無", "消音短管", "勾配ｴﾙﾎﾞ立", "２又_KR_H", "切板_角角", "切板_角R", "切板_角直",
    "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割", "BL6面ﾎﾞｯｸｽ分割", "広角内角ｴﾙﾎﾞ", "片Rﾊｺﾞｲﾀ", "半円ﾊｺﾞｲﾀ", "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型",
    "丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸異径ｴﾙﾎﾞ", "短管_管末勾配", "丸R管", "丸T管", "丸RT管",
    "丸Y管", "丸S管", "丸S管R", "丸ｸﾛｽ管", "丸ﾈｯｸ", "丸ﾈｯｸ板付", "丸短管", "丸ｴﾙﾎﾞ_外繋ぎ",
    "丸ｴﾙﾎﾞ_分割", "丸S管_一筆書き", "丸ﾋﾟﾝｷｰ", "丸異径S管", "丸WRE管", "丸WRE90°管", "丸RTB管", "丸WRTB管",
    "額縁", "丸FG", "２又_R-C", "Y管", "分割分岐", "ﾀﾞｷ短管", "２又_S-C", "ﾌｰﾄﾞ角",
    "ﾌｰﾄﾞR", "陣笠_角", "陣笠_丸", "丸ｺﾆｶﾙT管", "切板_三角", "勾配ﾎﾞｯｸｽ", "勾配角度ｴﾙﾎﾞ_R", "勾配角度ｴﾙﾎﾞ_内",
    "勾配閉止板", "勾配閉止板_共板", "勾配閉止板_FG",
};

// Shapes added by the later update steps, with their English names.
struct Later_Shape {
  int16_t id;
  const char* name;
  const char* english;
};
constexpr Later_Shape Later_Shapes[] = {
    {147, "丸WRTYB管", ""},        {148, "丸RB管", ""},
    {149, "丸WOT", ""},            {150, "丸Oﾋﾟﾝｷｰ", ""},
    {151, "丸Oｶﾗｰ", ""},           {152, "S90", ""},
    {153, "変形短管", ""},         {154, "丸TY管", "SP TY"},
    {155, "丸RTY管", "SP RTY"},    {156, "丸両角度短管", "SP Short Angle"},
    {157, "丸H管", "SP H"},        {158, "BL6面ﾎﾞｯｸｽ分離", "BL 6BoxSeparate"},
    {159, "丸ｴﾙﾎﾞ_横繋ぎ", "SP Elbow　Side"},  // the blank is U+3000
    {160, "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", "Louver Box"},
};

// Labels of the square-metre coefficient rows, one per shape family.
constexpr const char* Heibei_Labels[Spec_Heibei_Rows] = {
    "直管", "エルボ類", "角度ｴﾙﾎﾞ類", "ホッパー", "Ｓ管", "ハリマキ", "消音ｴﾙﾎﾞ",
    "Ｔ管・ｸﾛｽ管", "角丸", "６面BOX", "５面・ＢＬ５面BOX", "ＢＬ６面BOX", "器具短管・閉止板"};
// The six plate widths of the standard lengths.
constexpr const char* Slit_Names[Spec_Slit_Rows] = {"3尺", "4尺", "6尺", "ｽﾘｯﾀ1", "ｽﾘｯﾀ2", "ｽﾘｯﾀ3"};

void Insert(db::Connection& con, std::string_view table, std::string_view columns, std::string_view marks,
            const std::vector<db::Value>& values) {
  con.Execute("INSERT INTO [" + std::string(table) + "] (" + std::string(columns) + ") VALUES (" +
                  std::string(marks) + ")",
              values);
}

void Shape_Insert(db::Connection& con, int16_t id, std::string_view name, std::string_view english, bool tenkai) {
  Insert(con, "Spec_形状名（角）", "形状名ID, 形状名, 単品図ＩＤ, ﾘｽﾄＩＤ, 展開ﾌﾗｸﾞ, 形状名_英語", "?, ?, 0, 0, ?, ?",
         {id, name, tenkai, english});
}

void DataMdb_Rows(db::Connection& con) {
  Insert(con, "ﾊﾞｰｼﾞｮﾝ番号", "Ver_No", "?", {static_cast<double>(DataMdb_Version)});

  // Shapes 119 on were added by update steps that set 展開ﾌﾗｸﾞ; the first ones carry no flag we know of.
  for (int16_t id = 0; id < static_cast<int16_t>(std::size(Shape_Names)); ++id)
    Shape_Insert(con, id, Shape_Names[id], "", id >= 119);
  for (const Later_Shape& s : Later_Shapes) Shape_Insert(con, s.id, s.name, s.english, true);
  for (const Shape_Row& s : Upgrade28_Shapes) Shape_Insert(con, s.id, s.name, "", true);

  Insert(con, "仕様_名称", "工法", "?", {"共板"});
  Insert(con, "仕様_名称", "工法", "?", {"FG"});

  // Spec tables have their fixed rows from the start; free rows have a Null name.
  for (int n = 1; n <= Spec_Set_Rows; ++n) {
    Insert(con, "仕様_総合設定", "ID", "?", {n});
    Insert(con, "仕様_板厚区分", "仕様名", "NULL", {});
    Insert(con, "仕様_工法設定", "仕様名", "NULL", {});
    Insert(con, "仕様_補強設定", "仕様名", "NULL", {});
    Insert(con, "仕様_ﾊﾟｯｷﾝ設定", "ID", "?", {n});
    Insert(con, "仕様_ｱﾝｸﾞﾙ設定", "仕様名", "NULL", {});
    if (n == 1)
      Insert(con, "仕様_その他設定", "ID, 鋼板重量, FG補正値", "?, 35.32, 0", {n});
    else
      Insert(con, "仕様_その他設定", "ID", "?", {n});
  }
  for (const char* name : Slit_Names) Insert(con, "仕様_定尺設定", "仕様名", "?", {name});
  for (const char* label : Heibei_Labels) Insert(con, "仕様_㎡係数", "仕様名", "?", {label});

  Insert(con, "拾い転送_設定", "転送㎡, ㎡制限, [1㎡以下の追加]", "1, 1, 0", {});
  Insert(con, "MRX6設定", "表示項目追加", "0", {});
  Insert(con, "Spec_現場名", "現場名", "?", {"なし"});
}

// Builds the database under a temporary name and moves it into place when complete.
template <typename Fill>
void Create(const std::filesystem::path& file, const std::vector<TableDef>& tables, Fill fill) {
  namespace fs = std::filesystem;
  if (fs::exists(file)) throw vb::FileError("The database already exists", file);
  const fs::path temp = file.parent_path() / (file.filename().string() + ".new");
  std::error_code ec;
  fs::remove(temp, ec);
  try {
    db::Connection con;
    con.Open(temp, db::OpenMode::Create);
    db::Transaction tr(con);
    for (const TableDef& t : tables) db::CreateTable(con, t);
    fill(con);
    tr.Commit();
    con.Close();
    fs::rename(temp, file);
  } catch (...) {
    fs::remove(temp, ec);
    throw;
  }
}

}  // namespace

const std::vector<db::TableDef>& DataMdb_Tables() {
  static const std::vector<db::TableDef> tables = BuildDataMdb();
  return tables;
}

const std::vector<db::TableDef>& Data3D_Tables() {
  static const std::vector<db::TableDef> tables = SquareItemTables();
  return tables;
}

void DataMdb_Create(const std::filesystem::path& file) { Create(file, DataMdb_Tables(), DataMdb_Rows); }

void Data3D_Create(const std::filesystem::path& file) {
  Create(file, Data3D_Tables(), [](db::Connection&) {});
}

}  // namespace mrx6
