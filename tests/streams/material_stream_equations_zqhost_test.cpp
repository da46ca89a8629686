// The command-line host shows the material stream's equations with their trees, for a feed and for a
// connected stream, and evaluates its procedure equations to finite residuals.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/zqhost.h"

namespace {

TEST(MaterialStreamZqhost, ShowsTheEquationsOfAFeedAndOfAConnectedStream) {
  zq::test::ExpectShownWithFiniteResiduals("show MATERIALSTREAM --components A,B,C --eval",
                                           {"ZQ_Eqn40", "ZQ_Eqn190", "ZQ_Eqn307"});
  zq::test::ExpectShownWithFiniteResiduals("show MATERIALSTREAM --components A,B --connect IN_F --eval",
                                           {"ZQ_Eqn193", "ZQ_Eqn311", "ZQ_Eqn340"});
}

}  // namespace
