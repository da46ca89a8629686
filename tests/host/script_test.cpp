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
  // A character outside ASCII matches none of the name's letters, even one that shares its low 7 bits.
  for (const char16_t* name : {u"\u00D2econcile", u"\u0152econcile", u"Reconcil\u00E5"})
    EXPECT_EQ(std::u16string(ZQ_Script::Script(holders, name, 0)), u"") << static_cast<int>(name[0]);
  ZQ_Script wrong(kTable, 0, 17);
  EXPECT_FALSE(wrong.LengthMatches());
}

}  // namespace
