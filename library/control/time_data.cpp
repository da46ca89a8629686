/*
 * Plays a table of data points X as a signal over time. Statements set the defaults and build two
 * time sets: TIMESET holds the time of every point, and X is sized over it; TIMESET2 holds the
 * interval starts. Equations turn model time into TIMESEC, wrapped within ENDTIME when cycling.
 * They split it into the interval start TIME1 and the time past it TIME2, then hold or interpolate
 * the points to form OUTPUT_. The Sigma methods evaluate the same sums on current values.
 */
#include "library/control/time_data.h"

#include <cmath>
#include <cstdint>

#include "library/control/control_frame.h"
#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/set_functions.h"
#include "library/ports/psd_intervals.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_TIMEDATA, Model, TIMEDATA)

void ZQ_TIMEDATA::Members(zq::Registrar& r) {
  r.add(GLOBALTIMESCALER, "GLOBALTIMESCALER", "Seconds per model time unit");
  r.add(SAMPLE_TIME, "SAMPLE_TIME", "Seconds between data points");
  r.add(NPTS, "NPTS", "Number of data points");
  r.add(MODE, "MODE", "Step or ramp between points");
  r.add(TIMESET, "TIMESET");
  r.add(TIMESET2, "TIMESET2");
  r.add(ACTIVE, "ACTIVE", "Output active");
  r.add(CYCLE, "CYCLE", "Cycle over data");
  r.add(TIMESCALER, "TIMESCALER");
  r.add(X, "X", "Data point");
  r.add(OUTPUT_, "OUTPUT_", "Output signal");
  r.add(TIMESEC, "TIMESEC");
  r.add(ENDTIME, "ENDTIME");
  r.add(FRACTIME, "FRACTIME");
  r.add(TIME1, "TIME1");
  r.add(TIME2, "TIME2");
}

namespace {

// The time of point i: i × SAMPLE_TIME seconds, formed in 64 bits.
int PointTime(std::int64_t i, const ZQ_INTEGERPARAMETER& sample) { return zq::ClampedCount(i * sample.v()); }

}  // namespace

ZQ_SetValue& ZQ_TIMEDATA::UnionFn112413072() {
  static ZQ_SetValue result = EmptySet();
  // Each index i becomes the time i × SAMPLE_TIME, so NPTS 3 with SAMPLE_TIME 36 gives {0, 36,
  // 72}.
  return zq::setfn::Union(result, ZQ_IntSetValue(0, NPTS.v() - 1),
                          [&](ZQ_IntegerSetIter& i) { return PointTime(i.v(), SAMPLE_TIME); });
}

ZQ_SetValue& ZQ_TIMEDATA::UnionFn112413712() {
  static ZQ_SetValue result = EmptySet();
  // Stopping at NPTS − 2 leaves out the last point, where no interval starts; the same example
  // gives {0, 36}.
  return zq::setfn::Union(result, ZQ_IntSetValue(0, NPTS.v() - 2),
                          [&](ZQ_IntegerSetIter& i) { return PointTime(i.v(), SAMPLE_TIME); });
}

double ZQ_TIMEDATA::Sigma120687864() {
  return zq::setfn::Sigma(TIMESET2.v(), [&](ZQ_IntegerSetIter& i, zq::Get& get) {
    // A start matches when it lies within a tenth of a sample of TIME1 (3.6 s at 36). With points
    // 36 apart, at most one term is non-zero.
    const double starts = std::fabs(i.v() - TIME1.v()) < 0.1 * SAMPLE_TIME.v() ? 1.0 : 0.0;
    return starts * get(X.find(i.v()));
  });
}

double ZQ_TIMEDATA::Sigma120688744() {
  return zq::setfn::Sigma(TIMESET2.v(), [&](ZQ_IntegerSetIter& i, zq::Get& get) {
    const double starts = std::fabs(i.v() - TIME1.v()) < 0.1 * SAMPLE_TIME.v() ? 1.0 : 0.0;
    // With TIME1 36 and TIME2 14 the term is X(36) × 22/36 + X(72) × 14/36: the point SAMPLE_TIME
    // seconds on is weighted by the fraction of the interval passed.
    const double passed = TIME2.v() / SAMPLE_TIME.v();
    return starts * ((1 - passed) * get(X.find(i.v())) +
                     passed * get(X.find(zq::ClampedCount(std::int64_t{i.v()} + SAMPLE_TIME.v()))));
  });
}

// X is sized over TIMESET, so its indices are times in seconds, not point numbers.
void ZQ_TIMEDATA::Dims(zq::Dimensions& d) { d.over(X, TIMESET); }

void ZQ_TIMEDATA::GlobalDefaults(zq::Statements& s) {
  zq::control::DefaultTimeScaler(1, s, GLOBALTIMESCALER);
}

void ZQ_TIMEDATA::Statements(zq::Statements& s) {
  s.value(2, SAMPLE_TIME, 36);
  s.lower(3, SAMPLE_TIME, 1);
  s.upper(4, SAMPLE_TIME, 32767);
  s.value(5, NPTS, 1);
  s.lower(6, NPTS, 1);
  s.upper(7, NPTS, 32767);
  s.valid(8, MODE, ZQ_StrSetValue("Ramp\"Step\""));
  s.value(9, MODE, "Ramp");
  s.value(10, TIMESET, UnionFn112413072());
  s.value(11, TIMESET2, UnionFn112413712());
  s.value(12, ACTIVE, "On");
  s.value(13, CYCLE, "No");
  zq::control::CopyTimeScaler(14, s, TIMESCALER, GLOBALTIMESCALER);
  // The first point exists only once TIMESET holds 0 and X has been sized over it.
  if (ZQ_REALPARAMETER* first = X.find(0)) s.value(15, OUTPUT_, first->v());
  // ENDTIME, the length of one cycle, is set only when cycling: NPTS 3 × 36 gives 108.
  if (!TextIs(CYCLE.v(), "No"))
    s.value(16, ENDTIME, zq::ClampedCount(std::int64_t{NPTS.v()} * SAMPLE_TIME.v()));
}

void ZQ_TIMEDATA::Equations(zq::EqnWalk& w) {
  using namespace zq;
  if (TextIs(w.read(CYCLE), "No")) {
    w.eq(1, "ZQ_Eqn1", TIMESEC - Time() * TIMESCALER);
  } else {
    // FRACTIME is the fractional part of scaled time over ENDTIME: time 250 with ENDTIME 108 gives
    // about 0.315, so TIMESEC is 34.
    w.eq(1, "ZQ_Eqn2", FRACTIME + (Int((Time() * TIMESCALER) / ENDTIME) - (Time() * TIMESCALER) / ENDTIME));
    w.eq(1, "ZQ_Eqn3", TIMESEC - FRACTIME * ENDTIME);
  }
  // TIME1 is the start of the current interval: TIMESEC 50 with SAMPLE_TIME 36 gives 36, and TIME2
  // below is then 14.
  w.eq(2, "ZQ_Eqn4", TIME1 - SAMPLE_TIME * Int(TIMESEC / SAMPLE_TIME));
  w.eq(3, "ZQ_Eqn5", TIME2 + (TIME1 - TIMESEC));
  // Points are addressed by their time in seconds, formed from the parameters' values as the tree is built.
  const std::int64_t sample = w.read(SAMPLE_TIME);
  const int last = ClampedCount((std::int64_t{w.read(NPTS)} - 1) * sample);
  auto at = [&](ZQ_IntegerSetIter& i, std::int64_t offset) {
    return Node(X.find(ClampedCount(i.v() + offset)));
  };
  // Past the last point's time the sum finds no start, because TIMESET2 lacks that time, and this
  // term holds the last point instead: TIMESEC 80 gives X(72).
  auto pastTheTable = GreaterEqual(TIMESEC, (-1 + NPTS) * SAMPLE_TIME) * Node(X.find(last));
  if (TextIs(w.read(ACTIVE), "On")) {
    if (TextIs(w.read(MODE), "Step")) {
      w.eq(4, "ZQ_Eqn6",
           OUTPUT_ - (Sigma(w.read(TIMESET2),
                            [&](ZQ_IntegerSetIter& i) {
                              return Less(Abs(i - TIME1), 0.1 * SAMPLE_TIME) * at(i, 0);
                            }) +
                      pastTheTable));
    } else {
      w.eq(4, "ZQ_Eqn7",
           OUTPUT_ - (Sigma(w.read(TIMESET2),
                            [&](ZQ_IntegerSetIter& i) {
                              return Less(Abs(i - TIME1), 0.1 * SAMPLE_TIME) *
                                     ((1 - TIME2 / SAMPLE_TIME) * at(i, 0) +
                                      (TIME2 / SAMPLE_TIME) * at(i, sample));
                            }) +
                      pastTheTable));
    }
  } else {
    w.eq(4, "ZQ_Eqn8", OUTPUT_ - Node(X.find(0)));
  }
}

ZQ_EXPORT_TYPE(TIMEDATA)
ZQ_INSTANTIATE_ROW(ZQ_TIMEDATA)
