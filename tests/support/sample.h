// Grids of option cells: the default build walks every cell; the sanitizer build, where a cell costs many
// times more, walks a fixed sample of them, spread over every option by a scramble of the cell's name.
#pragma once
#include <string_view>

namespace zq::test {

// True when the cell named `cell` is walked in this build.
bool CellWalked(std::string_view cell);
// The same for the running test, a cell of a parameterised grid by its full name.
bool CellWalked();
// True in the build that walks every cell: checks that need the whole grid (every name reached) hold there.
bool EveryCellWalked();

}  // namespace zq::test
