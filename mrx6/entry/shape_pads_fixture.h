// The fixture of the two shape pads over the entry form: the palette fixture with the form shown on a
// figure box of 13000 x 9000 twips, the frames the pads place at the sizes their tests work out, and the
// pads' shapes routed to the recording check. Header only, for the test executables.
#pragma once
#include "mrx6/common/form_captions.h"
#include "mrx6/entry/palette_fixture.h"
#include "mrx6/entry/shape_pads.h"

namespace mrx6::testing {

class ShapePads : public PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    Input_F->Show();
    auto& f = *Input_F_E;
    f.Pic1.Move(0, 0, 13000, 9000);
    f.F_Jingasa.Height = 900;
    f.F_Food.Height = 1000;
    f.F_SotoR.Height = 700;
    f.F_EruTeper.Width = 1500;
    f.F_Muki.Width = 1100;
    Record({"陣笠_丸", "陣笠_角", "ﾌｰﾄﾞR", "ﾌｰﾄﾞ角", "Y管", "額縁", "半円ﾊｺﾞｲﾀ", "片Rﾊｺﾞｲﾀ", "90°S管_R", "ﾌｰﾄﾞ箱形",
            "勾配閉止板_共板", "勾配角度ｴﾙﾎﾞ_内", "勾配ﾎﾞｯｸｽ", "勾配_S管_R", "勾配_ｴﾙﾎﾞ", "勾配_ﾎｯﾊﾟｰ", "勾配_短管", "短管"});
  }
  void TearDown() override {
    Caption_Strict = false;
    PaletteTest::TearDown();
  }
};

}  // namespace mrx6::testing
