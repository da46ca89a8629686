// Scripts are handed out by name as 16-bit text.
#include "host/framework/script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* kTable[] = {"Reconcile", "line one\n", "line two\n", nullptr};

TEST(Script, HandsOutTheLinesOfTheNamedScriptJoined) {
  ZQ_Script holders[2] = {ZQ_Script(kTable, 0, 18), ZQ_Script(kTable, -1, 0)};
  EXPECT_TRUE(holders[0].LengthMatches());
  EXPECT_EQ(std::u16string(ZQ_Script::Script(holders, u"RECONCILE", 0)), u"line one\nline two\n");
  EXPECT_EQ(std::u16string(ZQ_Script::Script(holders, u"Initialize", 0)), u"");
  ZQ_Script wrong(kTable, 0, 17);
  EXPECT_FALSE(wrong.LengthMatches());
}

}  // namespace
