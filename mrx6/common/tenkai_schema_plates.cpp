#include "mrx6/common/tenkai_schema.h"

#include <string>

namespace mrx6 {
namespace {

using namespace schema_rows;

// The blank after ﾂﾏ板長さ is the ideographic space; 2枚取 繋ぎ種類 has an ASCII one.
constexpr Row Plate_Rows[] = {
    Table("ﾂﾏ板設定"),
    Int("繋ぎ箇所"), Int("ｾﾝﾀｰﾊｾﾞ_S"), Int("ｾﾝﾀｰﾊｾﾞ_W"), Int("ｺｰﾅｰﾊｾﾞ_S"), Int("ｺｰﾅｰﾊｾﾞ_W"),
    Dbl("ﾂﾏ板長さ　1枚取"), Int("ハゼ抜きパターン"), Dbl("ハゼ抜き長さ"), Dbl("ハゼ抜き長さ(重ね回避)"),
    Dbl("天地板分割長さ"), Dbl("ツマ板分割長さ"), Int("ﾊｾﾞ抜きミミ"), Dbl("ﾊｾﾞ抜きミミ高さ"),
    Dbl("一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S"), Dbl("一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W"), Dbl("一般繋ぎﾊｾﾞ_ｺｰﾅｰ_S"), Dbl("一般繋ぎﾊｾﾞ_ｺｰﾅｰ_W"),
    Dbl("Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S"), Dbl("Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W"), Dbl("Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S"), Dbl("Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W"),
    Int("Boxハゼ抜きパターン"), Int("Boxﾊｾﾞ抜きミミ"), Dbl("ハゼ抜き長さ_W"), Dbl("ハゼ抜き長さ(重ね回避)_W"),
    Dbl("ﾊｾﾞ抜きミミ高さ_W"), Dbl("ﾊｾﾞ抜きミミ高さHB"), Dbl("ﾊｾﾞ抜きミミ高さHB_W"),
    Dbl("5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S"), Dbl("5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W"), Dbl("5面Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S"),
    Dbl("5面Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W"), Int("5面Boxハゼ抜きパターン"), Int("5面Boxﾊｾﾞ抜きミミ"),

    Table("ﾂﾏ板_ﾊｺﾞｲﾀ設定"),
    Dbl("ﾂﾏ板長さ　1枚取"), Dbl("ﾂﾏ板長さ　2枚取"), Int("2枚取 繋ぎ種類"),

    Table("形状別設定"),
    Int("直管・短管板取りﾊﾟﾀｰﾝ"), Int("直管・短管接続サイズ（共板）"), Int("直管・短管接続サイズ（その他）"),
    Dbl("板取り1最大サイズ"), Int("器具短管板取りﾊﾟﾀｰﾝ"), Dbl("器具短管板取り1最大サイズ"), Dbl("FG0幅"),
    Dbl("接合部カットH_共板"), Dbl("接合部カットH_その他"), Dbl("接合部カットH_0"),

    Table("板取設定_角丸"),
    Dbl("1枚取"), Dbl("2枚取"), Dbl("4枚取"), Dbl("繋ぎﾊｾﾞ_S"), Dbl("繋ぎﾊｾﾞ_W"), Dbl("円弧ﾊｾﾞ"),
    Dbl("ﾆｯﾌﾟﾙ差込ｼﾛ"), Dbl("口径ﾏｲﾅｽ寸法"), Dbl("ﾆｯﾌﾟﾙ重ねｼﾛ"), Dbl("ﾆｯﾌﾟﾙ補正"), Dbl("4枚取り種類"),
    Dbl("折線印字設定"),

    Table("板取設定_6面ﾎﾞｯｸｽ"),
    Int("3枚繋ぎ"), Int("4枚繋ぎ"), Dbl("ﾂﾏ板長さ　3枚取"), Dbl("ﾂﾏ板長さ　4枚取"), Dbl("ﾂﾏ板長さ　6枚取"),
    Int("本体ﾊｾﾞ"), Int("繋ぎﾊｾﾞ"), YesNo("落ち防止カット"),

    Table("板取設定_5面ﾎﾞｯｸｽ"),
    Int("2枚繋ぎ"), Int("3枚繋ぎ"), Dbl("ﾂﾏ板長さ　2枚取"), Dbl("ﾂﾏ板長さ　3枚取"), Dbl("ﾂﾏ板長さ　5枚取"),
    Int("本体ﾊｾﾞ"), Int("繋ぎﾊｾﾞ"), YesNo("落ち防止カット"),

    Table("板取設定_BLﾎﾞｯｸｽ"),
    Int("展開ﾊﾟﾀｰﾝ"), Int("本体ﾊｾﾞ"), Int("繋ぎﾊｾﾞ"), Int("短管板取り設定"), Dbl("ＢＬ返しシロ"), Dbl("短管返しシロ"),

    Table("閉止板設定"),
    Dbl("共板立上シロ"), Dbl("共板返しシロ"), Dbl("穴距離X"), Dbl("穴距離Y"), Dbl("穴（φ）"), YesNo("自動発生フラグ"),
    Dbl("フランジふかしシロ"), Dbl("共板閉止板種類"),

    Table("2股3股設定"),
    Dbl("抱き合せ部_S"), Dbl("抱き合せ部_W"), Dbl("控え寸法05"), Dbl("控え寸法06"), Dbl("控え寸法08"),
    Dbl("控え寸法10"), Dbl("控え寸法12"), Dbl("控え寸法16"),

    Table("設定_Box板取形状"),
    Txt("5面Box"), Txt("6面Box"), Txt("BL5面Box"), Txt("BL6面Box"), Txt("BL6面Box短管"),

    Table("設定_直管板取形状"),
    Txt("板取り形状"), Txt("板取り形状(器具短管）"),
};

// One row of zeros (No for a Yes/No column) in every column of `table`.
void Zero_Row(db::Connection& con, std::string_view table) { Insert_Starting_Row(con, Plate_Rows, table); }

// The straight-duct patterns in their numbers' order: 1 the four-plate taking, 2 L型, 3 コ型, 4 1枚取り,
// 5 and 6 the wrapped joint without and with a split end plate. The fixture short pipe has three.
constexpr const char* Tyokkan_Names[6][2] = {
    {"4枚取り", "4枚取り"}, {"L型", "2枚取り"}, {"コ型", "1枚取り"},
    {"1枚取り", nullptr},  {"グル巻き 分割なし", nullptr}, {"グル巻き 分割あり", nullptr},
};

void Plate_Starting_Rows(db::Connection& con) {
  // Seam cut-outs of the W side 20 long (12 where they avoid an overlap), their ears 15 high.
  Insert_Starting_Row(con, Plate_Rows, "ﾂﾏ板設定",
                      {{"ハゼ抜き長さ_W", 20}, {"ハゼ抜き長さ(重ね回避)_W", 12}, {"ﾊｾﾞ抜きミミ高さ_W", 15},
                       {"ﾊｾﾞ抜きミミ高さHB", 15}, {"ﾊｾﾞ抜きミミ高さHB_W", 15}});
  // Square-to-round pieces taken in four plates are taken the third way.
  Insert_Starting_Row(con, Plate_Rows, "板取設定_角丸", {{"4枚取り種類", 3}});
  for (const char* table : {"ﾂﾏ板_ﾊｺﾞｲﾀ設定", "形状別設定", "閉止板設定", "2股3股設定"}) Zero_Row(con, table);
  // Boxes are closed with button-punch seams (code 1, BP), body and joints alike: with no code the entry
  // form offers the box no seam and refuses to register it.
  for (const char* table : {"板取設定_6面ﾎﾞｯｸｽ", "板取設定_5面ﾎﾞｯｸｽ"})
    Insert_Starting_Row(con, Plate_Rows, table, {{"本体ﾊｾﾞ", 1}, {"繋ぎﾊｾﾞ", 1}});
  // BL five-face box first, then the BL six-face, each taken the first way: there is no way 0, and a box
  // developed with it is refused.
  for (int bl = 0; bl < 2; ++bl)
    Insert_Starting_Row(con, Plate_Rows, "板取設定_BLﾎﾞｯｸｽ", {{"展開ﾊﾟﾀｰﾝ", 1}, {"本体ﾊｾﾞ", 1}, {"繋ぎﾊｾﾞ", 1}});
  for (int i = 0; i < 6; ++i) {
    // Only the sixth BL five-face pattern has a name of its own here; the shop's list fills the rest.
    const char* bl5 = i == 5 ? "4枚取り　特殊" : "";
    Insert(con, "設定_Box板取形状", "[5面Box], [6面Box], [BL5面Box], [BL6面Box], [BL6面Box短管]", "?, ?, ?, ?, ?",
           {"", "", bl5, "", ""});
  }
  for (const auto& n : Tyokkan_Names)
    Insert(con, "設定_直管板取形状", "[板取り形状], [板取り形状(器具短管）]", "?, ?",
           {n[0], n[1] ? db::Value(n[1]) : db::Value(nullptr)});
}

}  // namespace

Tenkai_Schema_Group Tenkai_Schema_Plates() { return {Plate_Rows, Plate_Starting_Rows}; }

}  // namespace mrx6
