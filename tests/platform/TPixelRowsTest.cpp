#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/TPixelRows.h"

TEST(PixelRows, BlendingManyAtOnceGivesWhatOneAtATimeGives) {
  // Rows of every length round the vector widths, with clear, opaque and half-clear runs, so
  // each step's shortcuts and its tail are taken.
  std::mt19937 random(7);
  auto pixel = [&](int kind) -> std::uint32_t {
    if (kind == 0) return 0;
    const std::uint32_t a = kind == 1 ? 255 : random() % 256;
    const std::uint32_t c = random() % (a + 1);
    return (a << 24) | (c << 16) | ((random() % (a + 1)) << 8) | c;
  };
  TPixelRows::TFactors tinted;
  tinted.A = 200, tinted.R = 150, tinted.G = 180, tinted.B = 7;
  for (int n = 0; n < 40; ++n)
    for (const TPixelRows::TFactors& f : {TPixelRows::TFactors{}, tinted}) {
      std::vector<std::uint32_t> src(n), under(n);
      for (int i = 0; i < n; ++i) {
        src[i] = pixel((i / 8 + n) % 3);
        under[i] = 0xFF000000u | (random() & 0xFFFFFF);
      }
      std::vector<std::uint32_t> over = under, added = under;
      TPixelRows::Blend<false>(over.data(), src.data(), n, f);
      TPixelRows::Blend<true>(added.data(), src.data(), n, f);
      for (int i = 0; i < n; ++i) {
        const std::uint32_t s = f.Identity() ? src[i] : TPixelRows::Modulate(src[i], f);
        ASSERT_EQ(over[i], TPixelRows::Over(under[i], s)) << "n " << n << " pixel " << i;
        ASSERT_EQ(added[i], TPixelRows::Add(under[i], s)) << "n " << n << " pixel " << i;
      }
    }
}
