// Constants of the reactions' equations that one kept listing alone guards: the check keeps the list of those
// still left to one listing, so that a new one shows and one that gains a second guard leaves the list.
#include "tests/support/constant_guard.h"

#include <gtest/gtest.h>

namespace {

TEST(ReactionConstantGuards, EveryConstantHasASecondGuardOrIsKnownToLackOne) {
  zq::test::ExpectKnownSingleGuards("reactions", {});
}

}  // namespace
