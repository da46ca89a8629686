#include "tests/support/sample.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// One cell in ZQ_CELL_STRIDE is walked; the build sets it above 1 only with the sanitizers.
#ifndef ZQ_CELL_STRIDE
#define ZQ_CELL_STRIDE 1
#endif

namespace zq::test {

bool CellWalked(std::string_view cell) {
  if (EveryCellWalked()) return true;
  // FNV-1a: the same cells on every run and machine, not the same position in every loop.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : cell) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash % ZQ_CELL_STRIDE == 0;
}

bool CellWalked() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (test == nullptr) return true;
  return CellWalked(std::string(test->test_suite_name()) + "." + test->name());
}

bool EveryCellWalked() { return ZQ_CELL_STRIDE <= 1; }

}  // namespace zq::test
