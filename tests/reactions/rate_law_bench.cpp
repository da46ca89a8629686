/*
 * Builds a reaction configuration from reaction-file text and registers it in the current
 * flowsheet as "Kinetics". Around it, a holder is set to one reaction of that configuration and
 * carries the rate law under test as its LAW property. Drive sizes and assigns the configuration,
 * then the holder. Set and Value reach variables by path from the holder, so paths into the law
 * start with "LAW.". Names lists the equations a model handed over, with groups taken relative to
 * a base.
 */
#include "tests/reactions/rate_law_bench.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/framework/flowsheet.h"
#include "library/frame/allocation.h"
#include "tools/input/reaction_file.h"

extern "C" ZQ_KVXRXNCFG* KVXRXNCFGFactory();

namespace zq::test {

// A parse failure returns nullptr with error set. The "Default" component list is only replaced
// when the file lists components. If filling the configuration fails, it is still returned, so the
// caller can release it, but it is left out of the flowsheet and error tells why.
ZQ_KVXRXNCFG* KineticsConfiguration(const std::string& reactionFile, std::string* error) {
  zq::zqhost::ReactionFile file;
  std::istringstream in(reactionFile);
  if (!zq::zqhost::ParseReactionFile(in, "test.rxn", &file, error)) return nullptr;
  auto& flowsheet = zq::host::Flowsheet::Current();
  if (!file.components.empty()) flowsheet.SetComponents("Default", file.components);
  ZQ_KVXRXNCFG* cfg = KVXRXNCFGFactory();
  if (!zq::zqhost::FillStructure(*cfg, zq::zqhost::ConfigurationSettings(file), "test.rxn", "configuration",
                                 error))
    return cfg;
  flowsheet.AddStructure("Kinetics", cfg);
  return cfg;
}

// law is stored first so that the destructor releases it even when the configuration fails. In
// that case no holder is made and Drive stops at its first assertion.
RateLawBench::RateLawBench(const std::string& reactionFile, const char* reaction, ZQ_ModelType* law_)
    : law(law_) {
  cfg = KineticsConfiguration(reactionFile, &error);
  if (!error.empty()) return;
  holder = zq::New<zq::zqhost::RateLawHolder>(true);
  holder->AddRef();
  holder->IRXNCFG.SetUserValue(WJValue("Kinetics"));
  holder->IRXN.SetUserValue(WJValue(reaction));
  law->AddProperty(holder, "LAW", nullptr, ZQ_DirectionNone, false);
}

// Each of the three references is released if present; each pointer stays null when it was never
// set.
RateLawBench::~RateLawBench() {
  if (law != nullptr) law->Release();
  if (holder != nullptr) holder->Release();
  if (cfg != nullptr) cfg->Release();
}

// The configuration is sized and assigned before the holder, whose IRXNCFG names it as "Kinetics".
// Calling Drive again after Set recomputes the start values from the new user values.
void RateLawBench::Drive() {
  ASSERT_EQ(error, "");
  zq::host::Driver driver;
  std::string why;
  driver.SetDims(*cfg);
  driver.Assign(*cfg, nullptr, &why);
  EXPECT_EQ(why, "");
  driver.SetDims(*holder);
  driver.Assign(*holder, nullptr, &why);
  EXPECT_EQ(why, "");
}

void RateLawBench::Set(const std::string& path, const WJValue& value) {
  auto* p = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(*holder, path));
  ASSERT_NE(p, nullptr) << path;
  p->SetUserValue(value);
}

// Returns 0.0 for a path that is not a variable, after recording a failure.
double RateLawBench::Value(const std::string& path) {
  auto* p = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(*holder, path));
  EXPECT_NE(p, nullptr) << path;
  return p != nullptr ? p->Real() : 0.0;
}

namespace rates {

// exponents comes before the PRE_EXP and ACT_ENERGY settings and settings comes after them, so a
// caller's settings come last in R1's block.
std::string Reaction(const std::string& cls, const std::string& settings, const std::string& exponents) {
  return "components A B C D\nreaction R1 " + cls + "\n  stoich A -1 B -1 C 1\n" + exponents +
         "  set PRE_EXP 1000\n  set ACT_ENERGY 50\n" + settings;
}

// Only Equation emissions are listed, in emission order. For example, group 17 with a base of 16
// gives "name@1".
std::vector<std::string> Names(ZQ_ModelType& model, int groupBase) {
  std::vector<std::string> out;
  for (const zq::host::Emitted& e : model.Emissions())
    if (e.kind == zq::host::Emitted::Equation)
      out.push_back(e.name + "@" + std::to_string(e.group - groupBase));
  return out;
}

}  // namespace rates

}  // namespace zq::test
