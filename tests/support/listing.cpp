#include "tests/support/listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/framework/expression.h"
#include "host/framework/listing.h"
#include "tools/input/site_text.h"

namespace zq::test {

namespace {

std::string ListingPath(const std::string& listing) {
  const std::size_t slash = listing.find('/');
  // Appended piece by piece: g++ 12 reports a false overlap in the chain of temporaries.
  std::string path = ZQ_SOURCE_DIR;
  path.append("/tests/").append(listing, 0, slash).append("/listings/").append(listing, slash + 1);
  return path.append(".txt");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines that differ, each with two lines of context: "-" expected only, "+" actual only. The common
// start and end are set aside first, so that a change in a long listing costs only its own region.
std::string Difference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
  std::size_t head = 0;
  while (head < expected.size() && head < actual.size() && expected[head] == actual[head]) ++head;
  std::size_t tail = 0;
  while (tail + head < expected.size() && tail + head < actual.size() &&
         expected[expected.size() - 1 - tail] == actual[actual.size() - 1 - tail])
    ++tail;
  const std::size_t n = expected.size() - head - tail, m = actual.size() - head - tail;
  // Longest common subsequence of the middles; a middle too long for it is shown as removed and added.
  std::vector<std::pair<char, std::string>> edits;
  if (n * m <= 4'000'000) {
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
      for (std::size_t j = m; j-- > 0;)
        common[i][j] = expected[head + i] == actual[head + j] ? common[i + 1][j + 1] + 1
                                                              : std::max(common[i + 1][j], common[i][j + 1]);
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
      if (i < n && j < m && expected[head + i] == actual[head + j]) {
        edits.emplace_back(' ', expected[head + i++]);
        ++j;
      } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
        edits.emplace_back('-', expected[head + i++]);
      } else {
        edits.emplace_back('+', actual[head + j++]);
      }
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) edits.emplace_back('-', expected[head + i]);
    for (std::size_t j = 0; j < m; ++j) edits.emplace_back('+', actual[head + j]);
  }
  std::ostringstream out;
  out << "from line " << head + 1 << ":\n";
  for (std::size_t k = head >= 2 ? head - 2 : 0; k < head; ++k) out << "  " << expected[k] << "\n";
  std::size_t shown = 0;
  for (std::size_t k = 0; k < edits.size(); ++k) {
    const bool near = std::any_of(edits.begin() + static_cast<long>(k >= 2 ? k - 2 : 0),
                                  edits.begin() + static_cast<long>(std::min(edits.size(), k + 3)),
                                  [](const auto& e) { return e.first != ' '; });
    if (!near) continue;
    if (++shown > 80) {
      out << "  ...\n";
      break;
    }
    out << edits[k].first << " " << edits[k].second << "\n";
  }
  return out.str();
}

}  // namespace

std::string SiteText(const ZQ_ProcedureEquationType& first, bool full) {
  return zq::sites::SiteText(first, !full);
}

std::string Listing(ZQ_ModelType& root, const zq::host::DriveResult& result) {
  std::ostringstream out;
  const char* description = root.ZQ_DefaultDESCRIPTION();
  std::string type = description != nullptr ? description : "";
  std::replace(type.begin(), type.end(), '\t', ' ');
  out << type << "\n\nAssignments\n";
  zq::host::PrintAssignments(result.roundStarts, out);
  out << "\nEquations\n";
  zq::host::PrintEquations(root, result.groupBase, out,
                           [](const ZQ_ProcedureEquationType& first) { return SiteText(first); });
  out << "\nSetUpEquations " << result.setUpEquations << ", JacPattern " << result.jacPattern
      << ", ExecuteAssignments " << result.assignments << "\n";
  if (!result.failedWalks.empty()) out << "failed walks: " << result.failedWalks << "\n";
  if (!result.error.empty()) out << "error: " << result.error << "\n";
  return out.str();
}

std::string DriveListing(ZQ_ModelType& root) {
  zq::host::Driver driver;
  const zq::host::DriveResult result = driver.Run(root);
  return Listing(root, result);
}

void ExpectListing(const std::string& actual, const std::string& listing) {
  const std::string path = ListingPath(listing);
  std::ifstream in(path, std::ios::binary);
  std::stringstream expected;
  if (in) expected << in.rdbuf();
  if (in && expected.str() == actual) return;
  const std::string written = path.substr(0, path.size() - 4) + ".actual";
  std::ofstream(written, std::ios::binary) << actual;
  if (!in) {
    ADD_FAILURE() << "no listing " << path << "; the actual one is in " << written
                  << " (check every line before keeping it)";
    return;
  }
  ADD_FAILURE() << listing << " differs from " << path << " (actual in " << written << ")\n"
                << Difference(Lines(expected.str()), Lines(actual));
}

Reach ListingsReach(const std::vector<std::string>& listings, const char* path) {
  Reach reach;
  for (const std::string& listing : listings) {
    std::ifstream in(ListingPath(listing));
    EXPECT_TRUE(in) << ListingPath(listing);
    bool equations = false;
    std::string site;  // the site line before the first equation of its procedure object
    for (std::string line; std::getline(in, line);) {
      if (line == "Equations") equations = true;
      if (!equations || line.rfind("  ", 0) != 0) {
        if (line.empty()) equations = false;
        continue;
      }
      // "  [path: ]name  g+k  text", "  [path: ]name  if ...", "  [path: ]site text"
      std::string item = line.substr(2);
      const std::size_t at = item.find("site ");
      const std::size_t gap = item.find("  ");
      const std::size_t colon = item.rfind(": ", std::min(at, gap));
      const std::string where = colon == std::string::npos ? "" : item.substr(0, colon);
      if (at != std::string::npos && (gap == std::string::npos || at < gap)) {
        site = item.substr(at + 5);
        continue;
      }
      std::string name = item.substr(colon == std::string::npos ? 0 : colon + 2);
      name = name.substr(0, name.find("  "));
      if (const std::size_t label = name.find('['); label != std::string::npos) name = name.substr(0, label);
      const bool condition = item.compare(gap, 5, "  if ") == 0;
      Reached& here = reach.at[where];
      for (Reached* r : {&here, path == nullptr || where == path ? static_cast<Reached*>(&reach) : nullptr}) {
        if (r == nullptr) continue;
        (condition ? r->conditions : r->equations).insert(name);
        if (!site.empty()) r->sites.insert(name + ": " + site);
      }
      site.clear();
    }
  }
  return reach;
}

std::string Differences(const std::set<std::string>& expected, const std::set<std::string>& actual) {
  std::string out;
  for (const std::string& name : expected)
    if (!actual.count(name)) out += " -" + name;
  for (const std::string& name : actual)
    if (!expected.count(name)) out += " +" + name;
  return out;
}

}  // namespace zq::test
