// Externals over the host's own parameter and set classes resolve to the enclosing model's property of the
// same name when it is of that class (or derives from it), and are null otherwise.
#include <gtest/gtest.h>

#include "host/framework/parameter.h"
#include "host/framework/set.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"
#include "tests/support/harness.h"

namespace {

struct Element : zq::Generated<Element, ZQ_GENERICMODEL> {
  explicit Element(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, ELEMENT); }
  void Members(zq::Registrar& r) {
    r.add(SCALE, "SCALE");
    r.add(COUNT, "COUNT");
    r.add(MODE, "MODE");
    r.add(NAMES, "NAMES");
    r.add(OPTION, "OPTION");
  }
  ZQ_External<ZQ_REALPARAMETER> SCALE;
  ZQ_External<ZQ_INTEGERPARAMETER> COUNT;
  ZQ_External<ZQ_STRINGPARAMETER> MODE;
  ZQ_External<ZQ_STRINGSET> NAMES;
  ZQ_External<ZQ_STRINGPARAMETER> OPTION;
};

// Holds a property of each linked name, of the classes given, and the element that links them.
template <class Scale, class Count, class Mode, class Names, class Option>
struct Holder : zq::Generated<Holder<Scale, Count, Mode, Names, Option>, ZQ_GENERICMODEL> {
  explicit Holder(bool complete = true) {
    if (complete) this->Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, HOLDER); }
  void Members(zq::Registrar& r) {
    r.add(SCALE, "SCALE");
    r.add(COUNT, "COUNT");
    r.add(MODE, "MODE");
    r.add(NAMES, "NAMES");
    r.add(OPTION, "OPTION");
    r.add(INNER, "INNER");
  }
  Scale SCALE{true};
  Count COUNT{true};
  Mode MODE{true};
  Names NAMES{true};
  Option OPTION{true};
  Element INNER{true};
};
// OPTION is a parameter type derived from the host's string parameter.
using Matching = Holder<ZQ_REALPARAMETER, ZQ_INTEGERPARAMETER, ZQ_STRINGPARAMETER, ZQ_STRINGSET, ZQ_YESNO>;
using Mismatched = Holder<ZQ_INTEGERPARAMETER, ZQ_REALPARAMETER, ZQ_STRINGSET, ZQ_STRINGPARAMETER, ZQ_NOTYPE>;

using HostClassLinks = zq::test::HostTest;

TEST_F(HostClassLinks, ResolveToTheHoldersPropertyOfTheirClass) {
  Matching holder;
  Element& e = holder.INNER;
  EXPECT_EQ(e.SCALE.get(), &holder.SCALE);
  EXPECT_EQ(e.COUNT.get(), &holder.COUNT);
  EXPECT_EQ(e.MODE.get(), &holder.MODE);
  EXPECT_EQ(e.NAMES.get(), &holder.NAMES);
  EXPECT_EQ(e.OPTION.get(), &holder.OPTION);
  EXPECT_STREQ((*e.OPTION).v(), "Yes");
  EXPECT_STREQ(e.SCALE.ExternalTypeName(), ZQ_REALPARAMETER::ZQ_ContainerId());
  EXPECT_STREQ(e.NAMES.ExternalTypeName(), ZQ_STRINGSET::ZQ_ContainerId());
}

TEST_F(HostClassLinks, AreNullForAnotherClassOrWithoutAHolder) {
  Mismatched holder;
  Element alone;
  for (Element* e : {&holder.INNER, &alone}) {
    EXPECT_EQ(e->SCALE.get(), nullptr);
    EXPECT_EQ(e->COUNT.get(), nullptr);
    EXPECT_EQ(e->MODE.get(), nullptr);
    EXPECT_EQ(e->NAMES.get(), nullptr);
    EXPECT_EQ(e->OPTION.get(), nullptr);
  }
}

}  // namespace
