// The desktop icon: Wynnet's potion flask, glowing on a golden badge in the ribbon's green.
#include "AppIcon.h"

#include <cmath>
#include <filesystem>

#include "Painters.h"
#include "engine/TPictureEncoder.h"

namespace assetgen {

namespace {
const double kPi = M_PI;

// The flask: a neck on a round bulb, in a 512-unit square.
const double kBulbX = 256, kBulbY = 318, kBulbR = 130;
const double kNeckHalf = 40, kNeckTop = 128;

void FlaskPath(cairo_t* cr) {
  const double join = std::acos(kNeckHalf / kBulbR);
  cairo_move_to(cr, kBulbX - kNeckHalf, kNeckTop);
  cairo_arc_negative(cr, kBulbX, kBulbY, kBulbR, -kPi + join, -join);
  cairo_line_to(cr, kBulbX + kNeckHalf, kNeckTop);
  cairo_close_path(cr);
}
}  // namespace

const std::vector<int>& AppIconSizes() {
  static const std::vector<int> sizes{16, 32, 48, 64, 128, 256, 512};
  return sizes;
}

void PaintAppIcon(TCanvas& c) {
  const TColor kLiquidSurface = Lighter(kPinkPotion, 0.35);
  cairo_t* cr = c.Cr();
  const double size = c.Width();
  // Small icons are a few pixels a line: fewer shapes, bolder edges, no sparkles.
  const bool small = size <= 32;
  const bool tiny = size <= 16;
  const double edge = small ? 22 : size <= 64 ? 14 : 9;
  cairo_scale(cr, size / 512.0, size / 512.0);

  // The badge: a golden ring round the ribbon's green, lit from behind the flask.
  cairo_arc(cr, 256, 256, 248 - edge / 2, 0, 2 * kPi);
  FillGlossy(cr, 8, 8, 504, 504, kTitleGold, edge);
  cairo_arc(cr, 256, 256, small ? 200 : 214, 0, 2 * kPi);
  FillGlossy(cr, 42, 42, 470, 470, kDress, small ? 0 : 4, true);
  cairo_save(cr);
  cairo_clip(cr);
  RadialGlow(cr, 256, 300, 230, WithAlpha(kGlow, small ? 0.35 : 0.6));
  cairo_restore(cr);

  // At 16 px the flask fills the badge and its neck goes without a lip, or it blurs.
  if (tiny) {
    cairo_translate(cr, 256, 300);
    cairo_scale(cr, 1.15, 1.15);
    cairo_translate(cr, -256, -300);
  }
  // The glass, then the potion inside it.
  FlaskPath(cr);
  FillWith(cr, kGlass);
  cairo_save(cr);
  FlaskPath(cr);
  cairo_clip(cr);
  const double surface = small ? 250 : 290;
  cairo_rectangle(cr, 100, surface, 312, 200);
  FillGlossy(cr, 100, surface, 412, 460, kPinkPotion, 0);
  if (!small) {
    Ellipse(cr, kBulbX, surface, 128, 16);
    FillWith(cr, kLiquidSurface);
    const double bubbles[][3] = {{214, 360, 14}, {286, 392, 10}, {246, 410, 7}, {300, 340, 8}};
    for (const auto& b : bubbles) FillDot(cr, b[0], b[1], b[2], WithAlpha(kWhite, 0.7));
  }
  cairo_restore(cr);
  // Light on the glass.
  if (!small) {
    cairo_arc(cr, kBulbX, kBulbY, kBulbR - 30, kPi * 1.05, kPi * 1.4);
    StrokeRound(cr, WithAlpha(kWhite, 0.85), 16);
  }
  FlaskPath(cr);
  StrokeRound(cr, kInk, edge);
  // The lip and the cork.
  if (!tiny) {
    RoundedRect(cr, kBulbX - 62, kNeckTop - 30, 124, 34, 14);
    FillGlossy(cr, kBulbX - 62, kNeckTop - 30, kBulbX + 62, kNeckTop + 4, kAirBlue, edge * 0.8);
  }
  RoundedRect(cr, kBulbX - 34, tiny ? 66 : 50, 68, tiny ? 62 : 52, 12);
  FillGlossy(cr, kBulbX - 34, 50, kBulbX + 34, tiny ? 128 : 102, kCork, tiny ? 0 : edge * 0.8);

  if (!small) {
    Sparkle(cr, 122, 150, 34, kGlow);
    Sparkle(cr, 396, 128, 24, kGlow);
    Sparkle(cr, 404, 330, 18, kTwinkle);
  }
}

bool WriteAppIcons(const std::string& dir, const std::string& name, std::string& error) {
  for (int size : AppIconSizes()) {
    const std::string folder =
        dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      error = "cannot create " + folder + ": " + ec.message();
      return false;
    }
    TCanvas canvas(size, size);
    PaintAppIcon(canvas);
    if (!TPictureEncoder::WritePngFile(folder + "/" + name + ".png", canvas.ToPicture(), error))
      return false;
  }
  return true;
}

}  // namespace assetgen
