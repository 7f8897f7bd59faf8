// The keyboard's cursor: a glowing rounded frame cut into corners and edges, so the game
// can stretch the edges to any widget and keep the corners round.
#include "Painters.h"

namespace assetgen {

void PaintKeyCursor(TCanvas& c, const TAssetSpec& s) {
  cairo_t* cr = c.Cr();
  const double w = s.Columns * s.TileWidth, h = s.Rows * s.TileHeight;
  // The line runs 8 pixels in from the edge, just outside the widget's own edge.
  const double inset = 8, radius = 12;
  auto frame = [&] { RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius); };
  // A faint warm wash over what it frames, so the middle piece lights the widget too.
  frame();
  SetColor(cr, WithAlpha(kGlow, 0.12));
  cairo_fill(cr);
  // A warm halo, widest and faintest first.
  for (auto [width, alpha] : {std::pair{15.0, 0.15}, {11.0, 0.25}, {8.0, 0.4}}) {
    frame();
    SetColor(cr, WithAlpha(kGlow, alpha));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  frame();
  SetColor(cr, WithAlpha(Hex(0x5a3210), 0.85));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  frame();
  SetColor(cr, kTitleGold);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  frame();
  SetColor(cr, WithAlpha(kWhite, 0.75));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // A glint on each corner.
  for (int i = 0; i < 4; ++i)
    Sparkle(cr, i % 2 ? w - inset - 3 : inset + 3, i / 2 ? h - inset - 3 : inset + 3, 5, kWhite);
}

}  // namespace assetgen
