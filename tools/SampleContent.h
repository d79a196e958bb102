#pragma once

#include "packages/PackageTypes.h"

#include <memory>

namespace orvel::sample {

// A rounded, vertically shaded button material on a white background.
Bitmap ShadedMaterial(int width, int height, TColor top, TColor bottom, TColor border);
// A small two-frame animated GIF (GIF89a, looping), written byte by byte.
QByteArray TinyAnimatedGif();
// The benchmarks' spinner: 20 frames of 32 x 32, an orange dot going round a
// navy ring on a transparent ground, 8 hundredths each, looping.
QByteArray SpinnerGif();

// A template with shaded materials for both stages and the given captions.
std::unique_ptr<TEasyButon> MakeSampleTemplate(const QString& name, const QString& caption, TColor baseTop,
                                               TColor baseBottom, TColor overTop, TColor overBottom);
// A template of the benchmarks' packages: 120 x 40 shaded materials whose
// colours step with `index` (50 steps, then round again).
std::unique_ptr<TEasyButon> MakeBenchTemplate(int index, const QString& name, const QString& caption);
// The benchmarks' package: `count` of those templates, each with a symbol picture.
void FillBenchPackage(TPackage& package, int count);
// A small package of a few varied templates, for demonstrations and tests.
void FillSamplePackage(TPackage& package);
// Twelve templates alike but for their caption effect, in effect order, each
// named and captioned after its effect.
void FillEffectsPackage(TPackage& package);

} // namespace orvel::sample
