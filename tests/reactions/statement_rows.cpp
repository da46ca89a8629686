/*
 * Turns the host journal's Assign entries into statement rows. StatementRows walks the journal
 * from a mark taken earlier and keeps only assignments, so a test sees just the statements one run
 * issued, each with the kind of its value.
 */
#include "tests/reactions/statement_rows.h"

#include "host/framework/journal.h"

namespace zq::test {

namespace {

// Code -1 reads as "spec". Any code outside the four scalar kinds is "set" when it carries the set
// bit, else "?".
std::string KindOf(int code) {
  switch (code) {
    case -1:
      return "spec";
    case WJValue::kInteger:
      return "int";
    case WJValue::kReal:
      return "real";
    case WJValue::kText:
      return "text";
    case WJValue::kLogical:
      return "logical";
    default:
      return (code & WJValue::kSet) != 0 ? "set" : "?";
  }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const StatementRow& row) {
  return out << row.statement << " " << row.target << " := " << row.value << " (" << row.kind << ")";
}

std::vector<StatementRow> StatementRows(std::size_t mark) {
  std::vector<StatementRow> rows;
  const auto& entries = zq::host::TheJournal().Entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (e.call == zq::host::Call::Assign) rows.push_back({e.statement, e.name, e.value, KindOf(e.code)});
  }
  return rows;
}

}  // namespace zq::test
