// The assignment statements a structure handed the host, as rows that read like a statement table:
// number, target path, value text and the kind of value ("int", "real", "text", "logical", "set", "spec").
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace zq::test {

struct StatementRow {
  int statement;
  std::string target;
  std::string value;
  std::string kind;
  bool operator==(const StatementRow&) const = default;
};
std::ostream& operator<<(std::ostream& out, const StatementRow& row);

// Every Assign recorded from `mark` on, in order.
std::vector<StatementRow> StatementRows(std::size_t mark);

}  // namespace zq::test
