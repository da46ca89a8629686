// The fixture of the utility and local-model procedure tests: a fresh host (see tests/support) with no host
// parameters or controller states.
#pragma once
#include "tests/support/harness.h"

namespace zq::test {

class UtilityTest : public HostTest {
 public:
  // A coefficient set of liquid 1, liquid 2, vapour and free water for the components A, B, C, fitted at
  // 55 C and 1.2 bar; its number.
  static double FitCoefficientSet();

 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace zq::test
