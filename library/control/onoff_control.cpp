/*
 * Registers the on/off controller's members, gives their defaults and specs, and carries the
 * initialization script. Members registers every member under its name. GlobalDefaults sets the
 * shared time scaler as statement 1, and Statements continues the numbering from 2, tying
 * TIMESCALER to that global before it fixes ranges, dead bands and starting values. The script
 * fills PV, SP, SPO and the PV and OP ranges from the connected variables.
 */
#include "library/control/onoff_control.h"

#include "library/control/control_frame.h"
#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_ONOFFCONTROL, Model, ONOFFCONTROL)

void ZQ_ONOFFCONTROL::Members(zq::Registrar& r) {
  r.add(GLOBALTIMESCALER, "GLOBALTIMESCALER", "Seconds per model time unit");
  r.add(ACTION, "ACTION", "Controller action");
  r.add(PVCLIPPING, "PVCLIPPING", "Clip PV between min and max");
  r.add(SPCLIPPING, "SPCLIPPING", "Clip SP between min and max");
  r.add(OPCLIPPING, "OPCLIPPING", "Clip output between min and max");
  r.add(PVTRACK, "PVTRACK", "SP tracks PV when in manual");
  r.add(TIMESCALER, "TIMESCALER");
  r.add(PV, "PV", "Process variable");
  r.add(OP, "OP", "Controller output");
  r.add(SP, "SP", "Set point");
  r.add(AUTOMAN, "AUTOMAN", "0=Auto, 1=Manual");
  r.add(SPO, "SPO", "Steady state set point");
  r.add(DBLOW, "DBLOW", "Lower dead band");
  r.add(DBHI, "DBHI", "Upper dead band");
  r.add(OPMAN, "OPMAN", "Manual/initial output");
  r.add(OPSS, "OPSS", "Steady state manual output");
  r.add(OPMIN, "OPMIN", "Output range minimum");
  r.add(OPMAX, "OPMAX", "Output range maximum");
  r.add(PVMIN, "PVMIN", "PV range minimum");
  r.add(PVMAX, "PVMAX", "PV range maximum");
  r.add(PVFILTER, "PVFILTER", "PV filter time constant");
  r.add(SPFILTER, "SPFILTER");
  r.add(OPS, "OPS", "Scaled output signal");
  r.add(PVS, "PVS", "Scaled input signal");
  r.add(PVSF, "PVSF");
  r.add(SPS, "SPS", "Scaled current set point");
  r.add(DBHIS, "DBHIS", "Scaled Upper dead band");
  r.add(DBLOWS, "DBLOWS", "Scaled lower dead band");
  r.add(TOL, "TOL");
  r.add(OPMANS, "OPMANS");
  r.add(SOLMODE, "SOLMODE");
}

// Statement 1; Statements numbers its own from 2 on, so the two form one sequence.
void ZQ_ONOFFCONTROL::GlobalDefaults(zq::Statements& s) {
  zq::control::DefaultTimeScaler(1, s, GLOBALTIMESCALER);
}

void ZQ_ONOFFCONTROL::Statements(zq::Statements& s) {
  s.value(2, PVCLIPPING, "Yes");
  s.value(3, SPCLIPPING, "Yes");
  s.value(4, OPCLIPPING, "Yes");
  s.value(5, PVTRACK, "Yes");
  zq::control::CopyTimeScaler(6, s, TIMESCALER, GLOBALTIMESCALER);
  s.spec(7, PV, SpecFixed);
  s.record(8, PV, true);
  s.record(9, OP, true);
  // SP and OPMAN get initial rather than fixed spec, since the equations move them over time; 50
  // lies mid-way in the default 0 to 100 ranges.
  s.spec(10, SP, SpecInitial);
  s.value(11, SP, 50);
  s.record(12, SP, true);
  s.spec(13, AUTOMAN, SpecFixed);
  s.value(14, AUTOMAN, 0);
  s.spec(15, SPO, SpecFixed);
  s.value(16, SPO, 50);
  s.spec(17, DBLOW, SpecFixed);
  s.value(18, DBLOW, 1);
  s.spec(19, DBHI, SpecFixed);
  s.value(20, DBHI, 1);
  s.spec(21, OPMAN, SpecInitial);
  s.value(22, OPMAN, 50);
  s.spec(23, OPSS, SpecFixed);
  s.value(24, OPSS, 50);
  s.spec(25, OPMIN, SpecFixed);
  s.value(26, OPMIN, 0);
  s.spec(27, OPMAX, SpecFixed);
  s.value(28, OPMAX, 100);
  s.spec(29, PVMIN, SpecFixed);
  s.value(30, PVMIN, 0);
  s.spec(31, PVMAX, SpecFixed);
  s.value(32, PVMAX, 100);
  s.spec(33, PVFILTER, SpecFixed);
  s.value(34, PVFILTER, 0.03333333333333333);
  // The lower bound keeps the derivative term of the PV filter equation, 60 x PVFILTER x PVSF' /
  // TIMESCALER + PVSF - PVS, from vanishing.
  s.lower(35, PVFILTER, 0.001);
  s.value(36, SPFILTER, 0.016666666666666666);
  // The scaled signals start at 50 to match the defaults: PV 50 in a PV range of 0 to 100 scales
  // to 100 x (50 - 0) / (100 - 0) = 50.
  s.value(37, OPS, 50);
  s.record(38, OPS, true);
  s.value(39, PVS, 50);
  s.record(40, PVS, true);
  s.spec(41, PVSF, SpecRateInitial);
  s.value(42, PVSF, 50);
  s.record(43, PVSF, true);
  s.value(44, SPS, 50);
  s.record(45, SPS, true);
  s.value(46, DBHIS, 50);
  s.value(47, DBLOWS, 50);
  s.value(48, TOL, 0.0001);
  s.value(49, OPMANS, 50);
  // SOLMODE starts at 4, more than TOL = 0.0001 away from 1, the value the equations take as
  // solution mode 1.
  s.value(50, SOLMODE, 4);
  // Issued after the fixed spec at statement 7, so a connected PV ends with free spec.
  if (PV.ISCONNECTED().v()) s.spec(51, PV, SpecFree);
}

// The first entry names the script, and each later entry is one line of it; nullptr ends the
// table. Because the script goes on after errors, an unconnected PV leaves MeasVal at 50. Ranges
// run from 0 to twice the value: MeasVal 30 gives PVMIN 0 and PVMAX 60, and MeasVal -10 gives -20
// and 0. MeasVal 0 gives an empty range and the warning, since the equations divide by PVMAX -
// PVMIN.
const char* ZQ_ONOFFCONTROL::ScriptTable[] = {
    "Initialize",
    "' Initialize controller parameters using steady state values\n",
    "' of measured and manipulated variables\n",
    "\n",
    "On Error Resume Next\n",
    "\n",
    "MeasVal = 50  ' Default value in case not connected and next statement fails\n",
    "MeasVal = PV.InputVariable.Value\n",
    "SPo.value = MeasVal\n",
    "SP.Value = MeasVal\n",
    "PV.Value = MeasVal\n",
    "If MeasVal>0.0 Then\n",
    "  PVmax.Value = 2.0*MeasVal\n",
    "  PVmin.Value = 0.0\n",
    "Else\n",
    "  PVmax.Value = 0.0\n",
    "  PVmin.Value = 2.0*MeasVal\n",
    "End If\n",
    "\n",
    "If OP.OutputVariables.Count > 0 Then  ' Only initialize if output is connected\n",
    "  ManipVal = OP.OutputVariables.item(1).value\n",
    "  OPMan.Value = ManipVal\n",
    "  OP.Value = ManipVal\n",
    "  ' Check if the OP is connected to a valve position\n",
    "  If (OP.OutputVariables.Item(1).Parent.TypeName = \"Valve\") And _\n",
    "     (Right(OP.OutputVariables.Item(1).Name,3) = \"Pos\") Then\n",
    "    ' Set the output range appropriate for a valve position\n",
    "    OPmax.Value = 100.0\n",
    "    OPmin.Value = 0.0\n",
    "  Else\n",
    "    ' Set the output range \n",
    "    If ManipVal>0.0 Then \n",
    "      OPmax.Value = 2.0*ManipVal\n",
    "      OPmin.Value = 0.0\n",
    "    Else\n",
    "      OPmax.Value = 0.0\n",
    "      OPmin.Value = 2.0*ManipVal\n",
    "    End If\n",
    "  End If\n",
    "End If\n",
    "\n",
    "If (Abs(PVmax.value - PVmin.value) < 1E-5) or (Abs(OPmax.value - OPmin.value) < 1E-5) Then\n",
    "  MsgBox \"The range for PV or OP is unusually small.  Please check the values on the Ranges tab.\"\n",
    "End If\n",
    nullptr,
};
// The length is computed from the table itself, so edits to ScriptTable carry through.
ZQ_STATIC_SCRIPT(ZQ_ONOFFCONTROL, zq::ScriptLength(ZQ_ONOFFCONTROL::ScriptTable))

ZQ_EXPORT_TYPE(ONOFFCONTROL)
ZQ_INSTANTIATE_ROW(ZQ_ONOFFCONTROL)
