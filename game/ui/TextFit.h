#pragma once
// Keeps a short text on one line of its box: the rasteriser wraps a text wider than its box,
// which breaks a caption or a name over the widgets below it. The font shrinks a point at a
// time, down to a floor, until the text takes one line.
#include <string>

namespace Zem {

class UIButton;
class UILabel;

// Sets the label's text at the font size `size` (as a style is built with), then shrinks it
// as far as `minSize`.
void setTextOnOneLine(UILabel* label, std::string const& text, float size, float minSize = 10.0f);
void setTextOnOneLine(UIButton* button, std::string const& text, float size, float minSize = 10.0f);
// The same for a text that may take up to `lines` lines.
void setTextInLines(UILabel* label, std::string const& text, int lines, float size, float minSize = 10.0f);

}  // namespace Zem
