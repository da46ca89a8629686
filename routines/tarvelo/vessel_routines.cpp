// Vessel geometry (see README.md): wetted areas by Simpson's rule, liquid volumes of horizontal vessels.
#include <algorithm>
#include <cmath>

#include "routines/routine_io.h"

namespace {

using routines::Arguments;

// Simpson's rule over [0, y] with n intervals (made even, at least 2).
template <class F>
double Simpson(F f, double y, int n) {
  n = std::max(2, n + (n % 2));
  const double h = y / n;
  double sum = f(0.0) + f(y);
  for (int k = 1; k < n; ++k) sum += (k % 2 != 0 ? 4.0 : 2.0) * f(k * h);
  return sum * h / 3.0;
}

// The cut of a circle of radius r filled to depth y (0 to 2r).
double Segment(double r, double y) {
  y = std::clamp(y, 0.0, 2.0 * r);
  return r * r * std::acos((r - y) / r) - (r - y) * std::sqrt(std::max(0.0, 2.0 * r * y - y * y));
}

// A torispherical head of a vessel of radius r: a crown of radius rc and a knuckle of radius rk, its depth,
// and its radius at height z above the crown's lowest point together with that radius times its slope.
struct Torispherical {
  double r, rc, rk, depth, crownTop;
  Torispherical(double r_, double rc_, double rk_) : r(r_), rc(rc_), rk(rk_) {
    const double sinA = (r - rk) / (rc - rk);
    depth = rc - std::sqrt((rc - rk) * (rc - rk) - (r - rk) * (r - rk));
    crownTop = rc * (1.0 - std::sqrt(1.0 - sinA * sinA));
  }
  bool Valid() const { return r > 0.0 && rk > 0.0 && rk <= r && rc >= r && rc > rk && std::isfinite(depth); }
  // 2 pi times the radius of the surface element per unit height.
  double AreaDensity(double z) const {
    if (z <= crownTop) return 2.0 * M_PI * rc;  // a sphere: r sqrt(1 + r'^2) = rc
    const double d = std::min(depth - z, rk * (1.0 - 1e-12));
    const double radius = (r - rk) + std::sqrt(rk * rk - d * d);
    return 2.0 * M_PI * radius * rk / std::sqrt(rk * rk - d * d);
  }
  double Radius(double z) const {
    if (z <= crownTop) return std::sqrt(std::max(0.0, 2.0 * rc * z - z * z));
    const double d = std::min(depth - z, rk);
    return (r - rk) + std::sqrt(std::max(0.0, rk * rk - d * d));
  }
};

}  // namespace

// Inputs: base radius R, height H, depth y from the apex, factor a, added area b; intervals N. The wetted
// surface of a cone standing on its apex, a times, plus b.
ROUTINE_EXPORT void XJV13_spAWCSimpson(ROUTINE_FORM16) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double r = in.Real(0), h = in.Real(1), y = std::clamp(in.Real(2), 0.0, in.Real(1));
  const double a = in.Real(3), b = in.Real(4);
  if (!(r > 0.0) || !(h > 0.0)) return;
  const double slant = std::sqrt(1.0 + (r / h) * (r / h));
  const double area = Simpson([&](double z) { return 2.0 * M_PI * r * z / h * slant; }, y, in.Integer(5));
  *out.At(0) = a * area + b;
  *status = 0;
}

// Inputs: vessel radius R, crown radius Rc, knuckle radius rk, depth y, wall length L, factor a, added area
// b, straight flange c; intervals N. The wetted surface of a torispherical bottom head and of the wall above
// it (flange and shell, at most c + L high), a times, plus b.
ROUTINE_EXPORT void XJV13_spAWTSimpson(ROUTINE_FORM16) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const Torispherical head(in.Real(0), in.Real(1), in.Real(2));
  const double y = in.Real(3), wall = in.Real(4) + in.Real(7), a = in.Real(5), b = in.Real(6);
  if (!head.Valid() || !(y >= 0.0) || !(wall >= 0.0)) return;
  const int n = in.Integer(8);
  const double inHead = std::min(y, head.depth);
  // The crown and the knuckle are integrated apart: the area density jumps where they meet.
  const double crown = std::min(inHead, head.crownTop);
  double area = Simpson([&](double z) { return head.AreaDensity(z); }, crown, n);
  if (inHead > crown)
    area += Simpson([&](double z) { return head.AreaDensity(crown + z); }, inHead - crown, n);
  area += 2.0 * M_PI * head.r * std::clamp(y - head.depth, 0.0, wall);
  *out.At(0) = a * area + b;
  *status = 0;
}

// Inputs: radius R, cylinder length L, cone height Hc, level y, number of heads. A horizontal cylinder with
// conical heads; each head holds the share of its volume that the filled cut holds of the circle.
ROUTINE_EXPORT void XJV13_SPVHORIZCONE(ROUTINE_FORM16) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double r = in.Real(0), length = in.Real(1), hc = in.Real(2), y = in.Real(3), heads = in.Real(4);
  if (!(r > 0.0) || !(length >= 0.0) || !(hc >= 0.0) || !std::isfinite(y + heads)) return;
  *out.At(0) = Segment(r, y) * (length + heads * hc / 3.0);
  *status = 0;
}

// Inputs: radius R, cylinder length L, crown radius Rc, knuckle radius rk, level y, number of heads;
// intervals N. A horizontal cylinder with torispherical heads, whose volume is integrated by Simpson's rule;
// each head holds the share of its volume that the filled cut holds of the circle.
ROUTINE_EXPORT void XJV13_SPVVHORIZTOR(ROUTINE_FORM16) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const Torispherical head(in.Real(0), in.Real(2), in.Real(3));
  const double length = in.Real(1), y = in.Real(4), heads = in.Real(5);
  if (!head.Valid() || !(length >= 0.0) || !std::isfinite(y + heads)) return;
  const int n = in.Integer(6);
  const double crown =
      Simpson([&](double z) { return M_PI * std::pow(head.Radius(z), 2); }, head.crownTop, n);
  const double knuckle = Simpson([&](double z) { return M_PI * std::pow(head.Radius(head.crownTop + z), 2); },
                                 head.depth - head.crownTop, n);
  const double share = Segment(head.r, y) / (M_PI * head.r * head.r);
  *out.At(0) = share * (M_PI * head.r * head.r * length + heads * (crown + knuckle));
  *status = 0;
}
