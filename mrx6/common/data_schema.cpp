#include "mrx6/common/data_schema.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <system_error>

#include "mrx6/common/schema_rows.h"
#include "mrx6/common/tenkai_schema.h"
#include "platform/db/connection.h"
#include "platform/files/file_error.h"

namespace mrx6 {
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
    Table("Data_丸副_集計"), Int0("補強ID"), Int0("鋼材ｻｲｽﾞID"), Int0("鋼材材質ID"), Dbl0("W"), Dbl0("H"), Dbl0("数量"),
    Dbl0("重量"),
    // These two carry the round item's key under the name 入力ID.
    Table("Data_丸副_消耗品関連"), Lng("入力ID"), Dbl0("数量"),
    Dbl0("M8ﾎﾞﾙﾄﾅｯﾄ"), Dbl0("M8ﾎﾞﾙﾄﾅｯﾄ合計数"), Dbl0("3/8ﾎﾞﾙﾄﾅｯﾄ"), Dbl0("3/8ﾎﾞﾙﾄﾅｯﾄ合計数"), Dbl0("ｸﾘｯﾌﾟ"),
    Dbl0("ｸﾘｯﾌﾟ合計数"), Dbl0("ﾍｸｽ"), Dbl0("ﾍｸｽ合計数"), Int0("共板ｺｰﾅｰ"), Dbl0("共板ｺｰﾅｰ合計数"), Dbl0("ﾘﾍﾞｯﾄ"),
    Dbl0("ﾘﾍﾞｯﾄ合計数"), Dbl0("共板FG（W)"), Dbl0("共板FG（H)"), Dbl0("ﾃｰﾌﾟ"), Dbl0("ﾃｰﾌﾟ合計数"), Dbl0("ﾋﾞｽ"),
    Dbl0("ﾋﾞｽ合計数"), Dbl0("ﾌﾚｷﾊﾞﾝﾄﾞ"), Dbl0("ﾌﾚｷﾊﾞﾝﾄﾞ合計数"),
    Table("Data_丸副_補強"), Lng("入力ID"),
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

// A master row: id, name and, where the table has one, the English name.
struct Master_Row {
  int16_t id;
  const char* name;
  const char* english;
};

// Plate thicknesses by id; the class tells thin plates (up to 1.2) from thick ones.
struct Thickness_Row {
  int16_t id;
  const char* name;
  const char* kubun;
};
constexpr Thickness_Row Thickness_Rows[] = {
    {0, "なし", ""},        {1, "0.5", "1.2以下"}, {2, "0.6", "1.2以下"}, {3, "0.8", "1.2以下"},
    {4, "1.0", "1.2以下"}, {5, "1.2", "1.2以下"}, {6, "1.5", "1.5以上"}, {7, "1.6", "1.5以上"},
};

constexpr Master_Row Seam_Rows[] = {
    {0, "なし", ""}, {1, "BP", "BP"}, {2, "三井", "Pittsburgh"}, {3, "ｽﾎﾟｯﾄ溶接", "Spot welding"},
};

// Joint methods whose ids the transfers and the update tool fix; 15-20 came with later data versions.
constexpr Master_Row Joint_Rows[] = {
    {0, "なし", ""},           {1, "共板", "TFD"},        {2, "FG", "FG"},           {5, "内FG", "In FG"},
    {6, "内共板", "In TFD"},   {8, "ﾄﾞﾝ付共板", "Don TFD"}, {9, "ﾄﾞﾝ付FG", "Don FG"},   {15, "ﾊｾﾞ抜き", "No Seam"},
    {16, "差込S", "In S"},     {17, "差込W", "In W"},     {18, "ﾐﾐ付共板", "Op TFD"}, {19, "KD共板", "KD TFD"},
    {20, "KDFG", "KD FG"},
};

// Top and bottom settings in the order of the entry form's list.
constexpr Master_Row Tenchi_Rows[] = {
    {0, "なし", "Flat"},         {1, "上下芯", "Middle"},  {2, "地平", "Bot Even"}, {3, "天平", "Top Even"},
    {4, "地上り", "Bot Up"},     {5, "地下り", "Bot Down"}, {6, "天上り", "Top Up"}, {7, "天下り", "Top Down"},
};

// Divisions: an item without a division stores id 1; a round item without the division frame stores 0.
constexpr Master_Row Division_Rows[] = {
    {0, "なし", ""},           {1, "無", "Nothing"},       {2, "2分割", "2 division"},
    {3, "3分割", "3 division"}, {4, "4分割", "4 division"}, {5, "5分割", "5 division"},
};

// Standard plate sizes in the order of the standard-length settings; 0 for items of other shapes.
constexpr Master_Row Plate_Size_Rows[] = {
    {0, "なし", ""},         {1, "3尺", "3 width"},   {2, "4尺", "4 width"},   {3, "6尺", "6 width"},
    {4, "ｽﾘｯﾀ1", "Slit 1"}, {5, "ｽﾘｯﾀ2", "Slit 2"}, {6, "ｽﾘｯﾀ3", "Slit 3"},
};

constexpr Master_Row Direction_Rows[] = {{0, "なし", ""}, {1, "右", ""}, {2, "左", ""}};
constexpr Master_Row Lining_Rows[] = {{0, "なし", ""}, {1, "25t", ""}, {2, "50t", ""}};
// The branch-elbow direction list shows these in id order (list index = id - 1).
constexpr Master_Row Branch_Elbow_Rows[] = {{0, "なし", ""}, {1, "横", ""}, {2, "立上げ", ""}, {3, "立下げ", ""}};
constexpr Master_Row Opening_Rows[] = {
    {1, "四角", ""}, {2, "丸", ""}, {3, "ｵｰﾊﾞﾙ", ""}, {4, "ｵｰﾊﾞﾙ横指定", ""}, {5, "ｵｰﾊﾞﾙ縦指定", ""},
};

// The shapes below id 119 that the development run has no entry for: no shape, the spare id, the CAD
// placeholder, and shapes it does not develop or knows under another name. They are the only ones of
// the first 119 not marked developable.
constexpr const char* Undeveloped_Shapes[] = {
    "なし", "90°S管R", "90°S管内角", "90°S管両角", "変形ﾎﾞｯｸｽ_山", "閉止板丸", "ｽﾘｰﾌﾞ_ﾂﾊﾞ無", "ｽﾘｰﾌﾞ_ﾂﾊﾞ付",
    "ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ山形", "空欄", "勾配_直管", "勾配_ｴﾙﾎ", "6面ﾎﾞｯｸｽ_開口", "5面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ_開口",
    "BL5面ﾎﾞｯｸｽ_開口", "TW_CAD", "消音ｴﾙﾎﾞ_内無", "２又_KR_H", "丸S管R", "丸ﾈｯｸ", "丸ﾈｯｸ板付",
};

void Shape_Insert(db::Connection& con, int16_t id, std::string_view name, std::string_view english, bool tenkai) {
  Insert(con, "Spec_形状名（角）", "形状名ID, 形状名, 単品図ＩＤ, ﾘｽﾄＩＤ, 展開ﾌﾗｸﾞ, 形状名_英語", "?, ?, 0, 0, ?, ?",
         {id, name, tenkai, english});
}

// The words a new shop starts with in its name lists (仕様_名称 and its English twin), entry i in row i;
// MRX6 never edits these lists, so a new installation brings them or the job header and the 仕様 set
// editors would offer nothing to choose. Each list whose choice a job header stores by name also has its
// master rows (below), under the ids the header and the reports use: ribs and angle paint from 0 (the
// header stores their list position), the others from 1 beside the row 0 "なし".
struct Name_List_Start {
  const char* column;
  std::initializer_list<std::pair<const char*, const char*>> entries;  // Japanese, English
};
const Name_List_Start Starting_Name_Lists[] = {
    // The seam kinds of Spec_ﾊｾﾞ 1-3, whose margins the development settings carry.
    {"ﾊｾﾞ名称", {{"BP", "BP"}, {"三井", "Pittsburgh"}, {"ｽﾎﾟｯﾄ溶接", "Spot welding"}}},
    {"ﾘﾌﾞ名称", {{"無", "Nothing"}, {"有", "Ribbed"}}},
    {"ｱﾝｸﾞﾙ色", {{"無塗装", "Unpainted"}, {"錆止め", "Rust-proof"}, {"黒", "Black"}}},
    {"ｱﾝｸﾞﾙｻｲｽﾞ", {{"L-25", "L-25"}, {"L-30", "L-30"}, {"L-40", "L-40"}, {"L-50", "L-50"}, {"L-65", "L-65"}}},
    {"ｱﾝｸﾞﾙ材質", {{"SS", "SS"}, {"SUS", "SUS"}}},
    // The plate thicknesses of Spec_板厚 1-7.
    {"板圧", {{"0.5", "0.5"}, {"0.6", "0.6"}, {"0.8", "0.8"}, {"1.0", "1.0"}, {"1.2", "1.2"}, {"1.5", "1.5"}, {"1.6", "1.6"}}},
    {"ﾊﾟｯｷﾝ", {{"ｽﾎﾟﾝｼﾞ", "Sponge"}, {"ｸﾛﾛﾌﾟﾚﾝ", "Chloroprene"}}},
    {"ﾊﾟｯｷﾝｻｲｽﾞ", {{"3t", "3t"}, {"5t", "5t"}}},
    {"ｼｰﾙ", {{"ｼﾘｺﾝ", "Silicone"}, {"ﾌﾞﾁﾙ", "Butyl"}}},
    {"消耗品材質", {{"鉄", "Steel"}, {"SUS", "SUS"}}},
    // The plate materials of Spec_ﾀﾞｸﾄ材質, in id order (the header stores position + 1).
    {"鉄板材質", {{"亜鉛", "Zinc"}, {"ｶﾞﾙﾊﾞ", "Galvalume"}, {"SUS304", "SUS304"}, {"塩ﾋﾞ片面", "PVC one side"},
                 {"塩ﾋﾞ両面", "PVC both sides"}, {"鋼板", "Steel"}, {"ﾎﾞﾝﾃﾞ", "Bonderized"}, {"SUS430", "SUS430"},
                 {"ｽｰﾊﾟｰﾀﾞｲﾏ", "Super Dyma"}, {"SS", "SS"}}},
    {"工法", {{"共板", "TFD"}, {"FG", "FG"}}},
};

// Angle sizes with their leg width (mm) and weight (kg/m), for the reinforcement weights.
struct Angle_Size {
  const char* name;
  double width, weight;
};
constexpr Angle_Size Starting_Angle_Sizes[] = {
    {"L-25", 25, 1.12}, {"L-30", 30, 1.36}, {"L-40", 40, 1.83}, {"L-50", 50, 3.06}, {"L-65", 65, 5.91},
};

void Name_Lists_Start(db::Connection& con) {
  std::size_t rows = 0;
  for (const Name_List_Start& l : Starting_Name_Lists) rows = std::max(rows, l.entries.size());
  for (const char* table : {"仕様_名称", "仕様_名称_英語"}) {
    const bool english = std::string_view(table) != "仕様_名称";
    for (std::size_t i = 0; i < rows; ++i) {
      std::string columns, marks;
      std::vector<db::Value> values;
      for (const Name_List_Start& l : Starting_Name_Lists) {
        if (i >= l.entries.size()) continue;
        const auto& e = *(l.entries.begin() + static_cast<std::ptrdiff_t>(i));
        columns += std::string(columns.empty() ? "" : ", ") + "[" + l.column + "]";
        marks += marks.empty() ? "?" : ", ?";
        values.emplace_back(english ? e.second : e.first);
      }
      Insert(con, table, columns, marks, values);
    }
  }
  const auto list = [](std::string_view column) -> const Name_List_Start& {
    for (const Name_List_Start& l : Starting_Name_Lists)
      if (column == l.column) return l;
    throw std::logic_error("no starting name list " + std::string(column));
  };
  int16_t id = 0;
  for (const auto& [name, english] : list("ﾘﾌﾞ名称").entries)
    Insert(con, "Spec_ﾘﾌﾞ", "ﾘﾌﾞID, ﾘﾌﾞ名称, ﾘﾌﾞ名称_英語", "?, ?, ?", {id++, name, english});
  id = 0;
  for (const auto& e : list("ｱﾝｸﾞﾙ色").entries) Insert(con, "Spec_ｱﾝｸﾞﾙ塗装", "ｱﾝｸﾞﾙ塗装ID, 名称", "?, ?", {id++, e.first});
  for (auto [column, table, columns] :
       {std::tuple{"ｱﾝｸﾞﾙ材質", "Spec_補強_材質", "補強材質ＩＤ, 材質名"}, {"消耗品材質", "Spec_消耗品材質", "消耗品材質ＩＤ, 材質名"},
        {"ｼｰﾙ", "Spec_ｼｰﾙ", "ｼｰﾙＩＤ, ｼｰﾙ名称"}, {"ﾊﾟｯｷﾝ", "Spec_ﾊﾟｯｷﾝ種類", "ﾊﾟｯｷﾝ種類ＩＤ, 材質名"},
        {"ﾊﾟｯｷﾝｻｲｽﾞ", "Spec_ﾊﾟｯｷﾝｻｲｽﾞ", "ﾊﾟｯｷﾝｻｲｽﾞＩＤ, ｻｲｽﾞ"}}) {
    id = 1;
    for (const auto& e : list(column).entries) Insert(con, table, columns, "?, ?", {id++, e.first});
  }
  id = 1;
  for (const Angle_Size& a : Starting_Angle_Sizes)
    Insert(con, "Spec_補強_ｻｲｽﾞ", "補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ, 幅, 重量", "?, ?, ?, ?", {id++, a.name, a.width, a.weight});
}

// The name tables whose names a job header may leave blank: a blank name is stored as id 0, and the
// reports and the take-off join the header with these tables, so each has a row 0 "なし" that the
// reports pass over as "not set". Counters count on from the largest id, so the shop's names start at 1.
constexpr std::pair<const char*, const char*> Blank_Name_Tables[] = {
    {"Spec_現場名", "物件名ID, 現場名"},
    {"Spec_客先名", "客先名ID, 客先名"},
    {"Spec_発注者名称", "発注者ID, 名称"},
    {"Spec_納品場所", "納品場所ID, 場所名"},
    {"Spec_制限時間", "制限時間ID, 時間名称"},
    {"Spec_自社名", "自社名ID, 会社名"},
    {"Spec_発注先（角ﾀﾞｸﾄ）", "角ﾀﾞｸﾄ発注先ID, 角ﾀﾞｸﾄ発注先名"},
    {"Spec_発注先（丸・副資材）", "丸・副資材発注先ID, 丸・副資材発注先名"},
    {"Spec_発注先（FG）", "FG発注先ID, FG発注先名"},
};

// Adds the row 0 of every blank-name table that lacks one (a database of an earlier version may).
void Name_Rows_Zero(db::Connection& con) {
  for (auto [table, columns] : Blank_Name_Tables) {
    const std::string_view cols(columns);
    const std::string id(cols.substr(0, cols.find(',')));
    const std::string quoted = std::string("[") + table + "]";
    if (!con.Scalar("SELECT [" + id + "] FROM " + quoted + " WHERE [" + id + "] = 0").IsNull()) continue;
    Insert(con, table, columns, "0, ?", {"なし"});
  }
}

void DataMdb_Rows(db::Connection& con) {
  Insert(con, "ﾊﾞｰｼﾞｮﾝ番号", "Ver_No", "?", {static_cast<double>(DataMdb_Version)});

  // 展開ﾌﾗｸﾞ decides which items the development list and the transfers to nesting offer, and no form
  // sets it: a shape the run can develop is marked from the start, or a new installation could not hand
  // over a single straight duct. Shapes 119 on came with update steps that mark every row they add.
  for (int16_t id = 0; id < static_cast<int16_t>(std::size(Shape_Names)); ++id) {
    const std::string_view name = Shape_Names[id];
    const bool undeveloped = std::find(std::begin(Undeveloped_Shapes), std::end(Undeveloped_Shapes), name) !=
                             std::end(Undeveloped_Shapes);
    Shape_Insert(con, id, name, "", id >= 119 || !undeveloped);
  }
  for (const Later_Shape& s : Later_Shapes) Shape_Insert(con, s.id, s.name, s.english, true);
  for (const Shape_Row& s : Upgrade28_Shapes) Shape_Insert(con, s.id, s.name, "", true);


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
  // An item's area is its surface as entered until the shop puts its own allowances into the coefficients;
  // with no coefficient every item would count 0 ㎡ in the entry form and the reports.
  for (const char* label : Heibei_Labels)
    Insert(con, "仕様_㎡係数", "仕様名, [05t], [06t], [08t], [10t], [12t], [16t]", "?, 1, 1, 1, 1, 1, 1", {label});

  Insert(con, "拾い転送_設定", "転送㎡, ㎡制限, [1㎡以下の追加]", "1, 1, 0", {});
  Insert(con, "MRX6設定", "表示項目追加", "0", {});
  Name_Rows_Zero(con);

  // English names of the six plate widths, beside the Japanese ones.
  constexpr const char* Slit_English[Spec_Slit_Rows] = {"3 width", "4 width", "6 width", "Slit 1", "Slit 2", "Slit 3"};
  for (int n = 0; n < Spec_Slit_Rows; ++n)
    con.Execute("UPDATE 仕様_定尺設定 SET 仕様名_英語 = ? WHERE 仕様名 = ?", {Slit_English[n], Slit_Names[n]});
  // Straight ducts are taken from 3尺 sheets (914 wide): the duct's length is the sheet's width trimmed to
  // 910 for common-plate ends, 10 less for flanges. The shop ticks its other sheets in the editor.
  con.Execute("UPDATE 仕様_定尺設定 SET [ｻｲｽﾞ 共板] = 910, [ｻｲｽﾞ FG] = 900, 使用ﾌﾗｸﾞ = 1, 初期ﾌﾗｸﾞ = 1 WHERE 仕様名 = '3尺'");

  for (const Thickness_Row& r : Thickness_Rows)
    Insert(con, "Spec_板厚", "板厚ＩＤ, 板厚名, 板厚区分", "?, ?, ?", {r.id, r.name, r.kubun});
  auto rows = [&](std::string_view table, std::string_view columns, const auto& list) {
    const bool english = std::count(columns.begin(), columns.end(), ',') == 2;
    for (const Master_Row& r : list) {
      if (english)
        Insert(con, table, columns, "?, ?, ?", {r.id, r.name, r.english});
      else
        Insert(con, table, columns, "?, ?", {r.id, r.name});
    }
  };
  rows("Spec_ﾊｾﾞ", "ﾊｾﾞID, ﾊｾﾞ種類, ﾊｾﾞ種類_英語", Seam_Rows);
  rows("Spec_工法", "工法ＩＤ, 工法名, 工法名_英語", Joint_Rows);
  rows("Spec_天平地平", "天地ＩＤ, 天地名称, 天地名称_英語", Tenchi_Rows);
  rows("Spec_分割数", "分割数ID, 分割数, 分割数_英語", Division_Rows);
  rows("Spec_定尺板寸法", "定尺板寸法ID, 寸法名, 寸法名_英語", Plate_Size_Rows);
  rows("Spec_向き", "向きID, 向き", Direction_Rows);
  rows("Spec_内貼", "内貼ID, 内貼名称", Lining_Rows);
  rows("Spec_二又ｴﾙﾎﾞ向き", "二又ｴﾙﾎﾞ向きID, 二又ｴﾙﾎﾞ向き", Branch_Elbow_Rows);
  rows("Spec_開口形状", "開口形状ID, 形状", Opening_Rows);

  // Row 0 of the masters whose names are the shop's own data: what an item points to when nothing was
  // chosen. The first reinforcement kind is also the take-off's "なし". (Ribs are numbered from 0 by
  // the job header's list positions, so their row 0 is the shop's first rib, not made here.)
  // The systems the job form offers, at the ids the take-off knows them by.
  int16_t system = 1;
  for (const char* name : {"SA", "RA", "SOA", "OA", "EA", "SEA"})
    Insert(con, "Spec_系統名", "系統ID, 系統名", "?, ?", {system++, name});
  // Consumables per side length, every 50 mm from 100 to 2500: bolts and nuts at a 150 mm pitch, clips at
  // 200, rivets at 100 and at 65, spiral screws at 150; an item cannot be registered without its row.
  const auto per = [](int side, int pitch) { return static_cast<double>((side + pitch - 1) / pitch); };
  for (int side = 100; side <= 2500; side += 50) {
    Insert(con, "Spec_ｻｲｽﾞ（BN）", "ｻｲｽﾞ, 個数", "?, ?", {side, per(side, 150)});
    Insert(con, "Spec_ｻｲｽﾞ（ｸﾘｯﾌﾟ）", "ｻｲｽﾞ, 個数", "?, ?", {side, per(side, 200)});
    Insert(con, "Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）", "ｻｲｽﾞ, [個数(100)], [個数(65)]", "?, ?, ?", {side, per(side, 100), per(side, 65)});
    Insert(con, "Spec_ｻｲｽﾞ（ｽﾊﾟｲﾗﾙﾋﾞｽ）", "ｻｲｽﾞ, 個数", "?, ?", {side, per(side, 150)});
  }
  // The plate materials the development settings know by name, so that a new shop's items develop.
  for (const Starting_Material& m : Starting_Materials)
    Insert(con, "Spec_ﾀﾞｸﾄ材質", "ﾀﾞｸﾄ材質ＩＤ, 材質名, 材質名_英語", "?, ?, ?", {m.id, m.name, m.english});
  for (auto [table, columns] : {std::pair{"Spec_ﾀﾞｸﾄ材質", "ﾀﾞｸﾄ材質ＩＤ, 材質名"}, {"Spec_ｼｰﾙ", "ｼｰﾙＩＤ, ｼｰﾙ名称"}, {"Spec_補強_材質", "補強材質ＩＤ, 材質名"},
                                {"Spec_補強_ｻｲｽﾞ", "補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ"}, {"Spec_二又ﾌﾚ設定", "二又ﾌﾚ設定ID, 二又ﾌﾚ設定名称"}})
    Insert(con, table, columns, "0, ?", {"なし"});
  Insert(con, "Spec_補強名称", "補強ID, 補強名, 転送名称", "0, ?, ?", {"なし", "なし"});
  // A job without a gasket looks up its empty gasket names.
  Insert(con, "Spec_ﾊﾟｯｷﾝ種類", "ﾊﾟｯｷﾝ種類ＩＤ, 材質名", "0, ''", {});
  Insert(con, "Spec_ﾊﾟｯｷﾝｻｲｽﾞ", "ﾊﾟｯｷﾝｻｲｽﾞＩＤ, ｻｲｽﾞ", "0, ''", {});
  Name_Lists_Start(con);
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
  static const std::vector<db::TableDef> tables = [] {
    std::vector<db::TableDef> t;
    Add_Tables(t, Square_Item_Rows);
    return t;
  }();
  return tables;
}

void DataMdb_Create(const std::filesystem::path& file) { Create(file, DataMdb_Tables(), DataMdb_Rows); }

void DataMdb_Complete(db::Connection& con) {
  // The tables a job database made before the reports came may lack; columns only ever go at the end.
  static constexpr const char* completed[] = {"Data_丸副_単体設定", "Data_丸副_接続口", "Data_丸副_ｻｲｽﾞ",
                                             "Data_丸副_ﾌﾚｷ", "Data_丸副_ｷｬﾝﾊﾞｽ", "Data_丸副_ﾌｰﾄﾞ", "Data_丸副_金網",
                                             "Data_丸副_ﾌﾗﾝｼﾞ類", "Data_丸副_集計", "Data_丸副_消耗品関連", "Data_ﾌﾞﾛｯｸ_単体設定",
                                             "Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", "Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ", "印刷_日付", "印刷_フラグ"};
  db::Transaction tr(con);
  for (const db::TableDef& def : DataMdb_Tables()) {
    if (std::find(std::begin(completed), std::end(completed), def.name) == std::end(completed)) continue;
    if (!db::TableExists(con, def.name)) {
      db::CreateTable(con, def);
      continue;
    }
    for (const db::ColumnDef& column : def.columns)
      if (!db::ColumnExists(con, def.name, column.name) && column.type != db::ColumnType::Counter)
        db::AddColumn(con, def.name, column);
  }
  Name_Rows_Zero(con);
  tr.Commit();
}

void Data3D_Create(const std::filesystem::path& file) {
  Create(file, Data3D_Tables(), [](db::Connection&) {});
}

namespace {

constexpr Tenkai_Schema_Group (*Tenkai_Groups[])() = {
    Tenkai_Schema_Core, Tenkai_Schema_Seams, Tenkai_Schema_Joints, Tenkai_Schema_Plates, Tenkai_Schema_Nesting,
};

}  // namespace

const std::vector<db::TableDef>& TenkaiMdb_Tables() {
  static const std::vector<db::TableDef> tables = [] {
    std::vector<db::TableDef> t;
    for (auto group : Tenkai_Groups) Add_Tables(t, group().tables);
    return t;
  }();
  return tables;
}

void TenkaiMdb_Create(const std::filesystem::path& file) {
  Create(file, TenkaiMdb_Tables(), [](db::Connection& con) {
    for (auto group : Tenkai_Groups) group().rows(con);
  });
}

}  // namespace mrx6
