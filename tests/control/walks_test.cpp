// Both equation walks of every control block describe the same instances over each option the block
// branches on at structure time.
#include <gtest/gtest.h>

#include "tests/control/control_fixture.h"

namespace {

using zq::test::CreateBlock;
using zq::test::Instance;
using zq::test::SetUser;

// A user path and the value set on it before the walks are compared.
struct Option {
  std::string path;
  WJValue value;
};
struct Case {
  std::string block;
  std::vector<Option> options;
};

// Sixty-six cases: 2 sensor, 3 selector, 16 time-data, 7 compare, 16 on/off and 22 gate.
std::vector<Case> Grid() {
  std::vector<Case> cases;
  for (const char* clipping : {"No", "yes"}) cases.push_back({"SENSOR", {{"CLIPPING", WJValue(clipping)}}});
  for (int n : {1, 2, 5}) cases.push_back({"SIGNALSELECTOR", {{"NSIGNAL", WJValue(n)}}});
  // Sixteen combinations of mode, activity, cycling and point count; SAMPLE_TIME stays 10 in each.
  for (const char* mode : {"Ramp", "step"})
    for (const char* active : {"On", "Off"})
      for (const char* cycle : {"No", "Yes"})
        for (int npts : {1, 3})
          cases.push_back({"TIMEDATA",
                           {{"MODE", WJValue(mode)},
                            {"ACTIVE", WJValue(active)},
                            {"CYCLE", WJValue(cycle)},
                            {"NPTS", WJValue(npts)},
                            {"SAMPLE_TIME", WJValue(10)}}});
  // Mixed case and a kind matching no branch are included, as for the gate below.
  for (const char* kind : {"GT", "lt", "GE", "LE", "EQ", "NEQ", "other"})
    cases.push_back({"LOGICCOMPARE", {{"LOGICCOMP", WJValue(kind)}}});
  // All sixteen combinations of the four structure-time options, where the on/off structure test
  // covers only four.
  for (const char* sp : {"Yes", "No"})
    for (const char* track : {"Yes", "No"})
      for (const char* op : {"Yes", "No"})
        for (bool output : {false, true})
          cases.push_back({"ONOFFCONTROL",
                           {{"SPCLIPPING", WJValue(sp)},
                            {"PVTRACK", WJValue(track)},
                            {"OPCLIPPING", WJValue(op)},
                            {"OP.ISCONNECTEDASOUTPUT", WJValue(output)}}});
  for (const char* kind :
       {"AND", "OR", "XOR", "NOT", "NAND", "NOR", "XNOR", "OnDelay", "OffDelay", "Latch", "unknown"})
    for (int n : {2, 3})
      cases.push_back({"LOGICGATE", {{"LOGICGA", WJValue(kind)}, {"NINPUTS", WJValue(n)}}});
  return cases;
}

class ControlWalks : public zq::test::HostTest {};

TEST_F(ControlWalks, DeclaredAndHandedOverEquationsAgreeForEveryOption) {
  for (const Case& c : Grid()) {
    // A fresh block per case, so options set for one case never carry into the next.
    Instance block(CreateBlock(c.block));
    std::string label = c.block;
    for (const Option& o : c.options) {
      // The label names every option set, so a failure shows which combination caused it.
      label += " " + o.path + "=" + o.value.ToText();
      SetUser(*block, o.path, o.value);
    }
    SCOPED_TRACE(label);
    zq::test::ExpectWalksAgree(*block);
  }
}

}  // namespace
