/*
 * Runs two squared-distance transforms, one to the nearest ink and one to the nearest paper, and
 * subtracts their roots. Each transform handles the columns first and then the rows, which build
 * on the column results.
 */
#include "runtime/canvas/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Runtime {
namespace {

// Finite on purpose: the difference of two such heights is 0, where two infinities would give NaN.
constexpr float Far = 1e9f;

/// Felzenszwalb and Huttenlocher's transform of one line of squared distances: the lower envelope
/// of the parabolas that stand on its samples.
void TransformLine(float* line, int count, int stride) {
  std::vector<float> heights(count), starts(count);
  std::vector<int> apexes(count);
  // Copied because the results overwrite the line while its samples are still needed.
  for (int i = 0; i < count; ++i) heights[i] = line[i * stride];

  int last = 0;
  starts[0] = -Far;
  for (int i = 1; i < count; ++i) {
    const auto crossing = [&](int apex) {
      // Where parabola `i` becomes the lower one: equal heights at 0 and 4 cross at 16 / 8 = 2.
      return (heights[i] - heights[apex] + float(i * i - apex * apex)) / float(2 * (i - apex));
    };
    while (last > 0 && crossing(apexes[last]) <= starts[last]) --last;
    starts[last + 1] = crossing(apexes[last]);
    apexes[++last] = i;
  }
  for (int i = 0, k = 0; i < count; ++i) {
    while (k < last && starts[k + 1] < float(i)) ++k;
    line[i * stride] = heights[apexes[k]] + float((i - apexes[k]) * (i - apexes[k]));
  }
}

void TransformPicture(std::vector<float>& squares, int width) {
  const int height = int(squares.size()) / width;
  for (int x = 0; x < width; ++x) TransformLine(&squares[x], height, width);
  for (int y = 0; y < height; ++y) TransformLine(&squares[y * width], width, 1);
}

/// A partly covered pixel tells where inside it the outline runs.
float SeedSquare(float coverage) {
  const float gap = std::max(0.5f - coverage, 0.f);
  return coverage > 0 ? gap * gap : Far;
}

}  // namespace

std::vector<float> MeasureSignedDistances(std::span<const float> coverage, int width) {
  std::vector<float> toInk, toPaper;
  for (const float covered : coverage) {
    toInk.push_back(SeedSquare(covered));
    toPaper.push_back(SeedSquare(1 - covered));
  }
  TransformPicture(toInk, width);
  TransformPicture(toPaper, width);

  std::vector<float> distances(coverage.size());
  std::ranges::transform(toPaper, toInk, distances.begin(), [](float inside, float outside) {
    // At least one of the two is 0, since a pixel half covered or more seeds 0 for ink, and one
    // half covered or less seeds 0 for paper.
    return std::sqrt(inside) - std::sqrt(outside);
  });
  return distances;
}

}  // namespace Runtime
