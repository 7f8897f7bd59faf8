#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/SharedTypes.h"
#include "engine/TComponent.h"

class TOmegaImageList;

// The keyboard's cursor: a glowing frame over the widget or board tile the arrow keys have
// reached. It knows only rectangles; the shell tells it what the scene offers and turns the
// choice into the clicks a mouse would make, so keys never take a path of their own.
class TKeyCursor : public TComponent {
 public:
  enum TDirection : std::uint8_t { kdLeft, kdRight, kdUp, kdDown };
  struct TTarget {
    std::string Name;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int CentreX() const { return Left + Width / 2; }
    int CentreY() const { return Top + Height / 2; }
  };
  // The picture: a 3 x 3 grid of corners, edges and the middle, stretched to the target.
  static constexpr const char* ImageName = "KeyCursor";
  static constexpr int Piece = 20;  // the side of one pattern
  static constexpr int Margin = 8;  // how far the frame stands out around its target

  explicit TKeyCursor(TOmegaImageList& images) : OmgImgList(images) {}

  // What the scene offers now. The focus stays on the same widget (by name and place among
  // those of its name) when it is still there, else it goes to the first.
  void SetTargets(const std::vector<TTarget>& targets);
  const std::vector<TTarget>& Targets() const { return List; }
  // Null when the scene offers nothing.
  const TTarget* Focused() const;
  void FocusName(const std::string& name);
  // To the nearest target that way; false when there is none.
  bool Move(TDirection d);

  // The board: the tile under the cursor, kept inside columns x rows.
  void SetBoardSize(int columns, int rows);
  TPoint Cell() const { return CellPos; }
  void SetCell(TPoint cell);
  // One tile that way; false at the edge.
  bool MoveCell(TDirection d);
  static TPoint Step(TPoint p, TDirection d);

  // Shown from the first key on, hidden again when the mouse moves.
  bool Visible = false;
  void Draw(int left, int top, int width, int height);

 private:
  TOmegaImageList& OmgImgList;
  std::vector<TTarget> List;
  int FocusIndex = 0;
  int Columns = 16, Rows = 12;
  TPoint CellPos{8, 6};
  int Pulse = 0;
};
