// The equations of the on/off controller: the solution mode, the scalings, the PV filter, the set point
// and the on/off logic of the output, run-time IFs nested up to four deep within one position.
#include "library/control/control_frame.h"
#include "library/control/onoff_control.h"
#include "library/model/call_sites.h"
#include "library/model/procedure_call.h"
#include "library/procedures/utility/utility_procedures.h"

namespace {
// Outside the dead band the output runs to OPMIN or OPMAX with the time constant this lag divided by
// (OPMAX - OPMIN), in seconds. It is the product 3600 x 1e-5 and is written as that product, so that the
// double is the one the product rounds to: 0.036000000000000004, one unit in the last place above 0.036.
constexpr double kSwitchLagSeconds = 3600 * 1e-5;
static_assert(kSwitchLagSeconds == 0.036000000000000004);
}  // namespace

void ZQ_ONOFFCONTROL::Equations(zq::EqnWalk& w) {
  using namespace zq;
  w.call<ZQProc_PSOLMODE>(1, "ZQ_Eqn1", {.callSiteId = zq::site::ZQ_ONOFFCONTROL_ZQ_Eqn1, .mode = 0},
                          SOLMODE);

  // Solution mode 1 holds while SOLMODE lies within TOL of 1.
  auto notModeOne = Greater(Abs(-1.0 + SOLMODE), TOL);
  w.runtimeIf(
      "ZQ_If2", And(Equal("Yes", PVCLIPPING), notModeOne),
      [&] { w.eq(2, "ZQ_Eqn2", PVS - Max(0, Min(100, (100 * (PV - PVMIN)) / (PVMAX - PVMIN)))); },
      [&] { w.eq(2, "ZQ_Eqn3", PVS - (100 * (PV - PVMIN)) / (PVMAX - PVMIN)); });

  if (TextIs(w.read(SPCLIPPING), "Yes"))
    w.eq(3, "ZQ_Eqn4", SPS - Max(0, Min(100, (100 * (SP - PVMIN)) / (PVMAX - PVMIN))));
  else
    w.eq(3, "ZQ_Eqn5", SPS - (100 * (SP - PVMIN)) / (PVMAX - PVMIN));

  w.eq(4, "ZQ_Eqn6", DBHIS - (100 * DBHI) / (PVMAX - PVMIN));
  w.eq(5, "ZQ_Eqn7", DBLOWS - (100 * DBLOW) / (PVMAX - PVMIN));
  w.eq(6, "ZQ_Eqn8", OPS - (100 * (OP - OPMIN)) / (OPMAX - OPMIN));
  w.eq(7, "ZQ_Eqn9", OPMANS - (100 * (OPMAN - OPMIN)) / (OPMAX - OPMIN));
  w.eq(8, "ZQ_Eqn10", (60.0 * (PVFILTER * PVSF.DERIVATIVE())) / TIMESCALER + (PVSF - PVS));

  // The set point.
  auto manual = And(Greater(AUTOMAN, 0.5), Less(AUTOMAN, 1.5));
  const bool tracks = TextIs(w.read(PVTRACK), "Yes");
  w.runtimeIf(
      "ZQ_If4", notModeOne,
      [&] {
        w.runtimeIf(
            "ZQ_If5", manual,
            [&] {
              if (tracks)
                w.eq(9, "ZQ_Eqn11",
                     ((3600 * SP.DERIVATIVE()) / TIMESCALER) / Max(1, PVMAX) -
                         ((60 / SPFILTER) / Max(1, PVMAX)) * (PV - SP));
              else
                w.eq(9, "ZQ_Eqn12", EqualsZero(SP.DERIVATIVE()));
            },
            [&] { w.eq(9, "ZQ_Eqn13", EqualsZero(SP.DERIVATIVE())); });
      },
      [&] {
        w.runtimeIf(
            "ZQ_If7", manual,
            [&] {
              if (tracks)
                w.eq(9, "ZQ_Eqn14", SP - PV);
              else
                w.eq(9, "ZQ_Eqn15", SP - SPO);
            },
            [&] { w.eq(9, "ZQ_Eqn16", SP - SPO); });
      });

  // The output logic: in automatic OPMAN holds inside the dead band and runs to OPMIN or OPMAX outside it.
  auto automatic = Less(AUTOMAN, 0.5);
  auto insideDeadBand = And(Less(SPS - PVSF, DBLOWS), Less(PVSF - SPS, DBHIS));
  auto towardsMinimum = Or(And(Greater(SPS - PVSF, 0), Equal("Direct", ACTION)),
                           And(Less(SPS - PVSF, 0), Equal("Reverse", ACTION)));
  auto toMinimum =
      ((kSwitchLagSeconds * OPMAN.DERIVATIVE()) / TIMESCALER) / (OPMAX - OPMIN) + (OPMAN - OPMIN);
  auto toMaximum =
      ((kSwitchLagSeconds * OPMAN.DERIVATIVE()) / TIMESCALER) / (OPMAX - OPMIN) + (OPMAN - OPMAX);
  auto fromSteadyState = OP - Min(Max(OPMIN, OPSS), OPMAX);
  if (w.read(OP.ISCONNECTEDASOUTPUT())) {
    w.runtimeIf(
        "ZQ_If10", notModeOne,
        [&] {
          w.runtimeIf(
              "ZQ_If11", automatic,
              [&] {
                w.runtimeIf(
                    "ZQ_If12", insideDeadBand, [&] { w.eq(10, "ZQ_Eqn17", EqualsZero(OPMAN.DERIVATIVE())); },
                    [&] {
                      w.runtimeIf(
                          "ZQ_If13", towardsMinimum, [&] { w.eq(10, "ZQ_Eqn18", toMinimum); },
                          [&] { w.eq(10, "ZQ_Eqn19", toMaximum); });
                    });
              },
              [&] { w.eq(10, "ZQ_Eqn20", EqualsZero(OPMAN.DERIVATIVE())); });
        },
        [&] {
          w.runtimeIf(
              "ZQ_If14", automatic, [&] { w.eq(10, "ZQ_Eqn21", EqualsZero(OPMAN.DERIVATIVE())); },
              [&] { w.eq(10, "ZQ_Eqn22", fromSteadyState); });
        });
  } else {
    w.runtimeIf(
        "ZQ_If15", notModeOne,
        [&] {
          w.runtimeIf(
              "ZQ_If16", automatic,
              [&] {
                w.runtimeIf(
                    "ZQ_If17", insideDeadBand, [&] { w.eq(10, "ZQ_Eqn23", EqualsZero(OPMAN.DERIVATIVE())); },
                    [&] {
                      w.runtimeIf(
                          "ZQ_If18", towardsMinimum, [&] { w.eq(10, "ZQ_Eqn24", toMinimum); },
                          [&] { w.eq(10, "ZQ_Eqn25", toMaximum); });
                    });
              },
              [&] { w.eq(10, "ZQ_Eqn26", EqualsZero(OPMAN.DERIVATIVE())); });
        },
        [&] { w.eq(10, "ZQ_Eqn27", fromSteadyState); });
  }

  if (TextIs(w.read(OPCLIPPING), "Yes"))
    w.eq(11, "ZQ_Eqn28", OP - Max(OPMIN, Min(OPMAX, OPMAN)));
  else
    w.eq(11, "ZQ_Eqn29", OP - OPMAN);
}
