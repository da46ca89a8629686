// Constants of the control blocks' equations that one kept listing alone would guard: the ones named here
// are checked apart from any listing, and the check below keeps the list of those still left to one listing.
#include "tests/support/constant_guard.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/control/control_fixture.h"

namespace {

using zq::host::Token;
using ControlConstants = zq::test::HostTest;

// The selector passes an input whose number lies within the real 0.4 of the selection, strictly: two
// inputs here, three in the listing.
TEST_F(ControlConstants, TheSelectorsBandIsTheRealPointFour) {
  zq::test::Instance<ZQ_SIGNALSELECTOR> selector(SIGNALSELECTORFactory());
  zq::host::Driver driver;
  ASSERT_EQ(driver.Run(*selector).error, "");
  int conditions = 0;
  for (const zq::host::Emitted& e : selector->Emissions()) {
    if (e.kind != zq::host::Emitted::Condition || e.name != "ZQ_If1") continue;
    ++conditions;
    ASSERT_FALSE(e.tokens.empty());
    EXPECT_EQ(e.tokens.back().kind, Token::Number);
    EXPECT_EQ(e.tokens.back().number, 0.4);
    EXPECT_EQ(zq::host::RenderInfix(e.tokens), "abs(<" + std::to_string(conditions) + "> - SELSIG) < 0.4");
  }
  EXPECT_EQ(conditions, 2);
}

// What a block hands over for one equation or condition of one configuration, as infix text: the
// constants with their number kinds ("-1.0" a real, "1" an integer), stated from the blocks' equation
// tables. Where one kept listing alone shows an equation, the configuration here differs from it where
// the block allows (other option spellings, other input counts, another branch of the output logic).
struct Case {
  const char* block;
  std::vector<std::pair<const char*, WJValue>> options;
  const char* name;
  const char* infix;
};

std::string Handed(const Case& c) {
  zq::test::Instance<ZQ_ModelType> block(zq::test::CreateBlock(c.block));
  for (const auto& [path, value] : c.options) zq::test::SetUser(*block, path, value);
  zq::host::Driver driver;
  EXPECT_EQ(driver.Run(*block).error, "");
  for (const zq::host::Emitted& e : block->Emissions())
    if (e.kind != zq::host::Emitted::Conditional && e.name == c.name) return zq::host::RenderInfix(e.tokens);
  return "<not handed over>";
}

const std::vector<Case>& Cases() {
  const WJValue no("No");
  const char* delay = "OUTPUT_ - delay(INPUT_(1), DURATION / (0.016666666666666666 * TIMESCALER))";
  const char* toMin = "0.036000000000000004 * $OPMAN / TIMESCALER / (OPMAX - OPMIN) + (OPMAN - OPMIN)";
  const char* toMax = "0.036000000000000004 * $OPMAN / TIMESCALER / (OPMAX - OPMIN) + (OPMAN - OPMAX)";
  // The output logic with OP connected as an output, no set-point clipping and no tracking.
  const std::vector<std::pair<const char*, WJValue>> connected = {
      {"OP.ISCONNECTEDASOUTPUT", WJValue(true)}, {"SPCLIPPING", no}, {"PVTRACK", no}};
  static const std::vector<Case> cases = {
      {"LOGICCOMPARE", {{"LOGICCOMP", WJValue("gt")}}, "ZQ_Eqn1", "-1.0 + OUTPUT_"},
      {"LOGICCOMPARE", {{"LOGICCOMP", WJValue("gt")}}, "ZQ_Eqn2", "OUTPUT_ = 0"},
      {"LOGICCOMPARE", {{"LOGICCOMP", WJValue("lt")}}, "ZQ_Eqn3", "-1.0 + OUTPUT_"},
      {"LOGICCOMPARE", {{"LOGICCOMP", WJValue("lt")}}, "ZQ_Eqn4", "OUTPUT_ = 0"},
      {"LOGICCOMPARE", {{"LOGICCOMP", WJValue("GE")}}, "ZQ_Eqn5", "-1.0 + OUTPUT_"},
      {"LOGICCOMPARE", {{"LOGICCOMP", WJValue("GE")}}, "ZQ_Eqn6", "OUTPUT_ = 0"},
      {"LOGICCOMPARE", {{"LOGICCOMP", WJValue("le")}}, "ZQ_Eqn7", "-1.0 + OUTPUT_"},
      {"LOGICCOMPARE", {{"LOGICCOMP", WJValue("le")}}, "ZQ_Eqn8", "OUTPUT_ = 0"},
      {"LOGICCOMPARE", {{"LOGICCOMP", WJValue("eq")}}, "ZQ_Eqn9", "-1.0 + OUTPUT_"},
      {"LOGICCOMPARE", {{"LOGICCOMP", WJValue("eq")}}, "ZQ_Eqn10", "OUTPUT_ = 0"},
      {"LOGICCOMPARE", {{"LOGICCOMP", WJValue("neq")}}, "ZQ_Eqn11", "-1.0 + OUTPUT_"},
      {"LOGICCOMPARE", {{"LOGICCOMP", WJValue("neq")}}, "ZQ_Eqn12", "OUTPUT_ = 0"},
      {"LOGICGATE", {{"LOGICGA", WJValue("not")}}, "ZQ_Eqn4", "OUTPUT_ + (-1.0 + INPUT_(1))"},
      {"LOGICGATE",
       {{"LOGICGA", WJValue("nand")}, {"NINPUTS", WJValue(3)}},
       "ZQ_Eqn5",
       "OUTPUT_ + (-1.0 + minlist(INPUT_(1), INPUT_(2), INPUT_(3)))"},
      {"LOGICGATE",
       {{"LOGICGA", WJValue("nor")}, {"NINPUTS", WJValue(3)}},
       "ZQ_Eqn6",
       "OUTPUT_ + (-1.0 + maxlist(INPUT_(1), INPUT_(2), INPUT_(3)))"},
      {"LOGICGATE",
       {{"LOGICGA", WJValue("xnor")}},
       "ZQ_Eqn7",
       "OUTPUT_ - (1 - maxlist(INPUT_(1), INPUT_(2)) + minlist(INPUT_(1), INPUT_(2)))"},
      {"LOGICGATE", {{"LOGICGA", WJValue("ondelay")}}, "ZQ_If9", "1 == INPUT_(1)"},
      {"LOGICGATE", {{"LOGICGA", WJValue("ondelay")}}, "ZQ_Eqn8", delay},
      {"LOGICGATE", {{"LOGICGA", WJValue("offdelay")}}, "ZQ_If11", "0 == INPUT_(1)"},
      {"LOGICGATE", {{"LOGICGA", WJValue("offdelay")}}, "ZQ_Eqn10", delay},
      {"LOGICGATE", {{"LOGICGA", WJValue("latch")}}, "ZQ_If13", "1 == INPUT_(2)"},
      {"LOGICGATE",
       {{"LOGICGA", WJValue("latch")}},
       "ZQ_Eqn12",
       "3600 * $DEFAULT / TIMESCALER - 60 / INPUTFILTER * (INPUT_(1) - DEFAULT)"},
      {"LOGICGATE", {{"LOGICGA", WJValue("latch")}}, "ZQ_Eqn13", "$DEFAULT = 0"},
      {"ONOFFCONTROL", connected, "ZQ_Eqn5", "SPS - 100 * (SP - PVMIN) / (PVMAX - PVMIN)"},
      {"ONOFFCONTROL", connected, "ZQ_Eqn12", "$SP = 0"},
      {"ONOFFCONTROL", connected, "ZQ_If10", "abs(-1.0 + SOLMODE) > TOL"},
      {"ONOFFCONTROL", connected, "ZQ_If11", "AUTOMAN < 0.5"},
      {"ONOFFCONTROL", connected, "ZQ_Eqn17", "$OPMAN = 0"},
      {"ONOFFCONTROL", connected, "ZQ_If13",
       "SPS - PVSF > 0 and \"Direct\" == ACTION or SPS - PVSF < 0 and \"Reverse\" == ACTION"},
      {"ONOFFCONTROL", connected, "ZQ_Eqn18", toMin},
      {"ONOFFCONTROL", connected, "ZQ_Eqn19", toMax},
      {"ONOFFCONTROL", connected, "ZQ_Eqn20", "$OPMAN = 0"},
      {"ONOFFCONTROL", connected, "ZQ_If14", "AUTOMAN < 0.5"},
      {"ONOFFCONTROL", connected, "ZQ_Eqn21", "$OPMAN = 0"},
      {"SIGNALSELECTOR", {}, "ZQ_Eqn2", "SIG(1) = 0"},
      {"TIMEDATA",
       {{"MODE", WJValue("step")}, {"NPTS", WJValue(2)}, {"SAMPLE_TIME", WJValue(5)}},
       "ZQ_Eqn6",
       "OUTPUT_ - (sigma((abs(<0> - TIME1) < 0.1 * SAMPLE_TIME) * X(0)) + (TIMESEC >= (-1 + NPTS) * "
       "SAMPLE_TIME) * X(5))"},
      {"TIMEDATA",
       {{"NPTS", WJValue(2)}, {"SAMPLE_TIME", WJValue(5)}},
       "ZQ_Eqn7",
       "OUTPUT_ - (sigma((abs(<0> - TIME1) < 0.1 * SAMPLE_TIME) * ((1 - TIME2 / SAMPLE_TIME) * X(0) + TIME2 "
       "/ "
       "SAMPLE_TIME * X(5))) + (TIMESEC >= (-1 + NPTS) * SAMPLE_TIME) * X(5))"},
  };
  return cases;
}

TEST_F(ControlConstants, EquationsKeepTheirConstantsAndNumberKinds) {
  for (const Case& c : Cases()) EXPECT_EQ(Handed(c), c.infix) << c.block << " " << c.name;
}

TEST(ControlConstantGuards, EveryConstantHasASecondGuardOrIsKnownToLackOne) {
  std::set<std::string> named = {"Model SIGNALSELECTOR V8.8 |  | ZQ_If1"};
  for (const Case& c : Cases()) named.insert(std::string("Model ") + c.block + " V8.8 |  | " + c.name);
  zq::test::ExpectKnownSingleGuards("control", named);
}

}  // namespace
