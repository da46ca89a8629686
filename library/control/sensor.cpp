/*
 * Builds the sensor model: its member registration, default values and specs, the equations that
 * turn the measured input into the reported output, and an initialization script. The equations
 * form a chain. Noise is added to INPUT_ to give SIG1, gain and offset give SIG2, and a
 * first-order lag gives SIG3. Dead time and sampling give SIG4, optional clipping gives SIG5, and
 * the failure switch picks SIG5 or OPFAILED as OUTPUT_.
 */
#include "library/control/sensor.h"

#include "library/control/control_frame.h"
#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/call_sites.h"
#include "library/model/procedure_call.h"
#include "library/procedures/utility/utility_procedures.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_SENSOR, Model, SENSOR)

void ZQ_SENSOR::Members(zq::Registrar& r) {
  r.add(GLOBALTIMESCALER, "GLOBALTIMESCALER", "Seconds per model time unit");
  r.add(TIMESCALER, "TIMESCALER");
  r.add(INPUT_, "INPUT_", "Input signal");
  r.add(OUTPUT_, "OUTPUT_", "Output signal");
  r.add(CLIPPING, "CLIPPING", "Clip output between Min and Max");
  r.add(FAILED, "FAILED", "0=Operational, 1=Failed");
  r.add(NOISESTDDEV, "NOISESTDDEV", "Standard deviation of input noise");
  r.add(GAIN, "GAIN", "Sensor gain");
  r.add(OFFSET, "OFFSET", "Sensor offset");
  r.add(TAU, "TAU", "Sensor lag time constant");
  r.add(INTERVAL, "INTERVAL", "Sample interval");
  r.add(DEADTIME, "DEADTIME", "Dead time");
  r.add(OPMIN, "OPMIN", "Minimum output");
  r.add(OPMAX, "OPMAX", "Maximum output");
  r.add(OPFAILED, "OPFAILED", "Output when sensor fails");
  r.add(NOISE, "NOISE");
  r.add(INTERVALS, "INTERVALS");
  r.add(INTERVALSINT, "INTERVALSINT");
  r.add(SIG1, "SIG1");
  r.add(SIG2, "SIG2");
  r.add(SIG3, "SIG3");
  r.add(SIG4, "SIG4");
  r.add(SIG5, "SIG5");
}

void ZQ_SENSOR::GlobalDefaults(zq::Statements& s) { zq::control::DefaultTimeScaler(1, s, GLOBALTIMESCALER); }

void ZQ_SENSOR::Statements(zq::Statements& s) {
  zq::control::CopyTimeScaler(2, s, TIMESCALER, GLOBALTIMESCALER);
  s.spec(3, INPUT_, SpecFixed);
  s.value(4, OUTPUT_, 0);
  s.value(5, CLIPPING, "No");
  s.spec(6, FAILED, SpecFixed);
  s.value(7, FAILED, 0);
  // FAILED is fixed within 0 to 1; the equations treat values below 0.5 as working and the rest as
  // failed.
  s.upper(8, FAILED, 1);
  s.spec(9, NOISESTDDEV, SpecFixed);
  s.value(10, NOISESTDDEV, 0);
  s.spec(11, GAIN, SpecFixed);
  s.value(12, GAIN, 1);
  s.spec(13, OFFSET, SpecFixed);
  s.value(14, OFFSET, 0);
  s.spec(15, TAU, SpecFixed);
  // TAU, INTERVAL and DEADTIME default to 0, which gives no lag, no sampling and no delay.
  s.value(16, TAU, 0);
  s.spec(17, INTERVAL, SpecFixed);
  s.value(18, INTERVAL, 0);
  s.spec(19, DEADTIME, SpecFixed);
  s.value(20, DEADTIME, 0);
  s.spec(21, OPMIN, SpecFixed);
  s.value(22, OPMIN, 0);
  s.spec(23, OPMAX, SpecFixed);
  s.value(24, OPMAX, 100);
  s.spec(25, OPFAILED, SpecFixed);
  s.value(26, OPFAILED, 0);
  s.spec(27, SIG3, SpecRateInitial);
}

void ZQ_SENSOR::Equations(zq::EqnWalk& w) {
  using namespace zq;
  // PGAUSS fills NOISE from the current time; NOISESTDDEV 0, the default, removes it from SIG1.
  w.call<ZQProc_PGAUSS>(1, "ZQ_Eqn1", {.callSiteId = zq::site::ZQ_SENSOR_ZQ_Eqn1, .mode = 0},
                        ZQ_Variable::Time(), NOISE);
  w.eq(2, "ZQ_Eqn2", SIG1 - (INPUT_ + NOISESTDDEV * NOISE));
  w.eq(3, "ZQ_Eqn3", SIG2 - (GAIN * SIG1 + OFFSET));
  // With TAU 0 the derivative term drops out and SIG3 equals SIG2.
  w.eq(4, "ZQ_Eqn4", SIG2 - ((TAU / (0.016666666666666666 * TIMESCALER)) * SIG3.DERIVATIVE() + SIG3));
  // Each branch writes two equations at position 5, so the count stays the same whichever branch
  // holds. An INTERVAL of 1e-5 or less counts as no sampling.
  w.runtimeIf(
      "ZQ_If1", Greater(INTERVAL, 1e-05),
      [&] {
        w.eq(5, "ZQ_Eqn5", INTERVALS - (0.016666666666666666 * (TIMESCALER * Time())) / INTERVAL);
        // The delay adds the time since the last sample to the dead time. For example, with
        // INTERVAL / (0.016666666666666666 x TIMESCALER) = 2 and Time() = 5, INTERVALS is 2.5. An
        // INTERVALSINT of 2 then adds |5 - 4| = 1, so SIG4 shows SIG3 as it stood at time 4.
        w.eq(5, "ZQ_Eqn6",
             SIG4 - Delay(SIG3,
                          DEADTIME / (0.016666666666666666 * TIMESCALER) +
                              Abs(Time() - (INTERVALSINT * INTERVAL) / (0.016666666666666666 * TIMESCALER))));
      },
      [&] {
        w.eq(5, "ZQ_Eqn7", EqualsZero(INTERVALS));
        w.eq(5, "ZQ_Eqn8", SIG4 - Delay(SIG3, DEADTIME / (0.016666666666666666 * TIMESCALER)));
      });
  // Stands outside the IF, so INTERVALSINT is tied to INTERVALS in both branches.
  w.call<ZQProc_PINT>(6, "ZQ_Eqn9", {.callSiteId = zq::site::ZQ_SENSOR_ZQ_Eqn9, .mode = 0}, INTERVALS,
                      INTERVALSINT);
  if (TextIs(w.read(CLIPPING), "Yes"))
    w.eq(7, "ZQ_Eqn10", SIG5 - Max(OPMIN, Min(SIG4, OPMAX)));
  else
    w.eq(7, "ZQ_Eqn11", SIG5 - SIG4);
  w.runtimeIf(
      "ZQ_If3", Less(FAILED, 0.5), [&] { w.eq(8, "ZQ_Eqn12", OUTPUT_ - SIG5); },
      [&] { w.eq(8, "ZQ_Eqn13", OUTPUT_ - OPFAILED); });
}

const char* ZQ_SENSOR::ScriptTable[] = {
    "Initialize",
    "' Initialize controller parameters using steady state values\n",
    "' of measured and manipulated variables\n",
    "\n",
    "On Error Resume Next\n",
    "In1 = 50  ' Default value in case not connected and next statement fails\n",
    "In1 = Input_.InputVariable.Value\n",
    "Input_.Value = In1\n",
    "\n",
    "OP = Gain.value*In1 + Offset.value\n",
    "\n",
    "Output_.value = OP\n",
    "If (Clipping = \"Yes\") Then\n",
    "  If (OP<OPMin.value) Then\n",
    "    Output_.value = OPMin.value\n",
    "  Elseif (OP>OPMax.value) Then\n",
    "      Output_.value = OPMax.value\n",
    "  End if\n",
    "End if\n",
    nullptr,
};
// The script length is written as a number, so edits to ScriptTable leave it unchanged.
ZQ_STATIC_SCRIPT(ZQ_SENSOR, 471)

ZQ_EXPORT_TYPE(SENSOR)
ZQ_INSTANTIATE_ROW(ZQ_SENSOR)
