// The material stream as a class: what it registers and in which order, how its arrays are dimensioned,
// its identity, copy and script.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/streams/material_stream.h"
#include "tests/streams/material_stream_support.h"

namespace {

using zq::host::Call;
using zq::test::Instance;
using zq::test::PropertyNames;
using zq::test::stream::Position;

// Each test builds its own stream through MATERIALSTREAMFactory; the fixture adds nothing to
// HostTest.
class MaterialStream : public zq::test::HostTest {};

// Registration order is fixed: the 29 globals come first, in exactly the listed order, then the
// ports IN_F and OUT_P at positions 29 and 30.
TEST_F(MaterialStream, RegistersTheGlobalsFirstInTheirOrder) {
  Instance stream(MATERIALSTREAMFactory());
  const std::vector<std::string> globals{
      "CAUSR1COMPS",   "CAUSR2COMPS",       "CAUSR3COMPS",  "CAUSR4COMPS",      "CAUSR5COMPS",
      "CAUSRACOMPS",   "CAUSRATTS",         "CAUSRBCOMPS",  "CAUSRCCOMPS",      "CAUSRDCOMPS",
      "CAUSRECOMPS",   "GENANALATTS",       "GENANALCOMPS", "GLOBALFLASHBASIS", "GLOBALPDRIVEN",
      "GLOBALRFLOW",   "GLOBALSTREAMCLASS", "NINTERVALSCI", "NINTERVALSNC",     "PROXANALATTS",
      "PROXANALCOMPS", "STREAMCLASSSET",    "SULFANALATTS", "SULFANALCOMPS",    "T_MAX",
      "T_MIN",         "ULTANALATTS",       "ULTANALCOMPS", "UPDATEVERSION"};
  // The slice and the loop below hard-code 29, so the list's own length is checked first.
  ASSERT_EQ(globals.size(), 29u);
  const std::vector<std::string> names = PropertyNames(*stream);
  // At least 31 names are needed before names[29] and names[30] are read; ASSERT stops the test
  // rather than index past the end.
  ASSERT_GE(names.size(), 31u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 29), globals);
  EXPECT_EQ(names[29], "IN_F");
  EXPECT_EQ(names[30], "OUT_P");
  // Each of the first 29 properties must really be a ZQ_GlobalBase object, not just carry a
  // global's name; a failure prints the offending name.
  for (int i = 0; i < 29; ++i)
    EXPECT_NE(dynamic_cast<ZQ_GlobalBase*>(stream->Properties()[i]), nullptr) << names[i];
  // Descriptions handed over byte for byte, the trailing blank and the missing ones included.
  EXPECT_STREQ(stream->FindProperty("MWV")->Description(), "Vapor molar weight ");
  EXPECT_STREQ(stream->FindProperty("GLOBALRFLOW")->Description(), "Simulation supports reverse flow");
  EXPECT_STREQ(stream->FindProperty("CAUSRATTS")->Description(), "");
  // EFLASH, like MWV, is not among the 29 globals, so descriptions are checked on ordinary
  // properties as well as on globals.
  EXPECT_STREQ(stream->FindProperty("EFLASH")->Description(), "Flash uses True Components");
}

// For each of the 20 submodel arrays, forward ones then reverse ones, its ZQ_<array>_SET1 set sits
// immediately before it, and the arrays appear in the listed order.
TEST_F(MaterialStream, RegistersEachInternalSetRightBeforeItsArray) {
  Instance stream(MATERIALSTREAMFactory());
  const std::vector<std::string> names = PropertyNames(*stream);
  const std::vector<std::string> arrays{
      "PSOL",      "PVAP",      "PEVAP",       "PLIQ",         "PELIQ",        "PLIQW",      "PFLASH2",
      "PEFLASH2",  "PFLASH2W",  "PFLASH3",     "PSOL_REV",     "PVAP_REV",     "PEVAP_REV",  "PLIQ_REV",
      "PELIQ_REV", "PLIQW_REV", "PFLASH2_REV", "PEFLASH2_REV", "PFLASH2W_REV", "PFLASH3_REV"};
  std::size_t previous = 0;
  for (const std::string& array : arrays) {
    // Position returns names.size() for an absent name, so the next assertion is what catches a
    // missing array.
    const std::size_t at = Position(names, array);
    ASSERT_LT(at, names.size()) << array;
    EXPECT_EQ(names[at - 1], "ZQ_" + array + "_SET1");
    // Strictly increasing positions make the list order the registration order; previous starts at
    // 0, which every real position exceeds because a set precedes each array.
    EXPECT_GT(at, previous) << array;
    previous = at;
  }
  // The submodel arrays follow the electrolyte options and precede the solid substreams.
  EXPECT_EQ(names[Position(names, "ZQ_PSOL_SET1") - 1], "MIXEDSUBSTREAM");
  // PFLASH3_REV is the last submodel array in the list, so every submodel array comes before
  // STREAMCLASS.
  EXPECT_LT(Position(names, "PFLASH3_REV"), Position(names, "STREAMCLASS"));
  EXPECT_EQ(names.back(), "RHO_CI");
  // 186 registered names in all; adding or dropping a property anywhere changes this count.
  EXPECT_EQ(names.size(), 186u);
  // The assays and blends follow the reverse submodels; the sensor's set comes right before the sensor.
  EXPECT_EQ(names[Position(names, "PFLASH3_REV") + 1], "ASSAYS");
  EXPECT_EQ(names[Position(names, "ASSAYS") + 1], "BLENDS");
  EXPECT_EQ(names[Position(names, "BLENDS") + 1], "ZQ_SSENSOR_SET1");
  EXPECT_EQ(names[Position(names, "ZQ_SSENSOR_SET1") + 1], "SSENSOR");
  EXPECT_EQ(names[Position(names, "SSENSOR") + 1], "STREAMCLASS");
}

TEST_F(MaterialStream, OnlyItsPortsHaveADirectionEachFollowedByItsHostPortType) {
  // The mark is taken before construction because the registrations and port types being checked
  // are made while the stream is constructed.
  const std::size_t mark = zq::test::JournalMark();
  Instance stream(MATERIALSTREAMFactory());
  zq::test::stream::ExpectOnlyThePortsDirected(*stream, stream->IN_F, stream->OUT_P, mark);
}

// The sensor element reads the stream's T as its TSTREAM and the stream's ZN, not its Z, as its Z.
TEST_F(MaterialStream, MapsTheSensorsTemperatureAndCompositionOntoTheStream) {
  const std::size_t mark = zq::test::JournalMark();
  Instance stream(MATERIALSTREAMFactory());
  // Construction alone makes exactly one externals-map call.
  EXPECT_EQ(zq::test::Trace(mark, {Call::ExternalsMap}).size(), 1u);
  // SENSORACTIVE set to Yes in the setup is what makes the stream hold a sensor element, fetched
  // next as the element indexed 1.
  zq::test::stream::Drive(*stream,
                          [](ZQ_MATERIALSTREAM& s) { zq::test::stream::Text(s, "SENSORACTIVE", "Yes"); });
  ZQ_STRMSENSOR* sensor = stream->SSENSOR.find(1);
  ASSERT_NE(sensor, nullptr);
  // Addresses are compared, so each sensor variable must refer to the stream's own variable
  // itself, not merely hold an equal value.
  EXPECT_EQ(sensor->TSTREAM.get(), &stream->T);
  EXPECT_EQ(sensor->Z.get(), &stream->ZN);
  EXPECT_EQ(sensor->P.get(), &stream->P);
}

TEST_F(MaterialStream, ConstructedWithoutRegistrationRegistersNothing) {
  // The false argument builds the stream without registering properties; the reference is taken
  // and released by hand because this object is made outside the factory and Instance.
  ZQ_MATERIALSTREAM* bare = zq::New<ZQ_MATERIALSTREAM>(false);
  ASSERT_NE(bare, nullptr);
  bare->AddRef();
  EXPECT_TRUE(bare->Properties().empty());
  bare->Release();
}

TEST_F(MaterialStream, DerivesFromItsIdentifierInAnyCase) {
  Instance stream(MATERIALSTREAMFactory());
  // The default description is the model name, a tab and the version.
  EXPECT_STREQ(stream->ZQ_DefaultDESCRIPTION(), "Model MATERIALSTREAM\tV8.8");
  // A fully lowercased identifier still matches, so the comparison ignores case.
  EXPECT_TRUE(stream->ContainerDerivesFrom("model materialstream\tv8.8"));
  // Without its tab and version it is the generic stream's question.
  EXPECT_EQ(stream->ContainerDerivesFrom("Model MATERIALSTREAM"),
            stream->ZQ_GENERICSTREAM::ContainerDerivesFrom("Model MATERIALSTREAM"));
  // Called with a null pointer and two zeros, Residuals and Jacobian each return 0.
  EXPECT_EQ(stream->Residuals(nullptr, 0, 0), 0);
  EXPECT_EQ(stream->Jacobian(nullptr, 0, 0), 0);
}

TEST_F(MaterialStream, DimensionsEachArrayOverItsSet) {
  // The mark comes after construction so that only the SetDim calls made by SetDims are collected.
  Instance stream(MATERIALSTREAMFactory());
  const std::size_t mark = zq::test::JournalMark();
  stream->SetDims();
  std::vector<std::string> dims;
  for (const auto& e : zq::host::TheJournal().Entries())
    if (e.call == Call::SetDim && (&e - zq::host::TheJournal().Entries().data()) >= static_cast<long>(mark))
      dims.push_back(e.object + " over " + e.name);
  // Each array and the sets it lies over, in the order the stream dimensions them; the component list's
  // set has no path of its own.
  const std::vector<std::pair<std::string, std::string>> expected{{"ZR", "FEEDINDEX"},
                                                                  {"ZMR", "FEEDINDEX"},
                                                                  {"ZVLSTDR", "FEEDINDEX"},
                                                                  {"FCR", "FEEDINDEX"},
                                                                  {"FMCR", "FEEDINDEX"},
                                                                  {"FVLSTDCR", "FEEDINDEX"},
                                                                  {"Z", ""},
                                                                  {"ZM", ""},
                                                                  {"ZVLSTD", "FEEDINDEX1"},
                                                                  {"FC", ""},
                                                                  {"FMC", ""},
                                                                  {"FVLSTDC", "FEEDINDEX1"},
                                                                  {"ZN", ""},
                                                                  {"ZMN", ""},
                                                                  {"ZVLSTDN", "FEEDINDEX1"},
                                                                  {"FCN", ""},
                                                                  {"FMCN", ""},
                                                                  {"FVLSTDCN", "FEEDINDEX1"},
                                                                  {"C", "FEEDINDEX"},
                                                                  {"CM", "FEEDINDEX"},
                                                                  {"Y", "VCOMPS"},
                                                                  {"X", "LCOMPS"},
                                                                  {"X1", "L1COMPS"},
                                                                  {"X2", "L2COMPS"},
                                                                  {"MWC", ""},
                                                                  {"VLSTDC", ""},
                                                                  {"Z_DIFF", ""},
                                                                  {"GEN", ""},
                                                                  {"ZR_N", ""},
                                                                  {"PSOL", "ZQ_PSOL_SET1"},
                                                                  {"PFLASH3_REV", "ZQ_PFLASH3_REV_SET1"},
                                                                  {"ASSAYS", "ASSAYNAMES"},
                                                                  {"BLENDS", "BLENDNAMES"},
                                                                  {"SSENSOR", "ZQ_SSENSOR_SET1"}};
  // Every entry ends in a newline, so searching for "ZR over FEEDINDEX\n" does not accept "ZR over
  // FEEDINDEX1"; presence is checked, not order.
  std::string all;
  for (const std::string& d : dims) all += d + "\n";
  for (const auto& [array, set] : expected)
    EXPECT_NE(all.find(array + " over " + set + "\n"), std::string::npos) << array << "\n" << all;
  // SCOMPS and FEEDCOMPS dimension nothing.
  EXPECT_EQ(all.find("over SCOMPS"), std::string::npos);
  EXPECT_EQ(all.find("over FEEDCOMPS"), std::string::npos);
}

TEST_F(MaterialStream, CopyCarriesTheKeptCounts) {
  Instance source(MATERIALSTREAMFactory());
  zq::host::Driver driver;
  // Running the driver gives the source the group base and counts that the assignment then has to
  // carry over.
  driver.Run(*source);
  Instance target(MATERIALSTREAMFactory());
  *target = *source;
  // After assignment the target reports the same group base, equation count and nonzero count as
  // the source.
  EXPECT_EQ(target->GroupBase(), source->GroupBase());
  EXPECT_EQ(target->OwnEqnCount(), source->OwnEqnCount());
  EXPECT_EQ(target->OwnNonZeroCount(), source->OwnNonZeroCount());
}

// The script, line by line as the stream carries it: the second line empty, the last with its blank.
TEST_F(MaterialStream, HandsOutTheReconcileScriptExactly) {
  const std::vector<std::string> lines{"RECONCILE",
                                       "",
                                       "Function RECONCILE",
                                       " SET RTCOMPS = ComponentList.components",
                                       "  FOR each comp in rtcomps",
                                       "   IF (CompBasis.value = \"Mole-Frac\") THEN",
                                       "    ZR(comp).value = Zn(comp).value",
                                       "   ELSEIF (CompBasis.value = \"Mass-Frac\") THEN",
                                       "    ZmR(comp).value = Zmn(comp).value",
                                       "   ELSEIF (CompBasis.value = \"StdVol-Frac\") THEN",
                                       "    ZvlstdR(comp).value = Zvlstdn(comp).value",
                                       "   ELSEIF (CompBasis.value = \"Mole-Flow\") THEN",
                                       "    FcR(comp).value = Fcn(comp).value",
                                       "   ELSEIF (CompBasis.value = \"Mass-Flow\") THEN",
                                       "    FmcR(comp).value = Fmcn(comp).value",
                                       "   ELSEIF (CompBasis.value = \"StdVol-Flow\") THEN",
                                       "    FvlstdcR(comp).value = Fvlstdcn(comp).value",
                                       "   END IF",
                                       "  Next",
                                       "End Function "};
  // The expected text is built in UTF-16, each ASCII character widened to one char16_t, with a
  // newline after every line, the last one included.
  std::u16string expected;
  for (const std::string& line : lines) {
    expected.append(line.begin(), line.end());
    expected += u'\n';
  }
  // 656 UTF-16 units; the host test checks its printed script for the same length.
  ASSERT_EQ(expected.size(), 656u);
  // Entry 0 is the name that Script is asked for below; entry 21 must be null.
  EXPECT_STREQ(ZQ_MATERIALSTREAM::ScriptTable[0], "Reconcile");
  EXPECT_EQ(ZQ_MATERIALSTREAM::ScriptTable[21], nullptr);
  Instance first(MATERIALSTREAMFactory());
  Instance second(MATERIALSTREAMFactory());
  // A null result stops the test before it is turned into a string.
  const char16_t* text = first->Script(u"Reconcile", 0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text), expected);
  // Every stream hands out the one text.
  EXPECT_EQ(std::u16string(second->Script(u"Reconcile", 0)), expected);
}

}  // namespace
