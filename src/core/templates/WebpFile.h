#pragma once

// WebP export with real alpha: lossless, or lossy at a quality, and animated
// buttons through the animation encoder.

#include "EdgeAlpha.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace orvel {

struct TWebpSettings {
    bool Lossless = true;
    int Quality = 90; // 1..100, lossy only
};

bool WriteWebp(const TAlphaImage& image, const TWebpSettings& settings, QByteArray& out,
               QString* error = nullptr);

struct TWebpFrame {
    TAlphaImage Picture; // all frames of one size
    int Delay = 10;      // hundredths of a second
};

// LoopCount 0 plays for ever.
bool WriteAnimatedWebp(const std::vector<TWebpFrame>& frames, const TWebpSettings& settings, int LoopCount,
                       QByteArray& out, QString* error = nullptr);

} // namespace orvel
