#pragma once
#include <string>
#include <string_view>

#include "platform/Vec.h"

namespace qm {

class DrawContext;

// One line of plain text drawn into a context at a size in local units, centred on a point
// (for placeholder art and debug overlays). Returns false, drawing nothing, when it is wider
// than maxWidth.
bool DrawTextLine(DrawContext& ctx, std::string_view utf8, Vec2 center, float size, Color color, float maxWidth);
// Width of such a line in local units.
float MeasureTextLine(std::string_view utf8, float size);

}  // namespace qm
