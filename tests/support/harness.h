// Test support: a fixture that starts every test on a fresh host, and checks shared by every type's tests.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "host/host.h"

namespace zq::test {

// A fresh flowsheet (component list A, B, C), an empty journal, a healthy allocator and group counter 0.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The journal's entries from `from` on, rendered one per line; only the calls listed, when any are.
std::vector<std::string> Trace(std::size_t from = 0, std::vector<zq::host::Call> only = {});
std::size_t JournalMark();

// Releases a factory's instance at the end of a test.
template <class T>
struct Instance {
  T* object;
  explicit Instance(T* o) : object(o) {}
  ~Instance() {
    if (object != nullptr) object->Release();
  }
  T* operator->() const { return object; }
  T& operator*() const { return *object; }
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
};

// Starts the next cell of a grid that drives many instances in one test: the journal is cleared, since no
// check reads across cells and a grid's whole journal would grow to hundreds of megabytes.
void StartCell();

// The model's JacPattern into a fresh pattern buffer; its result.
int JacPattern(ZQ_ModelType& model);

// Drives `model` (and what it holds) through the host's build and checks that the two equation walks
// agree: the groups and non-zeros of SetUpEquations are those of the trees of JacPattern (a procedure call
// is one declared instance, its non-zeros counted in total), the counts of the two calls are equal, and no
// recorded residual tree is malformed.
void ExpectWalksAgree(ZQ_ModelType& model);

// The names of the properties `owner` registered, in its order.
std::vector<std::string> PropertyNames(const ZQ_Container& owner);

// The lists one after another, in their order: the expectations of a branch are its blocks joined.
template <class T>
std::vector<T> Join(std::initializer_list<std::vector<T>> parts) {
  std::vector<T> all;
  for (const std::vector<T>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
template <class T>
std::vector<T> With(std::vector<T> head, const std::vector<T>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Names a grid cell of texts and flags by its values ("Procedure_Local_No_1"), so that a failing cell reads
// as its options rather than as pointers.
struct GridName {
  template <class... T>
  std::string operator()(const ::testing::TestParamInfo<std::tuple<T...>>& info) const {
    std::string name;
    std::apply([&](const auto&... cell) { ((name += (name.empty() ? "" : "_") + Cell(cell)), ...); },
               info.param);
    return name;
  }

 private:
  static std::string Cell(const char* text);
  static std::string Cell(bool flag) { return flag ? "1" : "0"; }
  static std::string Cell(int n) { return std::to_string(n); }
};

}  // namespace zq::test
