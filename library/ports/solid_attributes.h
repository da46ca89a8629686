// The element names of the component analyses and of the user attributes of solid substreams, as set
// literals (members sorted without regard to case). The solid port and the QX port use the same names.
#pragma once

namespace zq::solids {

inline constexpr const char* kProximateAnalysis = R"(ASH"FC"MOISTURE"VM")";
inline constexpr const char* kUltimateAnalysis = R"(ASH"CARBON"CHLORINE"HYDROGEN"NITROGEN"OXYGEN"SULFUR")";
inline constexpr const char* kSulfurAnalysis = R"(ORGANIC"PYRITIC"SULFATE")";
inline constexpr const char* kGeneralAnalysis =
    R"(ELEM1"ELEM10"ELEM11"ELEM12"ELEM13"ELEM14"ELEM15"ELEM16"ELEM17"ELEM18"ELEM19"ELEM2"ELEM20"ELEM3"ELEM4"ELEM5"ELEM6"ELEM7"ELEM8"ELEM9")";
inline constexpr const char* kUserAttributeElements =
    R"(ELEM1"ELEM10"ELEM2"ELEM3"ELEM4"ELEM5"ELEM6"ELEM7"ELEM8"ELEM9")";

}  // namespace zq::solids

// What a row of solid_globals.def becomes in a type that holds the globals.
#define ZQ_SOLID_GLOBAL_MEMBER(Name, ...) ZQ_Global<ZQ_STRINGSET> Name;
#define ZQ_SOLID_GLOBAL_REGISTRATION(Name, Statement, Elements, Description) r.add(Name, #Name, Description);
#define ZQ_SOLID_GLOBAL_DEFAULT(Name, Statement, Elements, Description) \
  s.value(Statement, Name.get(), ZQ_StrSetValue(Elements));
