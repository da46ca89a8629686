// The script hook of the skeleton: a scripted type hands out its table's lines as 16-bit text through its
// virtual Script, from holders built once; a type without a script answers as its base does.
#include <gtest/gtest.h>

#include <string>

#include "host/system/generic.h"
#include "library/model/generated.h"
#include "tests/support/harness.h"

namespace {

class Scripted : public zq::Generated<Scripted, ZQ_GENERICMODEL> {
 public:
  explicit Scripted(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return "Model SCRIPTED\tV8.8"; }
  static const char16_t* StaticScript(const char16_t* name, int flag);
  static const char* ScriptTable[];
};
const char* Scripted::ScriptTable[] = {"Initialize", "' one\n", "\n", "x = \"Yes\"\n", nullptr};
ZQ_STATIC_SCRIPT(Scripted, 16)

class Plain : public zq::Generated<Plain, ZQ_GENERICMODEL> {
 public:
  explicit Plain(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return "Model PLAIN\tV8.8"; }
};

class ScriptHook : public zq::test::HostTest {};

TEST_F(ScriptHook, ScriptedTypeHandsOutItsLinesByNameWithoutRegardToCase) {
  Scripted model;
  ZQ_ModelType& asHost = model;
  const char16_t* first = asHost.Script(u"Initialize", 0);
  EXPECT_EQ(std::u16string(first), u"' one\n\nx = \"Yes\"\n");
  // The holders are built once: the same text object answers every later call.
  EXPECT_EQ(asHost.Script(u"INITIALIZE", 1), first);
  EXPECT_EQ(std::u16string(asHost.Script(u"Reconcile", 0)), u"");
}

TEST_F(ScriptHook, TypeWithoutScriptAnswersAsItsBase) {
  Plain model;
  EXPECT_EQ(std::u16string(static_cast<ZQ_ModelType&>(model).Script(u"Initialize", 0)), u"");
}

}  // namespace
