// The elements of an array over one or more sets: every combination that has an element, the first set
// outermost; missing ones are passed over, and an empty set gives none.
#include "library/model/elements.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// An array over an integer set and a text set whose elements are named by their indices.
struct Grid {
  std::map<std::pair<int, std::string>, std::string> cells;
  std::string* find(int i, const char* c) {
    auto it = cells.find({i, c});
    return it == cells.end() ? nullptr : &it->second;
  }
};

struct Case {
  const char* what;
  ZQ_IntSetValue rows;
  ZQ_StrSetValue columns;
  std::vector<std::string> present;
  std::vector<std::string> visited;
};

TEST(Elements, VisitPresentElementsFirstSetOutermost) {
  const Case cases[] = {
      {"all present",
       ZQ_IntSetValue(1, 2),
       ZQ_StrSetValue("A\"B\""),
       {"1A", "1B", "2A", "2B"},
       {"1A", "1B", "2A", "2B"}},
      {"some missing, first and last too",
       ZQ_IntSetValue(1, 3),
       ZQ_StrSetValue("A\"B\""),
       {"1B", "2A", "3A"},
       {"1B", "2A", "3A"}},
      {"none present", ZQ_IntSetValue(1, 2), ZQ_StrSetValue("A\""), {}, {}},
      {"an empty set", ZQ_IntSetValue(1, 0), ZQ_StrSetValue("A\""), {"1A"}, {}},
      {"the set order, not the index order",
       ZQ_IntSetValue("3\"1\""),
       ZQ_StrSetValue("B\"A\""),
       {"1A", "1B", "3A", "3B"},
       {"3B", "3A", "1B", "1A"}},
  };
  for (const Case& c : cases) {
    Grid grid;
    for (const std::string& name : c.present) grid.cells[{name[0] - '0', name.substr(1)}] = name;
    std::vector<std::string> visited;
    for (std::string& element : zq::Elements(grid, c.rows, c.columns)) visited.push_back(element);
    EXPECT_EQ(visited, c.visited) << c.what;
  }
}

}  // namespace
