#include "ui/TKeyCursor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/TOmegaImageList.h"

namespace {
// The n-th of its name among the targets, counted from 0.
int Ordinal(const std::vector<TKeyCursor::TTarget>& list, int index) {
  int n = 0;
  for (int i = 0; i < index; ++i) n += list[i].Name == list[index].Name;
  return n;
}
}  // namespace

void TKeyCursor::SetTargets(const std::vector<TTarget>& targets) {
  int keep = 0;
  if (FocusIndex >= 0 && FocusIndex < static_cast<int>(List.size())) {
    const std::string name = List[FocusIndex].Name;
    int wanted = Ordinal(List, FocusIndex);
    int firstOfName = -1;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
      if (targets[i].Name != name) continue;
      if (firstOfName < 0) firstOfName = i;
      if (wanted-- == 0) {
        firstOfName = i;
        break;
      }
    }
    if (firstOfName >= 0) keep = firstOfName;
  }
  List = targets;
  FocusIndex = List.empty() ? 0 : keep;
}

const TKeyCursor::TTarget* TKeyCursor::Focused() const {
  if (FocusIndex < 0 || FocusIndex >= static_cast<int>(List.size())) return nullptr;
  return &List[FocusIndex];
}

void TKeyCursor::FocusName(const std::string& name) {
  for (int i = 0; i < static_cast<int>(List.size()); ++i)
    if (List[i].Name == name) {
      FocusIndex = i;
      return;
    }
}

bool TKeyCursor::Move(TDirection d) {
  const TTarget* from = Focused();
  if (!from) return false;
  const int fx = from->CentreX(), fy = from->CentreY();
  int best = -1;
  long bestScore = std::numeric_limits<long>::max();
  for (int i = 0; i < static_cast<int>(List.size()); ++i) {
    if (i == FocusIndex) continue;
    const int dx = List[i].CentreX() - fx, dy = List[i].CentreY() - fy;
    int along = 0, across = 0;
    switch (d) {
      case kdLeft: along = -dx, across = dy; break;
      case kdRight: along = dx, across = dy; break;
      case kdUp: along = -dy, across = dx; break;
      case kdDown: along = dy, across = dx; break;
    }
    // Only what lies that way, within a cone about it: a button below but a pixel to the
    // left is not to the left.
    if (along <= 0 || 2L * along < std::abs(across)) continue;
    // Straight ahead wins over nearer but far to the side.
    const long score = along + 3L * std::abs(across);
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  if (best < 0) return false;
  FocusIndex = best;
  return true;
}

void TKeyCursor::SetBoardSize(int columns, int rows) {
  Columns = std::max(1, columns);
  Rows = std::max(1, rows);
  SetCell(CellPos);
}

void TKeyCursor::SetCell(TPoint cell) {
  CellPos = {std::clamp(cell.X, 1, Columns), std::clamp(cell.Y, 1, Rows)};
}

TPoint TKeyCursor::Step(TPoint p, TDirection d) {
  switch (d) {
    case kdLeft: return {p.X - 1, p.Y};
    case kdRight: return {p.X + 1, p.Y};
    case kdUp: return {p.X, p.Y - 1};
    case kdDown: return {p.X, p.Y + 1};
  }
  return p;
}

bool TKeyCursor::MoveCell(TDirection d) {
  const TPoint next = Step(CellPos, d);
  if (next.X < 1 || next.X > Columns || next.Y < 1 || next.Y > Rows) return false;
  CellPos = next;
  return true;
}

void TKeyCursor::Draw(int left, int top, int width, int height) {
  Pulse = (Pulse + 1) % 40;
  if (!Visible || !OmgImgList.Find(ImageName)) return;
  // A slow breath of the glow, so the eye finds it without its flickering.
  const double wave = 0.5 + 0.5 * std::sin(Pulse * 2 * 3.14159265358979 / 40);
  const TDrawStyle style{.A = static_cast<std::uint8_t>(170 + 85 * wave)};
  const float x0 = static_cast<float>(left - Margin), y0 = static_cast<float>(top - Margin);
  const float w = static_cast<float>(width + 2 * Margin), h = static_cast<float>(height + 2 * Margin);
  const float p = Piece, inW = std::max(0.0f, w - 2 * p), inH = std::max(0.0f, h - 2 * p);
  const float xs[3] = {x0, x0 + p, x0 + p + inW}, ys[3] = {y0, y0 + p, y0 + p + inH};
  const float sx[3] = {1, inW / p, 1}, sy[3] = {1, inH / p, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (sx[col] <= 0 || sy[row] <= 0) continue;
      TDrawStyle piece = style;
      piece.ScaleX = sx[col];
      piece.ScaleY = sy[row];
      OmgImgList.DrawImage(ImageName, xs[col], ys[row], row * 3 + col, piece);
    }
}
