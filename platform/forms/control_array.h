// Control arrays: controls sharing a name, addressed by their index, which may have holes
// (`Size` 0-26 and 99). The array's events take the element's Index, as the program's handlers expect.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/text/vb_number.h"

namespace vb {

// An index list item: one index or an inclusive range, e.g. {Range(0, 26), 99}.
struct IndexSpec {
  IndexSpec(int index) : first(static_cast<int16_t>(index)), last(static_cast<int16_t>(index)) {}
  int16_t first, last;
};
inline IndexSpec Range(int first, int last) {
  IndexSpec r(first);
  r.last = static_cast<int16_t>(last);
  return r;
}

class ControlArrayBase {
 public:
  ControlArrayBase(Form* form, std::string name);
  ControlArrayBase(const ControlArrayBase&) = delete;
  ControlArrayBase& operator=(const ControlArrayBase&) = delete;
  virtual ~ControlArrayBase();

  const std::string& Name() const { return name_; }
  Form& Parent() const { return *form_; }
  // The element with this index, nullptr when there is none.
  virtual Control* Find(int index) const = 0;
  virtual std::vector<int16_t> Indexes() const = 0;
  int Count() const { return static_cast<int>(Indexes().size()); }
  int16_t LBound() const;
  int16_t UBound() const;
  bool Exists(int index) const { return Find(index) != nullptr; }
  // The element or a RuntimeError: "Input_F.Size(30): control array element does not exist (Size has 0-26, 99)".
  Control& Element(int index) const;

  // Handlers for every element, given the element's Index.
  std::function<void(int16_t Index)> Click, DblClick, Change, GotFocus, LostFocus, Scroll, Tick;
  std::function<void(int16_t Index, int16_t& KeyAscii)> KeyPress;
  std::function<void(int16_t Index, int16_t& KeyCode, int16_t Shift)> KeyDown, KeyUp;
  std::function<void(int16_t Index, int16_t Button, int16_t Shift, double X, double Y)> MouseDown, MouseMove,
      MouseUp;

 protected:
  // "Input_F.Size(27): <what>"
  RuntimeError ErrorAt(int index, const std::string& what) const;
  // Points the element's events at the array's handlers.
  void Wire(Control& c);
  void CheckIndex(int index) const;
  void Added(Control& c);
  void Quiet(bool on);
  void Removing(Control& c);

 private:
  Form* form_;
  std::string name_;
};

template <class T>
class ControlArray : public ControlArrayBase {
 public:
  // Creates the design-time elements, all in one place (a form or a container; an element can be moved
  // into another container afterwards through its Container property).
  ControlArray(Place where, std::string name, std::initializer_list<IndexSpec> indexes)
      : ControlArrayBase(where.form, std::move(name)), place_(where) {
    for (const IndexSpec& spec : indexes)
      for (int i = spec.first; i <= spec.last; ++i) Create(i, true);
  }

  // Every reference to an element comes here: the index table answers it in place, and only an index
  // the array does not hold goes on to the error that names it.
  T& operator[](int index) const {
    if (Control* c = ControlArray::Find(index)) return static_cast<T&>(*c);
    return static_cast<T&>(Element(index));
  }
  T& operator()(int index) const { return (*this)[index]; }
  Control* Find(int index) const override {
    return index >= 0 && static_cast<std::size_t>(index) < by_index_.size() ? by_index_[static_cast<std::size_t>(index)]
                                                                            : nullptr;
  }
  std::vector<int16_t> Indexes() const override {
    std::vector<int16_t> out;
    for (const auto& [i, c] : elements_) out.push_back(i);
    return out;
  }

  // Loads a new element at run time: a copy of the lowest element's properties, hidden, in the same
  // container, at the end of the tab order. An index in use is a RuntimeError.
  T& Load(int index) {
    CheckIndex(index);
    if (Find(index)) throw ErrorAt(index, "object already loaded");
    const T* model = elements_.empty() ? nullptr : elements_.begin()->second.get();
    struct Guard {
      std::function<void()> end;
      ~Guard() {
        if (end) end();
      }
    };
    Quiet(true);  // the host hears of the element once it is complete
    Guard quiet{[this] { Quiet(false); }};
    T& c = Create(index, false);
    if (model) {
      const auto& from = model->Properties();
      const auto& to = c.Properties();
      for (std::size_t k = 0; k < from.size() && k < to.size(); ++k) {
        const std::string_view name = to[k]->Name();
        if (name == "Visible" || name == "TabIndex") continue;
        to[k]->CopyQuietly(*from[k]);
      }
    }
    c.Visible = false;
    std::exchange(quiet.end, nullptr)();
    Added(c);
    return c;
  }
  // Unloads an element loaded at run time; elements of the form's design cannot be unloaded.
  void Unload(int index) {
    T& c = (*this)[index];
    if (design_.count(static_cast<int16_t>(index))) throw ErrorAt(index, "can't unload controls created at design time");
    Removing(c);
    by_index_[static_cast<std::size_t>(index)] = nullptr;
    elements_.erase(static_cast<int16_t>(index));
  }

  // Iteration in index order, yielding the elements. It walks the index table, which holds the same
  // elements as the map in the same order, without the map's pointer chase: the resets walk whole arrays
  // of every form on each new item. An element loaded during the walk at a later index is reached, as
  // it is in the map.
  class iterator {
   public:
    iterator(const std::vector<T*>* by_index, std::size_t at) : by_index_(by_index), at_(at) { Skip_Holes(); }
    T& operator*() const { return *(*by_index_)[at_]; }
    T* operator->() const { return (*by_index_)[at_]; }
    iterator& operator++() {
      ++at_;
      Skip_Holes();
      return *this;
    }
    bool operator==(const iterator& o) const { return Done() ? o.Done() : !o.Done() && at_ == o.at_; }

   private:
    bool Done() const { return at_ >= by_index_->size(); }
    void Skip_Holes() {
      while (!Done() && (*by_index_)[at_] == nullptr) ++at_;
    }
    const std::vector<T*>* by_index_;
    std::size_t at_;
  };
  iterator begin() const { return iterator(&by_index_, 0); }
  // Past every index, however far the table grows during the walk.
  iterator end() const { return iterator(&by_index_, SIZE_MAX); }

 private:
  T& Create(int index, bool design) {
    CheckIndex(index);
    auto c = std::make_unique<T>(place_, Name(), static_cast<int16_t>(index));
    T& ref = *c;
    Wire(ref);
    elements_[static_cast<int16_t>(index)] = std::move(c);
    if (by_index_.size() <= static_cast<std::size_t>(index)) by_index_.resize(static_cast<std::size_t>(index) + 1, nullptr);
    by_index_[static_cast<std::size_t>(index)] = &ref;
    if (design) design_.insert(static_cast<int16_t>(index));
    return ref;
  }
  Place place_;
  std::map<int16_t, std::unique_ptr<T>> elements_;
  // The elements by index for the lookups the code makes on every reference to an element: an index
  // the array does not hold is nullptr. The indexes run to 32767 at most.
  std::vector<T*> by_index_;
  std::set<int16_t> design_;
};

}  // namespace vb
