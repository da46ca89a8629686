// A reaction-rate front as a host reactor holds it: the configuration of a reaction file named "Kinetics"
// in the flowsheet, the front created by its factory naming it, options given as user values as soon as
// the property they name exists, and the whole tree driven as the host drives it.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "host/framework/flowsheet.h"
#include "library/frame/allocation.h"
#include "library/reactions/rate_fronts.h"
#include "tests/reactions/rate_law_bench.h"
#include "tests/support/harness.h"

namespace zq::test {

// A user value given at a path below the front.
struct Option {
  std::string path;
  WJValue value;
};

template <class Front>
class FrontBench {
 public:
  explicit FrontBench(const std::string& reactionFile, std::vector<Option> options = {})
      : m_options(std::move(options)) {
    cfg = KineticsConfiguration(reactionFile, &error);
    front = zq::New<Front>(true);
    front->AddRef();
    front->IRXNCFG.SetUserValue(WJValue("Kinetics"));
  }
  ~FrontBench() {
    front->Release();
    if (cfg != nullptr) cfg->Release();
  }
  FrontBench(const FrontBench&) = delete;
  FrontBench& operator=(const FrontBench&) = delete;

  zq::host::DriveResult Drive() {
    zq::host::Driver driver;
    return driver.Run(*front, [this](ZQ_ModelType& root) { Give(root); });
  }

  // A property below the front.
  template <class T = ZQ_Containable>
  T* At(const std::string& path) {
    return dynamic_cast<T*>(zq::host::FindPath(*front, path));
  }

  ZQ_KVXRXNCFG* cfg = nullptr;
  Front* front = nullptr;
  std::string error;

 private:
  void Give(ZQ_ModelType& root) {
    for (const Option& o : m_options)
      if (auto* p = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(root, o.path)))
        p->SetUserValue(o.value);
  }
  std::vector<Option> m_options;
};

// The host's choice of the full inner models of the replaceable fronts, by the names it gives them: the
// per-point model and the arrays of configuration and per-point models, each created as a factory creates
// a model (with the one reference its holder releases).
void RegisterFullInnerModels();
// Those choices for a front of one point and for a front of many.
extern const std::vector<Option> kFullOnePoint;
extern const std::vector<Option> kFullPoints;

}  // namespace zq::test
