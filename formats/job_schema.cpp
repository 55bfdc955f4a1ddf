#include "formats/job_schema.h"

#include <stdexcept>
#include <string>

#include "formats/schema_rows.h"

namespace formats {
namespace {

using db::ColumnType;
using db::TableDef;
using namespace schema_rows;

// Item tables of a square duct, in the order the item deletion walks them. Rows are written by column
// position, so each table's column order is part of the format.
constexpr Row Square_Item_Rows[] = {
    // The item header: positions 1-43 are written by position; the columns that are written by name
    // stand in the positions registration leaves free (7, 8, 21, 40) and after 43; the four flags of the
    // update tool come last.
    Table("Data_角_単体設定"),
    Counter("入力ＩＤ"), Dbl0("ﾃﾞｰﾀＩＤ"), Int0("形状名ID"), Int0("ﾀﾞｸﾄ材質ＩＤ"), Int0("板厚ＩＤ1"), Int0("板厚ＩＤ2"),
    Int0("板厚ＩＤ3"), YesNo("開口ﾌﾗｸﾞ"), Txt("単品予備", 255), Int0("分割数"), Dbl0("数量"), Int0("ﾊｾﾞＩＤ"),
    Int0("内ﾊｾﾞID"), Int0("ﾘﾌﾞＩＤ"), Int0("ｼｰﾙＩＤ"), Int0("内貼ID"), Int0("向きID"), Dbl0("BL分割数"),
    Int0("BL分割接続工法"), Txt("単品番号1"), Dbl0("単品番号2"), YesNo("チェック項目"), Dbl0("関連No"),
    Int0("二又ｴﾙﾎﾞ向きID"), Int0("二又ﾌﾚ設定ID"), Dbl0("ﾌﾞﾛｯｸID"), YesNo("横補強ﾌﾗｸﾞ"), Int0("横補強名称"),
    YesNo("縦補強ﾌﾗｸﾞ"), YesNo("ｶﾞｲﾄﾞﾌﾗｸﾞ"), Int0("分割工法1"), Int0("分割工法2"), Int0("分割工法3"),
    Dbl0("縦補強数"), Int0("縦補強数1"), Int0("縦補強数2"), Int0("縦補強数3"), YesNo("横補強仕様ﾌﾗｸﾞ"),
    Int0("勾配向き"), Int0("定尺板寸法ID"), YesNo("ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ"), Int0("分割鋼材ｻｲｽﾞ1"), Int0("分割鋼材ｻｲｽﾞ2"),
    Int0("分割鋼材ｻｲｽﾞ3"), Date("入力日付"), Date("入力時間"), YesNo("ネスティングフラグ"), YesNo("切断フラグ"),
    YesNo("組み立てフラグ"), YesNo("取り付けフラグ"),

    // Sizes: one column per dimension, Sita2 last.
    Table("Data_角_ｻｲｽﾞ"), Lng0("入力ＩＤ"),
    Dbl0("W1"), Dbl0("H1"), Dbl0("L1"), Dbl0("W2"), Dbl0("H2"), Dbl0("L2"), Dbl0("W3"), Dbl0("H3"),
    Dbl0("L3"), Dbl0("W4"), Dbl0("H4"), Dbl0("L4"), Dbl0("R1"), Dbl0("R2"), Dbl0("R3"), Dbl0("R4"),
    Dbl0("R5"), Dbl0("R6"), Dbl0("R7"), Dbl0("R8"), Dbl0("R9"), Dbl0("R10"), Dbl0("R11"), Dbl0("R12"),
    Dbl0("F1"), Dbl0("F2"), Dbl0("F3"), Dbl0("F4"), Dbl0("S1"), Dbl0("S2"), Dbl0("S3"), Dbl0("C1"),
    Dbl0("C2"), Dbl0("C3"), Dbl0("C4"), Dbl0("C5"), Dbl0("C6"), Dbl0("C7"), Dbl0("Sita1"), Dbl0("Up"),
    Dbl0("R1_Max"), Dbl0("R2_Max"), Dbl0("SitaR1"), Dbl0("SitaR2"), Dbl0("SitaR3"), Dbl0("SitaR4"),
    Dbl0("SitaR5"), Dbl0("SitaR6"), Dbl0("SitaR7"), Dbl0("SitaR8"), Dbl0("Sin_Fure"), Dbl0("Sita2"),

    // Connection ends: four columns per end.
    Table("Data_角_接続口"), Lng0("入力ＩＤ"),
    Int0("1工法ID"), Int0("1鋼材ｻｲｽﾞID"), Int0("1鋼材材質ID"), Int0("1閉止板"),
    Int0("2工法ID"), Int0("2鋼材ｻｲｽﾞID"), Int0("2鋼材材質ID"), Int0("2閉止板"),
    Int0("3工法ID"), Int0("3鋼材ｻｲｽﾞID"), Int0("3鋼材材質ID"), Int0("3閉止板"),
    Int0("4工法ID"), Int0("4鋼材ｻｲｽﾞID"), Int0("4鋼材材質ID"), Int0("4閉止板"),

    // Steel pieces: column 4 the piece's flag, 8 its fourth length, 9 its direction id.
    Table("Data_角_補強"),
    Lng0("入力ＩＤ"), Int0("補強ID"), Int0("鋼材ｻｲｽﾞID"), Int0("鋼材材質ID"), YesNo("ﾌﾗｸﾞ"), Dbl0("Wｻｲｽﾞ"),
    Dbl0("Ｈｻｲｽﾞ"), Dbl0("Lｻｲｽﾞ"), Dbl0("L2ｻｲｽﾞ"), Int0("向きID"), Dbl0("枚数"), Dbl0("重量"),

    // Top/bottom settings: setting id and value per end (full-width opening bracket, ASCII closing one),
    // then the top-plate and bottom-plate offsets (both brackets full-width).
    Table("Data_角_天平地平"), Lng0("入力ＩＤ"),
    Int0("天平地平（W1)"), Dbl0("天平地平（W1)ｻｲｽﾞ"), Int0("天平地平（W2)"), Dbl0("天平地平（W2)ｻｲｽﾞ"),
    Int0("天平地平（W3)"), Dbl0("天平地平（W3)ｻｲｽﾞ"), Int0("天平地平（W4)"), Dbl0("天平地平（W4)ｻｲｽﾞ"),
    Dbl0("天板UP（1）"), Dbl0("天板UP（2）"), Dbl0("天板UP（3）"), Dbl0("地板UP（1）"),
    Dbl0("地板UP（2）"), Dbl0("地板UP（3）"), Dbl0("天板UP（4）"), Dbl0("地板UP（4）"),

    Table("Data_角_㎡数"), Lng0("入力ＩＤ"), Dbl0("㎡数"), Dbl0("ﾌﾟﾗｽﾞﾏ㎡数"),

    Table("Data_角_消耗品関連"),
    Lng0("入力ID"), Dbl0("数量"), Dbl0("ﾎﾞﾙﾄﾅｯﾄ"), Dbl0("ﾎﾞﾙﾄﾅｯﾄ合計数"), Dbl0("ｸﾘｯﾌﾟ"), Dbl0("ｸﾘｯﾌﾟ合計数"),
    Dbl0("ﾊﾟｯｷﾝ"), Dbl0("ﾊﾟｯｷﾝ合計数"), Int0("ﾊﾟｯｷﾝ材質ID"), Int0("ﾊﾟｯｷﾝｻｲｽﾞID"), Dbl0("ﾍｸｽ"), Dbl0("ﾍｸｽ合計数"),
    Int0("共板ｺｰﾅｰ"), Dbl0("共板ｺｰﾅｰ合計数"), Dbl0("ﾘﾍﾞｯﾄ"), Dbl0("ﾘﾍﾞｯﾄ合計数"), Dbl0("共板FG（W)"),
    Dbl0("共板FG（H)"), Dbl0("ｶﾞｲﾄﾞ（H)"), Dbl0("ｶﾞｲﾄﾞ（L)"),

    Table("Data_角_開口"),
    Lng0("入力ＩＤ"), Int0("開口面"), Dbl0("開口座標Ｘ"), Dbl0("開口座標Ｙ"), Dbl0("開口座標Ｘ2"), Dbl0("開口座標Ｙ2"),
    Int0("開口形状ID"), Dbl0("Ｗ（φ）ｻｲｽﾞ"), Dbl0("Ｈｻｲｽﾞ"), YesNo("印刷ﾌﾗｸﾞ"), Int0("基準点"), Int0("開口基点"),

    // Development settings of the item, as the development window keeps them.
    Table("Data_角_展開設定"), Lng0("入力ＩＤ"),
    Dbl0("FGｼﾛ_W1"), Dbl0("FGｼﾛ_W2"), Dbl0("FGｼﾛ_W3"), Dbl0("FGｼﾛ_W4"),
    Dbl0("FG返しｼﾛ_W1"), Dbl0("FG返しｼﾛ_W2"), Dbl0("FG返しｼﾛ_W3"), Dbl0("FG返しｼﾛ_W4"),
    Dbl0("ﾊｾﾞｼﾛ_S"), Dbl0("ﾊｾﾞｼﾛ_W"), Dbl0("内ﾊｾﾞｼﾛ_S"), Dbl0("内ﾊｾﾞｼﾛ_W"),
    Int0("ﾐﾐ設定_S"), Int0("ﾐﾐ設定_W"), Int0("FGｶｯﾄ_S"), Int0("FGｶｯﾄ_W"),
    Int0("ﾂﾏ板分割数"), Dbl0("ﾂﾏ板ﾊｾﾞｼﾛ_S"), Dbl0("ﾂﾏ板ﾊｾﾞｼﾛ_W"), YesNo("落下防止ﾊｾﾞ"),
    Dbl0("ﾎﾞｯｸｽﾊｾﾞｼﾛ_S"), Dbl0("ﾎﾞｯｸｽﾊｾﾞｼﾛ_W"), Dbl0("繋ぎﾊｾﾞｼﾛ_S"), Dbl0("繋ぎﾊｾﾞｼﾛ_W"),
    Dbl0("直寸法_W1"), Dbl0("直寸法_W2"), Dbl0("直寸法_W3"), Dbl0("直寸法_W4"),
    Int0("定尺板取り"), Int0("器具短管板取種類"), Dbl0("ﾎﾞｯｸｽﾊｾﾞｼﾛ_S_2"), Dbl0("ﾎﾞｯｸｽﾊｾﾞｼﾛ_W_2"),
    Dbl0("繋ぎﾊｾﾞｼﾛ_S_2"), Dbl0("繋ぎﾊｾﾞｼﾛ_W_2"), Int0("ボックス板取種類"), Int0("角丸板取種類"),
    Dbl0("角丸ﾊｾﾞｼﾛ_S"), Dbl0("角丸ﾊｾﾞｼﾛ_W"), Dbl0("角丸円弧ﾊｾﾞ"), Dbl0("角丸ﾆｯﾌﾟﾙｼﾛ"),
    Dbl0("角丸口径ﾏｲﾅｽ寸法"), Dbl0("角丸ﾆｯﾌﾟﾙ重ねｼﾛ"), Dbl0("角丸ﾆｯﾌﾟﾙ補正"), Int0("ホッパー2枚取パターン"),
};

// Name lists: one column per list, entry i in row i. 工法 came last, added by the update tool. The
// Japanese and the English list have the same columns.
constexpr Row Name_List_Rows[] = {
    Txt("ﾊｾﾞ名称"), Txt("ﾘﾌﾞ名称"), Txt("ｱﾝｸﾞﾙ色"), Txt("ｱﾝｸﾞﾙｻｲｽﾞ"), Txt("ｱﾝｸﾞﾙ材質"), Txt("ﾌﾚｷ種類1"),
    Txt("ﾌﾚｷ種類2"), Txt("板圧"), Txt("ﾊﾟｯｷﾝ"), Txt("ﾊﾟｯｷﾝｻｲｽﾞ"), Txt("ｼｰﾙ"), Txt("消耗品材質"), Txt("鉄板材質"),
    Txt("養生"), Txt("工法"),
};

// The tables of Data.mdb before the name lists.
constexpr Row Version_Shape_Rows[] = {
    Table("ﾊﾞｰｼﾞｮﾝ番号"), Dbl("Ver_No"),
    // Square shapes; the step to data version 28 writes the columns in this order.
    Table("Spec_形状名（角）"),
    Id("形状名ID"), Txt("形状名"), Int("単品図ＩＤ"), Int("ﾘｽﾄＩＤ"), YesNo("消耗品ﾌﾗｸﾞ"), YesNo("㎡ﾌﾗｸﾞ"),
    YesNo("展開ﾌﾗｸﾞ"), Txt("形状名_英語"),
};

// The tables of Data.mdb after the name lists, up to the item tables.
constexpr Row Spec_Job_Master_Rows[] = {
    Table("仕様_ｻｲｽﾞ"), Dbl("分割Lｻｲｽﾞ"), Dbl("直管Lｻｲｽﾞ"), Dbl("伸びLｻｲｽﾞ"), Dbl("短管Lｻｲｽﾞ"),

    // Spec sets. The blank inside the column names is U+3000 in 補強, ﾊﾟｯｷﾝ and その他, U+0020 in
    // 工法, ｱﾝｸﾞﾙ and 定尺.
    Table("仕様_総合設定"),
    Key("ID", ColumnType::Long), Txt("仕様名"), Int("板厚ID"), Int("工法ID"), Int("補強ID"), Int("ｱﾝｸﾞﾙID"), Int("ﾊｾﾞID"),
    Table("仕様_板厚区分"), Txt("仕様名"), Dbl("05t"), Dbl("06t"), Dbl("08t"), Dbl("10t"), Dbl("12t"),
    Table("仕様_工法設定"),
    Txt("仕様名"), Int("低圧 05t"), Int("低圧 06t"), Int("低圧 08t"), Int("低圧 10t"), Int("低圧 12t"),
    Int("高圧 05t"), Int("高圧 06t"), Int("高圧 08t"), Int("高圧 10t"), Int("高圧 12t"),
    Table("仕様_補強設定"),
    Txt("仕様名"), Dbl("横補強　低圧"), Dbl("横補強　高圧"), Dbl("横補強　間隔"), Dbl("縦補強　低圧0本"),
    Dbl("縦補強　低圧1本"), Dbl("縦補強　低圧2本"), Dbl("縦補強　高圧0本"), Dbl("縦補強　高圧1本"), Dbl("縦補強　高圧2本"),
    Table("仕様_ﾊﾟｯｷﾝ設定"),
    Key("ID", ColumnType::Long), Txt("仕様名"), Int("共板　材質"), Int("共板　ｻｲｽﾞ"), Int("FG　材質"),
    Int("FG　ｻｲｽﾞ1"), Int("FG　ｻｲｽﾞ2"), Int("FG　ｻｲｽﾞ3"), Int("FG　ｻｲｽﾞ4"),
    Table("仕様_ｱﾝｸﾞﾙ設定"),
    Txt("仕様名"), Dbl("サイズ区分 1"), Dbl("サイズ区分 2"), Dbl("サイズ区分 3"), Dbl("サイズ区分 4"),
    Dbl("サイズ区分 5"), Int("ｱﾝｸﾞﾙ区分 1"), Int("ｱﾝｸﾞﾙ区分 2"), Int("ｱﾝｸﾞﾙ区分 3"), Int("ｱﾝｸﾞﾙ区分 4"),
    Int("ｱﾝｸﾞﾙ区分 5"),
    // The update tool named the FG correction with full-width letters; readers write FG補正値.
    Table("仕様_その他設定"),
    Key("ID", ColumnType::Long), Txt("仕様名"), Dbl("ﾀﾞｸﾄ長辺"), Int("共板　R曲長さ"), Int("FG　R曲長さ"),
    Int("ﾌﾞﾛｯｸ　短管L"), Int("ﾌﾞﾛｯｸ　ﾀﾞｸﾄ伸び"), Dbl("三井ﾊｾﾞ変換L"), Int("最低内R"), Dbl("鋼板重量"),
    Dbl("ＦＧ補正値"),
    Table("仕様_定尺設定"),
    Txt("仕様名"), Dbl("ｻｲｽﾞ 共板"), Dbl("ｻｲｽﾞ FG"), YesNo("使用ﾌﾗｸﾞ"), YesNo("初期ﾌﾗｸﾞ"), Txt("仕様名_英語"),
    Table("仕様_㎡係数"), Txt("仕様名"), Dbl("05t"), Dbl("06t"), Dbl("08t"), Dbl("10t"), Dbl("12t"), Dbl("16t"),

    // Program settings, one row each.
    Table("拾い転送_設定"), Dbl("転送㎡"), Dbl("㎡制限"), Dbl("1㎡以下の追加"),
    Table("MRX6設定"), Dbl("表示項目追加"),

    // Job header and its name tables (counter id, then the name).
    Table("Data_ﾒｲﾝ_設定"),
    Counter("ﾃﾞｰﾀＩＤ"), Lng("系統ID"), Lng("物件名ID"), Lng("客先名ID"), Lng("仕様ID"), Lng("その他設定ID"),
    Lng("ﾘﾌﾞID"), Lng("ｱﾝｸﾞﾙ塗装ID"), Lng("発注者ID"), Lng("納期場所ID"), Lng("納期時間ID"), Lng("自社名ID"),
    Lng("角ﾀﾞｸﾄ発注先ID"), Lng("丸・副資材発注先ID"), Lng("FG発注先ID"), Lng("鉄板材質ID"),
    Lng("ｱﾝｸﾞﾙ材質ID"), Lng("消耗品材質ID"), Lng("ﾊﾟｯｷﾝ材質ID"), Lng("ｼｰﾙ材質ID"), Txt("物件No"), Txt("階"),
    YesNo("補強設定(横)"), YesNo("補強設定(縦)"), YesNo("MRXﾌﾗｸﾞ"), Date("納期"), YesNo("養生ID"),
    YesNo("ｼｰﾙ場所(ﾊｾﾞ)"), YesNo("ｼｰﾙ場所(ｱﾝｸﾞﾙ)"), YesNo("ｼｰﾙ場所(ﾘﾍﾞｯﾄ)"), Txt("伝票番号"), Date("日付"),
    YesNo("補強設定（ﾀｲﾛｯﾄ）"),
    Table("Spec_現場名"), Counter("物件名ID"), Txt("現場名"),
    Table("Spec_客先名"), Counter("客先名ID"), Txt("客先名"),
    Table("Spec_系統名"), Counter("系統ID"), Txt("系統名"),
    Table("Spec_ﾘﾌﾞ"), Counter("ﾘﾌﾞID"), Txt("ﾘﾌﾞ名称"), Txt("ﾘﾌﾞ名称_英語"),
    Table("Spec_ｱﾝｸﾞﾙ塗装"), Counter("ｱﾝｸﾞﾙ塗装ID"), Txt("名称"),
    Table("Spec_発注者名称"), Counter("発注者ID"), Txt("名称"),
    Table("Spec_納品場所"), Counter("納品場所ID"), Txt("場所名"),
    Table("Spec_制限時間"), Counter("制限時間ID"), Txt("時間名称"),
    Table("Spec_自社名"), Counter("自社名ID"), Txt("会社名"),
    Table("Spec_発注先（角ﾀﾞｸﾄ）"), Counter("角ﾀﾞｸﾄ発注先ID"), Txt("角ﾀﾞｸﾄ発注先名"),
    Table("Spec_発注先（丸・副資材）"), Counter("丸・副資材発注先ID"), Txt("丸・副資材発注先名"),
    Table("Spec_発注先（FG）"), Counter("FG発注先ID"), Txt("FG発注先名"),
    // Material and rib names carry an English name beside the Japanese one for the English interface.
    Table("Spec_ﾀﾞｸﾄ材質"), Counter("ﾀﾞｸﾄ材質ＩＤ"), Txt("材質名"), Txt("材質名_英語"),
    Table("Spec_補強_材質"), Counter("補強材質ＩＤ"), Txt("材質名"),
    Table("Spec_消耗品材質"), Counter("消耗品材質ＩＤ"), Txt("材質名"),
    Table("Spec_ｼｰﾙ"), Counter("ｼｰﾙＩＤ"), Txt("ｼｰﾙ名称"),
    Table("Spec_仕様"), Counter("仕様ＩＤ"), Txt("仕様名"),

    // The masters that item rows point into by id: key column first, then the name. Items write id 0
    // where nothing was chosen, and the item loaders and lists join these tables with inner joins, so the
    // masters an item row always points into have a row 0.
    Table("Spec_板厚"), Id("板厚ＩＤ"), Txt("板厚名"), Txt("板厚区分"),
    Table("Spec_ﾊｾﾞ"), Id("ﾊｾﾞID"), Txt("ﾊｾﾞ種類"), Txt("ﾊｾﾞ種類_英語"),
    Table("Spec_工法"), Id("工法ＩＤ"), Txt("工法名"), Txt("工法名_英語"),
    Table("Spec_天平地平"), Id("天地ＩＤ"), Txt("天地名称"), Txt("天地名称_英語"),
    Table("Spec_補強_ｻｲｽﾞ"), Id("補強鋼材ｻｲｽﾞＩＤ"), Txt("鋼材ｻｲｽﾞ"), Dbl("幅"), Dbl("重量"),
    // 転送名称 is the take-off transfer's name of the kind, added last by the update tool.
    Table("Spec_補強名称"), Id("補強ID"), Txt("補強名"), Txt("転送名称"),
    Table("Spec_向き"), Id("向きID"), Txt("向き"),
    Table("Spec_内貼"), Id("内貼ID"), Txt("内貼名称"),
    Table("Spec_分割数"), Id("分割数ID"), Txt("分割数"), Txt("分割数_英語"),
    Table("Spec_二又ｴﾙﾎﾞ向き"), Id("二又ｴﾙﾎﾞ向きID"), Txt("二又ｴﾙﾎﾞ向き"),
    Table("Spec_二又ﾌﾚ設定"), Id("二又ﾌﾚ設定ID"), Txt("二又ﾌﾚ設定名称"),
    Table("Spec_定尺板寸法"), Id("定尺板寸法ID"), Txt("寸法名"), Txt("寸法名_英語"),
    Table("Spec_開口形状"), Id("開口形状ID"), Txt("形状"),
    Table("Spec_ﾊﾟｯｷﾝ種類"), Id("ﾊﾟｯｷﾝ種類ＩＤ"), Txt("材質名"),
    Table("Spec_ﾊﾟｯｷﾝｻｲｽﾞ"), Id("ﾊﾟｯｷﾝｻｲｽﾞＩＤ"), Txt("ｻｲｽﾞ"),
    // Consumable counts per side length, in 50 mm steps from 100 to 2500.
    Table("Spec_ｻｲｽﾞ（BN）"), Dbl("ｻｲｽﾞ"), Dbl("個数"),
    Table("Spec_ｻｲｽﾞ（ｸﾘｯﾌﾟ）"), Dbl("ｻｲｽﾞ"), Dbl("個数"),
    Table("Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）"), Dbl("ｻｲｽﾞ"), Dbl("個数(100)"), Dbl("個数(65)"),
    Table("Spec_ｻｲｽﾞ（ｽﾊﾟｲﾗﾙﾋﾞｽ）"), Dbl("ｻｲｽﾞ"), Dbl("個数"),
    // Round, secondary-material and block items.
    Table("Spec_形状名（丸副）"), Id("形状名ID"), Txt("形状名"), Int("単品図ＩＤ"), Int("ﾘｽﾄＩＤ"),
    Table("Spec_形状名（ﾌﾞﾛｯｸ）"), Id("ﾌﾞﾛｯｸ名ID"), Txt("ﾌﾞﾛｯｸ名称"),
    Table("Spec_丸工法"), Id("丸工法ID"), Txt("工法名"),
    Table("Spec_ﾌﾚｷ種類名"), Id("ﾌﾚｷ種類ID"), Txt("ﾌﾚｷ種類名"),
    Table("Spec_ｷｬﾝﾊﾞｽ材質"), Id("ｷｬﾝﾊﾞｽ材質ID"), Txt("材質名"),
    Table("Spec_ｷｬﾝﾊﾞｽ仕様"), Id("ｷｬﾝﾊﾞｽ仕様ID"), Txt("仕様名"),
    Table("Spec_ﾌｰﾄﾞ仕上"), Id("ﾌｰﾄﾞ仕上ID"), Txt("仕上名"),
    Table("Spec_金網材質"), Id("金網材質ID"), Txt("金網材質名"),
    Table("Spec_金網補強形状"), Id("補強形状ID"), Txt("種類"),
    Table("Spec_穴ｻｲｽﾞ設定"), Id("穴ｻｲｽﾞID"), Txt("ｻｲｽﾞ"),
    Table("Spec_ﾌﾟﾗｽﾞﾏ_直板寸法"), Id("直管ｻｲｽﾞ・板寸法ID"), Txt("板寸法名称"),
    Table("Spec_ﾌﾟﾗｽﾞﾏ_短管最小寸法"), Id("短管最小寸法ID"), Txt("ｻｲｽﾞ"),
    Table("Spec_ﾌﾟﾗｽﾞﾏ_ﾀﾞｸﾄ伸び設定"), Id("ﾀﾞｸﾄ伸び設定ID"), Txt("長さ"),
};

// Item tables of round or secondary-material items and of blocks, after the square ones.
constexpr Row Round_Block_Item_Rows[] = {
    // The item row: positions 0-12 are written by position, the columns after them by name.
    Table("Data_丸副_単体設定"), Counter("丸副入力ID"), Lng("ﾃﾞｰﾀID"), Lng("丸副名ID"), Int0("形状種類"), Txt("単品No1"),
    Dbl("単品No2"), Int0("鉄板材質"), Int0("鉄板寸度"), Int0("ｱﾝｸﾞﾙ材質"), Int0("ｱﾝｸﾞﾙｻｲｽﾞ"), Dbl0("接続ｼﾛ"),
    Int0("分割数ID"), Dbl0("数量"), YesNo("ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ"), YesNo("ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ"), Dbl0("ﾌﾗﾝｼﾞ数量"),
    Date("入力日付"), Date("入力時間"),
    // End n takes positions 3n-2 (joint method), 3n-1 (angle material) and 3n (angle size).
    Table("Data_丸副_接続口"), Lng("丸副入力ID"),
    Int0("C1工法"), Int0("C1ｱﾝｸﾞﾙ材質"), Int0("C1ｱﾝｸﾞﾙｻｲｽﾞ"), Int0("C2工法"), Int0("C2ｱﾝｸﾞﾙ材質"), Int0("C2ｱﾝｸﾞﾙｻｲｽﾞ"),
    Int0("C3工法"), Int0("C3ｱﾝｸﾞﾙ材質"), Int0("C3ｱﾝｸﾞﾙｻｲｽﾞ"), Int0("C4工法"), Int0("C4ｱﾝｸﾞﾙ材質"), Int0("C4ｱﾝｸﾞﾙｻｲｽﾞ"),
    // Exactly these 22 columns: the loader and the lists select the row whole and read it by position.
    Table("Data_丸副_ｻｲｽﾞ"), Lng("丸副入力ID"),
    Dbl0("W1"), Dbl0("H1"), Dbl0("L1"), Dbl0("W2"), Dbl0("H2"), Dbl0("L2"), Dbl0("W3"), Dbl0("H3"), Dbl0("L3"),
    Dbl0("C1"), Dbl0("C2"), Dbl0("C3"), Dbl0("C4"), Dbl0("C5"), Dbl0("C6"), Dbl0("F1"), Dbl0("F2"), Dbl0("S1"),
    Dbl0("S2"), Dbl0("Sita"), Dbl0("R1"),
    // The canvas's material and specification, and the joint method of each of its two ends.
    Table("Data_丸副_ｷｬﾝﾊﾞｽ"), Lng("丸副入力ID"), Int0("ｷｬﾝﾊﾞｽ材質ID"), Int0("ｷｬﾝﾊﾞｽ仕様ID"), Int0("接合設定1ID"),
    Int0("接合設定2ID"),
    // The hood's finish, its number of take-offs and its division.
    Table("Data_丸副_ﾌｰﾄﾞ"), Lng("丸副入力ID"), Int0("ﾌｰﾄﾞ仕上ID"), Dbl0("取出し数"), Int0("分割数ID"),
    // The flexible duct's kind and its length in metres.
    Table("Data_丸副_ﾌﾚｷ"), Lng("丸副入力ID"), Int0("ﾌﾚｷ種類ID"), Dbl0("長さ"),
    // The net's two materials, its joint method and the shape of its reinforcement.
    Table("Data_丸副_金網"), Lng("丸副入力ID"), Int0("材質1ID"), Int0("材質2ID"), Int0("工法ID"), Int0("補強形状ID"),
    // Holes of a flange or stand: bolt holes (1 = yes) and their count, rivet holes (1 = yes), the hole
    // sizes of the W side, H side, legs and flat plate and the hole positions of the W and H sides (ids of
    // Spec_穴ｻｲｽﾞ設定), the pitch, the piece's weight in kg and where the bolt holes stand ("縦", "横").
    Table("Data_丸副_ﾌﾗﾝｼﾞ類"), Lng("丸副入力ID"), Int0("ﾎﾞﾙﾄ穴"), Int0("ﾘﾍﾞｯﾄ穴"), Dbl0("ﾎﾞﾙﾄ穴数"),
    Int0("穴ｻｲｽﾞ（W1)"), Int0("穴ｻｲｽﾞ（H1）"), Int0("穴ｻｲｽﾞ(足）"), Int0("穴ｻｲｽﾞ（平板）"), Int0("穴位置設定W1"),
    Int0("穴位置設定H1"), Dbl0("穴ﾋﾟｯﾁ"), Dbl0("重量"), Txt("ﾎﾞﾙﾄ穴場所"),
    // The flange list's scratch table: one row per steel frame of a secondary item, emptied and refilled
    // by every run of the list.
    Table("Data_丸副_集計"), Lng0("補強ID"), Lng0("鋼材ｻｲｽﾞID"), Lng0("鋼材材質ID"), Lng0("W"), Lng0("H"), Lng0("数量"),
    Dbl0("重量"),
    // These two carry the round item's key under the name 入力ID.
    Table("Data_丸副_消耗品関連"), Lng("入力ID"), Dbl0("数量"),
    Dbl0("M8ﾎﾞﾙﾄﾅｯﾄ"), Dbl0("M8ﾎﾞﾙﾄﾅｯﾄ合計数"), Dbl0("3/8ﾎﾞﾙﾄﾅｯﾄ"), Dbl0("3/8ﾎﾞﾙﾄﾅｯﾄ合計数"), Dbl0("ｸﾘｯﾌﾟ"),
    Dbl0("ｸﾘｯﾌﾟ合計数"), Dbl0("ﾍｸｽ"), Dbl0("ﾍｸｽ合計数"), Int0("共板ｺｰﾅｰ"), Dbl0("共板ｺｰﾅｰ合計数"), Dbl0("ﾘﾍﾞｯﾄ"),
    Dbl0("ﾘﾍﾞｯﾄ合計数"), Dbl0("共板FG（W)"), Dbl0("共板FG（H)"), Dbl0("ﾃｰﾌﾟ"), Dbl0("ﾃｰﾌﾟ合計数"), Dbl0("ﾋﾞｽ"),
    Dbl0("ﾋﾞｽ合計数"), Dbl0("ﾌﾚｷﾊﾞﾝﾄﾞ"), Dbl0("ﾌﾚｷﾊﾞﾝﾄﾞ合計数"),
    // The angle-steel frames of a canvas joint or a flanged net, at most two per item.
    Table("Data_丸副_補強"), Lng("入力ID"), Int0("補強ID"), Int0("鋼材ｻｲｽﾞID"), Int0("鋼材材質ID"), Dbl0("Wｻｲｽﾞ"),
    Dbl0("Hｻｲｽﾞ"), Dbl0("枚数"), Dbl0("重量"),
    Table("Data_ﾌﾞﾛｯｸ_単体設定"), Counter("ﾌﾞﾛｯｸ入力ID"), Lng("ﾃﾞｰﾀID"), Int0("ﾌﾞﾛｯｸ名ID"), Txt("単品No1"),
    Dbl("単品No2"), Int0("ﾊｾﾞID"), Int0("材質ID"), Int0("板厚ID"), Dbl0("数量"), Int0("ﾘﾌﾞID"), Date("入力日付"),
    Date("入力時間"),
    // The block's seven sizes, written by position from the block form's boxes.
    Table("Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ"), Lng("ﾌﾞﾛｯｸ入力ID"),
    Dbl0("W1"), Dbl0("H1"), Dbl0("R1"), Dbl0("F1"), Dbl0("F2"), Dbl0("F3"), Dbl0("Sita"),
    // The block's cutting settings.
    Table("Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ"), Lng("ﾌﾞﾛｯｸ入力ID"),
    Int0("直管ｻｲｽﾞ・板寸法ID"), Dbl0("直管ｻｲｽﾞ・ｻｲｽﾞ"), Int0("短管最小寸法ID"), Int0("ﾀﾞｸﾄ伸び設定ID"),
    Int0("接合設定工法ID"), Int0("接合設定ｻｲｽﾞID"), Int0("接合設定材質ID"),
};

// The report's work tables: one row per input date of the job whose reports were last opened. Each row of
// 印刷_日付 sets one of the three counts, so the others read 0.
constexpr Row Print_Date_Rows[] = {
    Table("印刷_日付"), Date("日付"), Dbl0("ダクト数量"), Dbl0("ブロック数量"), Dbl0("副資材数量"),
    Table("印刷_フラグ"), Date("日付"), Dbl0("ダクト数量"), Dbl0("ブロック数量"), Dbl0("副資材数量"),
    YesNo("日付フラグ"), YesNo("印刷フラグ"),
};

// The take-off transfer's tables: its working table, keyed by the running number of its rows, with every
// other column but the date allowed empty (相ＦＧ came last, with a later data version); the conversion
// tables from MRX6's ids and names to the words of the take-off; the chosen jobs and items; then the
// tables of its 共板/FG rows and of its quantities by area class.
constexpr Row Takeoff_Rows[] = {
    Table("拾い転送_Base"),
    Txt("見積選択"), Required(Key("通し番号", ColumnType::Double)), Dbl("入力ＩＤ"), Txt("形状名"), Txt("拾い形状名"), Txt("形状分類名"),
    Txt("入力分類"), Txt("材質分岐"), Lng("複数登録"), Dbl("㎡数"), Dbl("プラズマ㎡数"), Dbl("Kg数"), Txt("材質"), Dbl("数量"), Dbl("計算数量"),
    Txt("現場名"), Txt("階"), Txt("単品番号"), Txt("系統"), Txt("板厚"), Txt("板厚基準"), Txt("工法"), Dbl("サイズ1"), Dbl("サイズ2"),
    Dbl("サイズ3"), Dbl("サイズ4"), Txt("内貼"), Txt("リブ種類"), Txt("ハゼ種類"), Dbl("FG"), Dbl("SUSFG"), Dbl("亜鉛FG"), Dbl("補強"),
    Dbl("SUS補強"), Dbl("亜鉛補強"), Dbl("縦補強"), Dbl("SUS縦補強"), Dbl("亜鉛縦補強"), Dbl("タイロット"), Dbl("ボックスペンキ㎡"),
    Dbl("ボックスペンキ㎡（プラズマ）"), Required(Date("日付")), Lng("開口数"), Txt("数量表示"), Dbl("排煙ダクトシール㎡"), Dbl("排煙ダクトシール㎡(プラズマ)"),
    Dbl("ダクトシール㎡"), Dbl("ダクトシール㎡（プラズマ）"), Dbl("特殊ダクトシール㎡"), Dbl("特殊ダクトシール㎡（プラズマ）"), Dbl("三井ハゼ㎡"), Dbl("三井ハゼ㎡（プラズマ）"),
    Dbl("リブ㎡"), Dbl("リブ㎡（プラズマ）"), Txt("高所_表示"), Txt("防振_表示"), Txt("仕上_表示"), Txt("材質_表示"), Txt("板厚_表示"), Txt("工法_表示"),
    Txt("はぜ_表示"), Txt("内貼_表示"), Txt("リブ_表示"), Txt("寸度_表示"), Txt("面積_表示"), Txt("工法分類_表示"),
    Dbl("相ＦＧ"),
    Table("拾い転送_キャンバス変換"), Dbl("ｷｬﾝﾊﾞｽ材質ID"), Txt("材質名"), Txt("変換名称"),
    Table("拾い転送_フレキ変換"), Dbl("ﾌﾚｷ種類ID"), Txt("ﾌﾚｷ名称"), Txt("変換名称"),
    Table("拾い転送_形状名称変換"), Dbl("形状名ＩＤ"), Txt("形状名"), Txt("変更形状名"), Txt("形状分類名"), Txt("サイズ表示"),
    Txt("数量表示"),
    Table("拾い転送_形状名称変換_副資材"), Dbl("形状名ＩＤ"), Txt("形状名"), Txt("変更形状名"), Txt("形状分類名"),
    Lng("複数登録"), Txt("材質分岐"), Txt("サイズ表示"), Txt("数量表示"),
    Table("拾い転送_系統変換"), Dbl("ＩＤ"), Txt("系統名"), Txt("拾い系統名"), Txt("板厚基準"),
    Table("拾い転送_工法変換"), Dbl("工法ＩＤ"), Txt("工法名"), Txt("拾い工法名"),
    Table("拾い転送_材質変換"), Dbl("材質名ＩＤ"), Txt("ＭＲＸ６材質"), Txt("拾い材質"),
    Table("拾い転送_選択形状"), Dbl("入力ID"),
    Table("拾い転送_選択物件"), Dbl("選択物件ID"), Dbl("順番"),
    Table("Data_拾いＩＤ"), Dbl("入力ＩＤ"),
    Table("拾い転送_共板FG"), Dbl("入力ＩＤ"), Txt("階"), Txt("系統"), Dbl("サイズW"), Dbl("サイズH"), Dbl("数量"), Dbl("m数"),
    Table("拾い転送_㎡別数量"), Txt("系統"), Txt("階"), Txt("㎡分類"), Lng("数量"),
};

// The work table of the straight-duct line data, emptied and filled on every run.
constexpr Row Line_Data_Rows[] = {
    Table("直管データ_転送"), Txt("現場名"), Txt("単品番号1"), Txt("単品番号2"), Dbl("W"), Dbl("H"), Dbl("L"),
    Dbl("板厚"), Dbl("工法_S"), Dbl("工法_E"), Dbl("工法_分類"), Dbl("ハゼ種類"), Dbl("板取り"), Dbl("数量"),
    Dbl("材質"), Dbl("㎡数"), Dbl("ハゼS"), Dbl("ハゼW"),
};

std::vector<TableDef> BuildDataMdb() {
  std::vector<TableDef> t;
  Add_Tables(t, Version_Shape_Rows);
  for (const char* list : {"仕様_名称", "仕様_名称_英語"}) {
    t.push_back({list, {}});
    Add_Tables(t, Name_List_Rows);
  }
  Add_Tables(t, Spec_Job_Master_Rows);
  Add_Tables(t, Square_Item_Rows);
  Add_Tables(t, Round_Block_Item_Rows);
  Add_Tables(t, Print_Date_Rows);
  Add_Tables(t, Takeoff_Rows);
  Add_Tables(t, Line_Data_Rows);
  return t;
}

const std::vector<TableDef> No_Tables;

}  // namespace

const std::vector<db::TableDef>& Job_Db_Tables(int16_t version) {
  static const std::vector<TableDef> tables = BuildDataMdb();
  // Versions 27 and 28 differ in rows only.
  if (version < Job_Db_Version_Min || version > Job_Db_Version) return No_Tables;
  return tables;
}

std::span<const Shape_Row> Job_Db_Step_Shapes(int16_t version) {
  if (version == 28) return Upgrade28_Shapes;
  return {};
}

const std::vector<db::TableDef>& Data3D_Tables() {
  static const std::vector<TableDef> tables = [] {
    std::vector<TableDef> t;
    Add_Tables(t, Square_Item_Rows);
    return t;
  }();
  return tables;
}

std::vector<Index_Def> Data3D_Indexes() {
  std::vector<Index_Def> found;
  for (const Index_Def& index : Job_Db_Indexes)
    for (const TableDef& t : Data3D_Tables())
      if (t.name == index.table) found.push_back(index);
  return found;
}

const db::TableDef& Job_Db_Table(std::string_view table) {
  for (const TableDef& t : Job_Db_Tables(Job_Db_Version))
    if (t.name == table) return t;
  throw std::out_of_range("Data.mdb has no table " + std::string(table));
}

int Job_Db_Column(std::string_view table, std::string_view column) {
  const TableDef& t = Job_Db_Table(table);
  for (std::size_t k = 0; k < t.columns.size(); ++k)
    if (t.columns[k].name == column) return static_cast<int>(k);
  throw std::out_of_range("Data.mdb table " + std::string(table) + " has no column " + std::string(column));
}

}  // namespace formats
