// A rate law in the place a reactor gives it: a reaction configuration built from zqhost's reaction-file
// text, named "Kinetics" in the flowsheet, and a holder that offers the dispatcher's variables and
// submodels for one of its reactions.
#pragma once
#include <string>
#include <vector>

#include "library/reactions/reaction_configuration.h"
#include "tests/support/harness.h"
#include "tools/input/rate_law_holder.h"

namespace zq::test {

// The configuration of a reaction file, named "Kinetics" in the flowsheet, which the caller releases;
// `error` tells what the file or the configuration refused.
ZQ_KVXRXNCFG* KineticsConfiguration(const std::string& reactionFile, std::string* error);

class RateLawBench {
 public:
  // `law` holds one reference, which the bench releases.
  RateLawBench(const std::string& reactionFile, const char* reaction, ZQ_ModelType* law);
  ~RateLawBench();
  RateLawBench(const RateLawBench&) = delete;
  RateLawBench& operator=(const RateLawBench&) = delete;

  // Sizes and assigns the holder (with its submodels) and then the law, as the host would.
  void Drive();
  // A property of the holder (K(R1), T, DRVFORCE(1).CONC(A), ...) given a user value.
  void Set(const std::string& path, const WJValue& value);
  double Value(const std::string& path);

  ZQ_KVXRXNCFG* cfg = nullptr;
  zq::zqhost::RateLawHolder* holder = nullptr;
  ZQ_ModelType* law = nullptr;
  std::string error;  // what building the configuration refused
};

namespace rates {

// Reaction-file text: components A to D and reaction R1 of class `cls`, A + B -> C, with the forward
// exponents given, a pre-exponential factor of 1000 and an activation energy of 50, then `settings`.
std::string Reaction(const std::string& cls, const std::string& settings,
                     const std::string& exponents = "  exponent A 1 B 2\n");

// The equations JacPattern handed over, "name@k", k the group relative to the model's group base.
std::vector<std::string> Names(ZQ_ModelType& model, int groupBase);

}  // namespace rates

}  // namespace zq::test
