#include "tests/support/listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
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

bool ReadListing(const std::string& listing, std::string* text) {
  std::ifstream in(ListingPath(listing), std::ios::binary);
  std::stringstream read;
  if (in) read << in.rdbuf();
  *text = read.str();
  return static_cast<bool>(in);
}

void ExpectListing(const std::string& actual, const std::string& listing) {
  const std::string path = ListingPath(listing);
  std::string expected;
  const bool kept = ReadListing(listing, &expected);
  if (kept && expected == actual) return;
  const std::string written = path.substr(0, path.size() - 4) + ".actual";
  std::ofstream(written, std::ios::binary) << actual;
  if (!kept) {
    ADD_FAILURE() << "no listing " << path << "; the actual one is in " << written
                  << " (check every line before keeping it)";
    return;
  }
  ADD_FAILURE() << listing << " differs from " << path << " (actual in " << written << ")\n"
                << Difference(Lines(expected), Lines(actual));
}

namespace {

// The steps of a path ("A.B(1).C"), the dots inside an index not counted.
std::vector<std::string> Steps(const std::string& path) {
  std::vector<std::string> steps(1);
  int depth = 0;
  for (char c : path) {
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (c == '.' && depth == 0)
      steps.emplace_back();
    else
      steps.back() += c;
  }
  return steps;
}

std::string Joined(const std::vector<std::string>& steps, std::size_t count) {
  std::string path;
  for (std::size_t i = 0; i < count; ++i) path += (i == 0 ? "" : ".") + steps[i];
  return path;
}

// One statement line of a round: its number, the depth `b` and level `a` of the object that ran it, the
// object its target points to (the first `b` steps of the target's path, when it has more; an index set's
// whole path), and the object found to have run it.
struct StatementLine {
  int number = 0, depth = 0, level = 0;
  bool indexSet = false, pointing = false, found = false;
  std::string target, points, object;
};

StatementLine ReadStatement(const std::string& line, const std::vector<std::string>& root) {
  // "  <n>  <target> := <value>  (b <b>, a <a>)[  outranked]" or "  <n>  [<object>.]<name> := <value>  (pass
  // <p>)"
  StatementLine s;
  s.number = std::atoi(line.c_str() + 2);
  const std::size_t text = line.find("  ", 2) + 2;
  std::vector<std::string> steps = Steps(line.substr(text, line.find(" := ", text) - text));
  const std::size_t pass = line.rfind("  (pass ");
  s.target = Joined(steps, steps.size());
  if (pass != std::string::npos && line.back() == ')' && line.find("  (b ", pass) == std::string::npos) {
    s.indexSet = true;
    s.points = s.target;
    return s;
  }
  const std::size_t b = line.rfind("  (b ");
  s.depth = std::atoi(line.c_str() + b + 5);
  s.level = std::atoi(line.c_str() + line.find(", a ", b) + 4);
  static const std::set<std::string> kAccessors = {"SPEC", "LOWER", "UPPER", "VALUE", "RECORD", "VALID"};
  if (steps.size() > 1 && kAccessors.count(steps.back())) steps.pop_back();
  // The object at depth b lies b steps below the root, whose own path may be longer than "".
  const std::size_t depth = root.size() + static_cast<std::size_t>(s.depth);
  s.pointing = s.depth == 0 || steps.size() > depth;
  if (s.pointing) s.points = s.depth == 0 ? Joined(root, root.size()) : Joined(steps, depth);
  return s;
}

// How often each object is pointed to by the statements of a group.
std::map<std::string, int> Pointed(const std::vector<StatementLine*>& group) {
  std::map<std::string, int> count;
  for (const StatementLine* s : group)
    if (s->pointing) ++count[s->points];
  return count;
}

// The objects pointed to most often, in the order first pointed to.
std::vector<std::string> MostPointed(const std::vector<StatementLine*>& group) {
  const std::map<std::string, int> count = Pointed(group);
  int most = 0;
  for (const auto& [object, n] : count) most = std::max(most, n);
  std::vector<std::string> objects;
  for (const StatementLine* s : group)
    if (s->pointing && count.at(s->points) == most &&
        std::find(objects.begin(), objects.end(), s->points) == objects.end())
      objects.push_back(s->points);
  return objects;
}

// Finds the object that ran each statement of a round. An object runs its statements together, those of
// each level of its class (`a`, the base's lower) in ascending order, its bases' first; its target may
// point elsewhere (a sibling, a port, its holder, a global by its own name), but most point into the
// object. So the lines are cut into runs of one depth and level with rising numbers (a number repeated for
// the elements of one target), runs of rising levels that point to the same object are joined, and each
// group goes to the object its lines point to most; on a tie, to one no other group of the round has,
// the last such. A group that points nowhere belongs to the one before it of its depth, or failing that
// the one after.
void Attribute(std::vector<StatementLine>& round) {
  std::vector<std::vector<StatementLine*>> runs;
  for (StatementLine& s : round) {
    if (s.indexSet) continue;
    const StatementLine* p = runs.empty() ? nullptr : runs.back().back();
    if (p != nullptr && p->depth == s.depth && p->level == s.level &&
        (s.number > p->number ||
         (s.number == p->number && s.pointing == p->pointing && s.points == p->points)))
      runs.back().push_back(&s);
    else
      runs.push_back({&s});
  }
  std::vector<std::vector<StatementLine*>> groups;
  for (const auto& run : runs) {
    if (!groups.empty()) {
      const StatementLine* p = groups.back().back();
      const std::vector<std::string> before = MostPointed(groups.back()), now = MostPointed(run);
      if (p->depth == run.front()->depth && run.front()->level > p->level &&
          (before.empty() || now.empty() || Pointed(run).count(before.front()))) {
        groups.back().insert(groups.back().end(), run.begin(), run.end());
        continue;
      }
    }
    groups.push_back(run);
  }
  std::vector<std::string> owners(groups.size());
  std::vector<bool> found(groups.size(), false);
  std::set<std::string> taken;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const std::vector<std::string> most = MostPointed(groups[i]);
    if (most.size() == 1) {
      owners[i] = most.front();
      found[i] = true;
      taken.insert(owners[i]);
    }
  }
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const std::vector<std::string> most = MostPointed(groups[i]);
    if (found[i] || most.empty()) continue;
    std::vector<std::string> free;
    for (const std::string& object : most)
      if (!taken.count(object)) free.push_back(object);
    owners[i] = free.empty() ? most.back() : free.back();
    found[i] = true;
  }
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const int depth = groups[i].front()->depth;
    for (std::size_t k = 1; !found[i] && k < 2 * groups.size(); ++k) {
      // i - 1, i - 2, ... then i + 1, i + 2, ...
      const std::size_t j = k < i + 1 ? i - k : k;
      if (j < groups.size() && found[j] && groups[j].front()->depth == depth) {
        owners[i] = owners[j];
        found[i] = true;
      }
    }
    for (StatementLine* s : groups[i]) {
      s->found = found[i];
      s->object = owners[i];
    }
  }
}

}  // namespace

Reach ListingsReach(const std::vector<std::string>& listings, const char* path) {
  Reach reach;
  auto reached = [&](const std::string& where, const std::function<void(Reached&)>& add) {
    add(reach.at[where]);
    if (path == nullptr || where == path) add(reach);
  };
  for (const std::string& listing : listings) {
    std::ifstream in(ListingPath(listing));
    EXPECT_TRUE(in) << ListingPath(listing);
    bool equations = false, assignments = false;
    std::string site;  // the site line before the first equation of its procedure object
    // The statements of each round. An object's own class makes its statements at the level the host
    // hands every object (`Driver::kA`), its bases at the levels below.
    std::vector<std::vector<std::string>> rounds;  // the statement lines of each round
    std::set<std::string> objects;  // the paths that run statements or hand over equations, and their starts
    std::vector<std::string> root;  // the steps of the root's own path: those all equations start with
    for (std::string line; std::getline(in, line);) {
      if (line == "Equations") equations = true;
      if (line == "Assignments") assignments = true;
      if (assignments) {
        if (line == "  SetDims" || line.rfind("  round ", 0) == 0) rounds.emplace_back();
        if (line.empty()) assignments = false;
        if (!rounds.empty() && line.size() > 2 && line[0] == ' ' &&
            std::isdigit(static_cast<unsigned char>(line[2])))
          rounds.back().push_back(line);
        continue;
      }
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
      if (objects.insert(where).second) {
        const std::vector<std::string> steps = Steps(where);
        if (objects.size() == 1) root = steps;
        std::size_t k = 0;
        while (k < root.size() && k < steps.size() && steps[k] == root[k]) ++k;
        root.resize(k);
      }
      if (at != std::string::npos && (gap == std::string::npos || at < gap)) {
        site = item.substr(at + 5);
        continue;
      }
      std::string name = item.substr(colon == std::string::npos ? 0 : colon + 2);
      name = name.substr(0, name.find("  "));
      if (const std::size_t label = name.find('['); label != std::string::npos) name = name.substr(0, label);
      const bool condition = item.compare(gap, 5, "  if ") == 0;
      reached(where, [&](Reached& r) {
        (condition ? r.conditions : r.equations).insert(name);
        if (!site.empty()) r.sites.insert(name + ": " + site);
      });
      site.clear();
    }
    // A root held elsewhere (a rate law below its point) has a path of its own, which all its equations
    // and all its statements' targets of more than one step start with, some of them.
    if (root == std::vector<std::string>{""}) root.clear();
    bool shown = false;
    for (const auto& lines : rounds)
      for (const std::string& line : lines) {
        const std::size_t text = line.find("  ", 2) + 2;
        const std::vector<std::string> steps = Steps(line.substr(text, line.find(" := ", text) - text));
        const bool depth0 = line.find("  (b 0, ") != std::string::npos;
        const bool own = depth0 || line.find("  (pass ") != std::string::npos;
        const bool under = steps.size() > root.size() && std::equal(root.begin(), root.end(), steps.begin());
        if (own && steps.size() > 1 && !under) root.clear();
        shown = shown || (depth0 && under);
      }
    if (!shown) root.clear();
    std::vector<std::vector<StatementLine>> statements;
    for (const auto& lines : rounds) {
      statements.emplace_back();
      for (const std::string& line : lines) statements.back().push_back(ReadStatement(line, root));
    }
    for (auto& round : statements) Attribute(round);
    // An index set is shown after the path of its object, the set's own path following it (which may pass
    // through a member that is no object of the tree): its object is the longest start of that path that
    // runs statements or hands over equations, or failing that the path less its last step.
    for (const auto& round : statements)
      for (const StatementLine& s : round)
        if (!s.indexSet && s.found) objects.insert(s.object);
    for (const std::string& object : std::set<std::string>(objects)) {
      const std::vector<std::string> steps = Steps(object);
      for (std::size_t k = 0; k < steps.size(); ++k) objects.insert(Joined(steps, k));
    }
    for (auto& round : statements)
      for (StatementLine& s : round) {
        if (!s.indexSet) continue;
        const std::vector<std::string> steps = Steps(s.points);
        s.object = Joined(steps, steps.size() - 1);
        for (std::size_t k = steps.size(); !objects.count(s.object) && k-- > 0;)
          if (objects.count(Joined(steps, k))) s.object = Joined(steps, k);
        s.found = true;
      }
    for (auto& round : statements) {
      for (const StatementLine& s : round) {
        EXPECT_TRUE(s.found) << listing << ": statement " << s.number << " of no object";
        if (!s.found) continue;
        const int below = s.indexSet ? 0 : zq::host::Driver::kA - s.level;
        reached(s.object, [&](Reached& r) { (below == 0 ? r.statements : r.bases[below]).insert(s.number); });
      }
    }
  }
  return reach;
}

std::string StatementDifferences(const StatementTable& table, const std::set<int>& reached) {
  std::string out;
  auto left = [&](int n) { return table.unreachable.count(n) || table.notYetKept.count(n); };
  for (int n = table.first; n <= table.last; ++n)
    if (!left(n) && !reached.count(n)) out += " -" + std::to_string(n);
  for (int n : reached)
    if (n < table.first || n > table.last || left(n)) out += " +" + std::to_string(n);
  return out;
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
