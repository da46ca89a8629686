// The "Initialize" scripts of the five scripted blocks: each table holds the name, the lines and a null
// entry; its character count is the holders' N; the block hands the lines out, joined, as 16-bit text.
#include <gtest/gtest.h>

#include <string>

#include "tests/control/control_fixture.h"

namespace {

using zq::test::CreateBlock;
using zq::test::Instance;
using zq::test::Lines;

// One row per scripted block, holding the text the test expects and the block's own table to check
// it against.
struct ScriptRow {
  std::string block;
  int length;  // characters of all lines, line feeds included
  Lines lines;
  // The line strings carry no line feed, but each table entry ends in one.
  const char* const* table;
};

// Order matters, because the selector test reads index 1. Each length is the sum of the characters
// of its lines plus one line feed per line, so changing any line changes the length too.
const std::vector<ScriptRow> kScripts = {
    {"SENSOR",
     471,
     {"' Initialize controller parameters using steady state values",
      "' of measured and manipulated variables", "", "On Error Resume Next",
      "In1 = 50  ' Default value in case not connected and next statement fails",
      "In1 = Input_.InputVariable.Value", "Input_.Value = In1", "", "OP = Gain.value*In1 + Offset.value", "",
      "Output_.value = OP", "If (Clipping = \"Yes\") Then", "  If (OP<OPMin.value) Then",
      "    Output_.value = OPMin.value", "  Elseif (OP>OPMax.value) Then",
      "      Output_.value = OPMax.value", "  End if", "End if"},
     ZQ_SENSOR::ScriptTable},
    {"SIGNALSELECTOR",
     357,
     {"' Initialize controller parameters using steady state values",
      "' of measured and manipulated variables", "", "On Error Resume Next", "for i = 1 to NSignal.value",
      "  In_ = 50", "  In_ = Input_(i).InputVariable.Value", "  Input_(i).value = In_",
      "  If i = 1 Then Out = 0  ' Nothing selected yet", "  If Abs(i - Selsig.value) < 0.4 Then",
      "    Out = In_", "  End If", "next", "Output_.value = Out"},
     ZQ_SIGNALSELECTOR::ScriptTable},
    {"LOGICCOMPARE",
     485,
     {"' Initialize controller parameters using steady state values",
      "' of measured and manipulated variables", "", "On Error Resume Next",
      "In1 = 50  ' Default value in case not connected and next statement fails",
      "In1 = Input1.InputVariable.Value",
      "In2 = 50  ' Default value in case not connected and next statement fails",
      "In2 = Input2.InputVariable.Value", "Input1.Value = In1", "Input2.Value = In2", "",
      "If Output_.OutputVariables.Count > 0 Then  ' Only initialize if output is connected",
      "  Output_.value = 0", "End If"},
     ZQ_LOGICCOMPARE::ScriptTable},
    {"ONOFFCONTROL",
     1287,
     {"' Initialize controller parameters using steady state values",
      "' of measured and manipulated variables",
      "",
      "On Error Resume Next",
      "",
      "MeasVal = 50  ' Default value in case not connected and next statement fails",
      "MeasVal = PV.InputVariable.Value",
      "SPo.value = MeasVal",
      "SP.Value = MeasVal",
      "PV.Value = MeasVal",
      "If MeasVal>0.0 Then",
      "  PVmax.Value = 2.0*MeasVal",
      "  PVmin.Value = 0.0",
      "Else",
      "  PVmax.Value = 0.0",
      "  PVmin.Value = 2.0*MeasVal",
      "End If",
      "",
      "If OP.OutputVariables.Count > 0 Then  ' Only initialize if output is connected",
      "  ManipVal = OP.OutputVariables.item(1).value",
      "  OPMan.Value = ManipVal",
      "  OP.Value = ManipVal",
      "  ' Check if the OP is connected to a valve position",
      "  If (OP.OutputVariables.Item(1).Parent.TypeName = \"Valve\") And _",
      "     (Right(OP.OutputVariables.Item(1).Name,3) = \"Pos\") Then",
      "    ' Set the output range appropriate for a valve position",
      "    OPmax.Value = 100.0",
      "    OPmin.Value = 0.0",
      "  Else",
      "    ' Set the output range ",
      "    If ManipVal>0.0 Then ",
      "      OPmax.Value = 2.0*ManipVal",
      "      OPmin.Value = 0.0",
      "    Else",
      "      OPmax.Value = 0.0",
      "      OPmin.Value = 2.0*ManipVal",
      "    End If",
      "  End If",
      "End If",
      "",
      "If (Abs(PVmax.value - PVmin.value) < 1E-5) or (Abs(OPmax.value - OPmin.value) < 1E-5) Then",
      "  MsgBox \"The range for PV or OP is unusually small.  Please check the values on the Ranges tab.\"",
      "End If"},
     ZQ_ONOFFCONTROL::ScriptTable},
    {"LOGICGATE",
     585,
     {"' Initialize controller parameters using steady state values",
      "' of measured and manipulated variables",
      "",
      "On Error Resume Next",
      "for i = 1 to NInputs.value",
      "  In_ = 0 ' Default value in case not connected and next statement fails",
      "  In_ = Input_(i).InputVariable.Value",
      "  Input_(i).value = In_",
      "next",
      "If LogicGa.value=\"Latch\" Then",
      "Default.Value = In_",
      "End if",
      "If Output_.OutputVariables.Count > 0 Then  ' Only initialize if output is connected",
      "Output_.value = Input_(1).Value",
      "If LogicGa.value=\"OnDelay\" Then",
      "Output_.Value = 0",
      "End if",
      "If LogicGa.value=\"OffDelay\" Then",
      "Output_.Value = 1",
      "End if",
      "End if"},
     ZQ_LOGICGATE::ScriptTable},
};

// Widens byte by byte through unsigned char, so a byte above 127 maps to U+0080 to U+00FF instead
// of sign-extending. Every line, the last included, gets a trailing line feed, as in the tables.
std::u16string Joined(const Lines& lines) {
  std::u16string text;
  for (const std::string& line : lines) {
    for (char c : line) text += static_cast<char16_t>(static_cast<unsigned char>(c));
    text += u'\n';
  }
  return text;
}

class ControlScripts : public zq::test::HostTest {};

TEST_F(ControlScripts, TablesHoldTheNameTheLinesAndNull) {
  for (const ScriptRow& row : kScripts) {
    SCOPED_TRACE(row.block);
    EXPECT_STREQ(row.table[0], "Initialize");
    std::size_t count = 0, characters = 0;
    // Starts past the name at index 0 and stops at the null entry, so count ends as the number of
    // lines.
    for (const char* const* line = row.table + 1; *line != nullptr; ++line) {
      std::string text = *line;
      // This is ASSERT rather than EXPECT: text.back() on an empty string is undefined, so the
      // loop must stop first.
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text.back(), '\n') << "line " << count + 1;
      // The first line feed being the last character means no entry holds two lines.
      EXPECT_EQ(text.find('\n'), text.size() - 1) << "line " << count + 1;
      characters += text.size();
      ++count;
    }
    EXPECT_EQ(count, row.lines.size());
    // Together with the length check on the handed text below, this ties the table and the block's
    // output to the same character count.
    EXPECT_EQ(characters, static_cast<std::size_t>(row.length));
  }
}

TEST_F(ControlScripts, BlocksHandOutTheirScriptOnceBuilt) {
  for (const ScriptRow& row : kScripts) {
    SCOPED_TRACE(row.block);
    Instance block(CreateBlock(row.block));
    // The text comes back as a null-terminated 16-bit string. Its size must equal the table's
    // character count, so widening neither drops nor adds a character.
    const char16_t* text = block->Script(u"Initialize", 0);
    EXPECT_EQ(std::u16string(text), Joined(row.lines));
    EXPECT_EQ(std::u16string(text).size(), static_cast<std::size_t>(row.length));
    // A second call, of another instance too, returns the same text from the same holders.
    Instance other(CreateBlock(row.block));
    // Both sides are pointers, so EXPECT_EQ checks identity, not content. The name matches without
    // regard to case, and a second argument of 1 changes nothing here.
    EXPECT_EQ(other->Script(u"INITIALIZE", 1), text);
    // An unknown name gives an empty string, not a null pointer, which std::u16string could not be
    // built from.
    EXPECT_EQ(std::u16string(block->Script(u"Reconcile", 0)), u"");
  }
}

TEST_F(ControlScripts, TimeDataCarriesNoScript) {
  Instance block(CreateBlock("TIMEDATA"));
  // A block without scripts answers the same way as an unknown name.
  EXPECT_EQ(std::u16string(block->Script(u"Initialize", 0)), u"");
}

// The selector's script starts with the lines every input loop starts with and ends by setting the output
// to what the selection left, 0 when nothing was selected.
TEST_F(ControlScripts, SelectorScriptReadsEachInputAndKeepsTheSelectedOne) {
  const Lines& lines = kScripts[1].lines;
  // This is ASSERT so that reordering kScripts stops the test here instead of comparing another
  // block's lines.
  ASSERT_EQ(kScripts[1].block, "SIGNALSELECTOR");
  const Lines start = {"' Initialize controller parameters using steady state values",
                       "' of measured and manipulated variables",
                       "",
                       "On Error Resume Next",
                       "for i = 1 to NSignal.value",
                       "  In_ = 50",
                       "  In_ = Input_(i).InputVariable.Value",
                       "  Input_(i).value = In_"};
  // Only the two ends of the script are checked here; the selection lines between them are covered
  // by the table test above.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 8), start);
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"next", "Output_.value = Out"}));
}

}  // namespace
