// The picture of each shape's faces that the opening form shows beside its sketch: a JPEG in the bmp
// folder, drawn at build time (apps/mrx6/shape_pictures.cpp), shipped beside the programs and copied
// home on first use. Shared by the form and the drawing tool so that every name has its picture.
#pragma once

namespace mrx6 {

struct Kaikou_Picture_Row {
  const char* names;  // the shapes, separated by "|"
  const char* file;   // the picture's file name in the bmp folder
};
inline constexpr Kaikou_Picture_Row Kaikou_Pictures[] = {
    {"定尺|短管", "直管開口.jpg"},
    {"ﾁｬﾝﾊﾞｰ", "ﾁｬﾝﾊﾞｰ開口.jpg"},
    {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ|ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ開口.jpg"},
    {"6面ﾎﾞｯｸｽ", "6面ﾎﾞｯｸｽ開口.jpg"},
    {"5面ﾎﾞｯｸｽ", "5面ﾎﾞｯｸｽ開口.jpg"},
    {"BL6面ﾎﾞｯｸｽ|BL6面ﾎﾞｯｸｽ分割|BL6面ﾎﾞｯｸｽ分離", "BL6面ﾎﾞｯｸｽ開口.jpg"},
    {"BL5面ﾎﾞｯｸｽ", "BL5面ﾎﾞｯｸｽ開口.jpg"},
    {"ﾊｺﾞｲﾀ", "ﾊｺﾞｲﾀ開口.jpg"},
    {"変形ﾎﾞｯｸｽ_U", "U型ﾎﾞｯｸｽ開口.jpg"},
    {"変形ﾎﾞｯｸｽ_T", "T型ﾎﾞｯｸｽ開口.jpg"},
    {"変形ﾎﾞｯｸｽ_L", "L型ﾎﾞｯｸｽ開口.jpg"},
    {"ﾎｯﾊﾟｰR", "ﾎｯﾊﾟｰRﾊｺﾞｲﾀ_開口図.jpg"},
    {"片Rﾊｺﾞｲﾀ", "片Rﾊｺﾞｲﾀ開口図.jpg"},
    {"半円ﾊｺﾞｲﾀ", "半円ﾊｺﾞｲﾀ開口図.jpg"},
    {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", "消音ｴﾙﾎﾞﾎﾞｯｸｽ型開口図.jpg"},
};

}  // namespace mrx6
