// The outside of a model's body, sampled on a grid, for the checks that it has no holes.
#include <cmath>

#include "carmodels/Builder.h"

namespace {

// Samples from a to b (inclusive) about `step` apart.
std::vector<float> Steps(float a, float b, float step) {
  std::vector<float> out;
  if (b < a) return out;
  const int n = std::max(1, static_cast<int>(std::lround((b - a) / step)));
  for (int i = 0; i <= n; ++i)
    out.push_back(a + (b - a) * static_cast<float>(i) / static_cast<float>(n));
  return out;
}

}  // namespace

std::vector<EnvelopePoint> BodyEnvelope(const ModelPlan& s) {
  std::vector<EnvelopePoint> out;
  const float hw = s.HalfW();
  const float zF = s.FrontZ();
  const float zR = s.RearZ();
  const float yB = s.rideHeight;
  const float arch = s.wheelRadius + 0.06f;
  const float archTop = 2 * s.wheelRadius + 0.07f;
  const bool pickup = s.style == BodyStyle::Pickup;
  const bool sedan = s.style == BodyStyle::Sedan;
  const float step = 0.08f;

  // The sides, from sill to belt (to the hood ahead of the windscreen, to the bed's rail on a
  // pickup's bed), leaving out the wheel openings and the ends, where the bumpers and lamps
  // round the corners.
  for (int side : {1, -1}) {
    for (float z : Steps(zR + 0.2f, zF - 0.2f, step)) {
      float top = s.beltY;
      if (z > s.cowlZ - 0.05f) top = s.hoodY;
      if (pickup && z < s.rearGlassZ) top = s.deckY;
      for (float y : Steps(yB + 0.06f, top - 0.05f, step)) {
        bool opening = false;
        for (float axle : {s.FrontAxleZ(), s.RearAxleZ()})
          opening = opening || (std::fabs(z - axle) < arch + 0.04f && y < archTop + 0.04f);
        if (opening) continue;
        out.push_back({{side * hw, y, z}, {static_cast<float>(side), 0, 0}, 0.12f, "side"});
      }
    }
  }
  // Front and rear faces, from the bumpers' foot up. The grille sits back a little.
  for (float x : Steps(-hw + 0.12f, hw - 0.12f, step)) {
    for (float y : Steps(yB + 0.1f, s.hoodY - 0.06f, step))
      out.push_back({{x, y, zF}, {0, 0, 1}, 0.3f, "front"});
    const float rearTop = pickup || sedan ? s.deckY : s.beltY;
    for (float y : Steps(yB + 0.1f, rearTop - 0.06f, step))
      out.push_back({{x, y, zR}, {0, 0, -1}, 0.3f, "rear"});
  }
  // From above: the hood, the roof and a saloon's boot lid.
  for (float x : Steps(-hw + 0.2f, hw - 0.2f, step)) {
    for (float z : Steps(s.cowlZ + 0.06f, zF - 0.2f, step))
      out.push_back({{x, s.hoodY, z}, {0, 1, 0}, 0.12f, "hood"});
    for (float z : Steps(s.roofRearZ + 0.08f, s.roofFrontZ - 0.08f, step))
      out.push_back({{x, s.roofY, z}, {0, 1, 0}, 0.12f, "roof"});
    if (sedan)
      for (float z : Steps(zR + 0.2f, s.rearGlassZ - 0.06f, step))
        out.push_back({{x, s.deckY, z}, {0, 1, 0}, 0.12f, "boot"});
  }
  return out;
}
