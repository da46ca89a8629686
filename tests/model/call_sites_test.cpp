// The check that keeps the call-site keys of the library apart (the table is held to it at compile time).
#include "library/model/call_sites.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zq::site::Row;

struct KeyCase {
  const char* what;
  std::vector<int> keys;
  bool valid;
};

TEST(CallSites, KeysArePositiveMultiplesOfEightUsedOnce) {
  const KeyCase cases[] = {
      {"no rows", {}, true},
      {"distinct multiples of 8", {118838912, 8, 16}, true},
      {"a key twice", {8, 16, 8}, false},
      {"a key twice, adjacent", {118838912, 118838912}, false},
      {"not a multiple of 8", {8, 12}, false},
      {"zero", {0}, false},
      {"negative", {-8}, false},
  };
  for (const KeyCase& c : cases) {
    std::vector<Row> rows;
    for (int key : c.keys) rows.push_back({"TYPE", "site", key});
    EXPECT_EQ(zq::site::KeysValid(rows.data(), rows.size()), c.valid) << c.what;
  }
}

}  // namespace
