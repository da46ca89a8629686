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

// What a set of kept listings reaches: the names of their equations and run-time conditions, and their
// procedure sites ("name: site text", the name that of the site's first equation), each once. Given a path
// ("" the root, "SSENSOR(1)" an element), only what that object itself hands over counts, not what it
// holds. `at` holds the same for each path the listings name, so that the reach of a type held in several
// places can be told apart from that of its holder.
struct Reached {
  std::set<std::string> equations, conditions, sites;
};
struct Reach : Reached {
  std::map<std::string, Reached> at;
};
Reach ListingsReach(const std::vector<std::string>& listings, const char* path = nullptr);

// What differs between two sets of names, readably: "-name" for one only `expected` has, "+name" for one
// only `actual` has; empty when they are equal.
std::string Differences(const std::set<std::string>& expected, const std::set<std::string>& actual);

}  // namespace zq::test
