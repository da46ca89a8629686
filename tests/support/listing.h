// Golden listings: what a type hands the host in one configuration (its assignments, its equations as
// `name  group  infix` with exact constants and number kinds, and each procedure site), kept as a data file
// beside the test and compared line by line.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/framework/flowsheet.h"
#include "host/host.h"

namespace zq::test {

// A procedure site as the listing shows it before its first equation (zq::sites::SiteText): the
// procedure's class, its call-site key, the mode it was given, whether it was given the component list, its
// equation flag, and each input by the path of the property it passes or by its value, e.g.
// "ZQProc_PPHASEFAC key 119789816 mode 20 nolist flag 0 (SF(1) SFACTOR(1))". Without `full`, the site's
// shape alone, which is the same wherever the type is held: no key, every by-reference input as "&", e.g.
// "ZQProc_PFLASH2_PAR mode 10 list flag 1 (& & & & & & & & & & & & 0)".
std::string SiteText(const ZQ_ProcedureEquationType& first, bool full = true);

// The listing of `root` once the host has driven it with `result`: the type, its assignments in the
// journal, its equations and sites and those of what it holds, the walks' counts and any failure.
std::string Listing(ZQ_ModelType& root, const zq::host::DriveResult& result);
// Drives `root` through the host's build and returns its listing.
std::string DriveListing(ZQ_ModelType& root);

// `actual` equals the listing kept in tests/<area>/listings/<name>.txt (`listing` is "<area>/<name>").
// On a difference the test fails with the differing lines and the actual listing is written beside the
// expected one as <name>.actual, never over it.
void ExpectListing(const std::string& actual, const std::string& listing);
// The text of the listing kept as tests/<area>/listings/<name>.txt; false when there is none.
bool ReadListing(const std::string& listing, std::string* text);

// What a set of kept listings reaches: the names of their equations and run-time conditions, their
// procedure sites ("name: site text", the name that of the site's first equation), and the numbers of the
// assignment statements they hand over (`statements` those of the object's own class, `bases[k]` those of
// its class's k-th base, which the class runs first with the level `a` lowered by k), each once. Given a path
// ("" the root, "SSENSOR(1)" an element), only what that object itself hands over counts, not what it holds.
// `at` holds the same for each path the listings name, so that the reach of a type held in several places can
// be told apart from that of its holder.
//
// A statement belongs to the object that ran it. The host runs each object's statements together, the
// objects in the order of the tree, and hands each its depth as `b`; a statement's object is therefore the
// first `b` steps of its target's path (a statement may write into what its object holds, such as a port's
// variable). A target that shows no such path (a flowsheet global, shown by its own name) belongs to the
// object of the next statement of the same depth in its round, or failing that of the last one. An index
// set is shown after its object's path.
struct Reached {
  std::set<std::string> equations, conditions, sites;
  std::set<int> statements;
  std::map<int, std::set<int>> bases;
};
struct Reach : Reached {
  std::map<std::string, Reached> at;
};
Reach ListingsReach(const std::vector<std::string>& listings, const char* path = nullptr);

// A type's assignment statements as its table numbers them, `first` to `last`; those of them that no
// configuration can reach, each with the reason; and those a configuration would reach that no kept
// listing holds yet, each with the configuration (a gap to close, not a property of the type).
struct StatementTable {
  int first = 1, last = 0;
  std::map<int, std::string> unreachable = {};
  std::map<int, std::string> notYetKept = {};
};
// What differs between the statements a type's listings reach and those its table says they reach: "-n"
// for one that should be reached but is not, "+n" for one reached that the table lacks, calls unreachable
// or not yet kept; empty when they agree.
std::string StatementDifferences(const StatementTable& table, const std::set<int>& reached);

// What differs between two sets of names, readably: "-name" for one only `expected` has, "+name" for one
// only `actual` has; empty when they are equal.
std::string Differences(const std::set<std::string>& expected, const std::set<std::string>& actual);

}  // namespace zq::test
