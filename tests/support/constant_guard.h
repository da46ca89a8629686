// Which constants of the kept listings only one listing guards. A listing fails when an equation's
// constant or number kind changes; an equation whose constants appear in one listing alone is guarded by
// that one file, and a second configuration or a named test should guard it too.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zq::test {

// The numbers of an equation's or condition's infix text in order, each as written ("-1.0", "0.4", "0"),
// leaving out the indices of terms ("SIG(1)", "POLSEG(S1,SFLOW)") and iterator values ("<1>").
std::vector<std::string> Constants(const std::string& text);

// Over every kept listing of an area (tests/<area>/listings/*.txt): each equation or condition with a
// constant, keyed "<type> | <path> | <name> | <constants>" (the type the listing's first line names, the
// path without its indices), with the listings it appears in.
std::map<std::string, std::set<std::string>> ConstantsByListing(const std::string& area);

// The keys of ConstantsByListing that one listing alone holds, each followed by "  in <listing>".
std::set<std::string> OnlyOneListingGuards(const std::string& area);

// The keys that one listing alone guards, less those of the equations that named tests guard besides
// (`named` holds "<type> | <path> | <name>"), are exactly the ones kept in
// tests/<area>/one_listing_constants.txt, one a line: a new one fails, and so does one that gained a second
// guard until it leaves the file.
void ExpectKnownSingleGuards(const std::string& area, const std::set<std::string>& named);

}  // namespace zq::test
