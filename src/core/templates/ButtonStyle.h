#pragma once

// One button's look given to another: how a menu gets a uniform style while
// each of its buttons keeps what makes it that button.

#include "LayerTypes.h"

#include <memory>

namespace orvel {

// A copy of `style` that keeps `element`'s link, target and both captions and,
// unless `includeIcon`, both of its symbol pictures with their settings and
// animations. Everything else (materials, size, colours, fonts, text styles,
// alignment, transparency) comes from `style`.
std::unique_ptr<TEasyButon> ApplyButtonStyle(TEasyButon& style, const TEasyButon& element, bool includeIcon);

} // namespace orvel
