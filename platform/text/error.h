// The root of every exception the suite raises of its own, and the run time's error that most of the
// platform raises. A program's top level (its main, the screen's event loop) catches helmcam::Error
// and tells the user; everywhere else code catches the narrow type it can act on (db::Error,
// vb::FileError, mrx6::Program_End ...) and lets the rest pass.
//
// The base sits in the lowest library, which every other one links, under the suite's own name rather
// than vb or db: it is the common ancestor of the run time's errors, the data layer's and the
// programs' own, and belongs to none of them.
#pragma once
#include <stdexcept>

namespace helmcam {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace helmcam

namespace vb {

// A run-time error of the VB run time the program's code is written against (overflow, invalid call, type
// mismatch, an index outside a control array): raised where that run time raised one, so that the
// program's handlers catch it where they tell the user.
class RuntimeError : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

}  // namespace vb
