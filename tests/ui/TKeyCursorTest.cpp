#include <gtest/gtest.h>

#include "engine/TOmegaImageList.h"
#include "engine/TOmegaScreen.h"
#include "engine/TRecordingBackend.h"
#include "ui/TKeyCursor.h"

namespace {
struct CursorRig {
  TRecordingBackend backend;
  TOmegaScreen screen{&backend};
  TOmegaImageList images{&screen};
  TKeyCursor cursor{images};
  CursorRig() { screen.Initialize(); }
};
using T = TKeyCursor::TTarget;
}  // namespace

// The menu's column with a link far up on the left: the arrows go only where a widget lies
// that way, a button a pixel aside is not "left", and an edge keeps the focus.
TEST(KeyCursor, ArrowsGoOnlyWhereAWidgetLiesThatWay) {
  CursorRig r;
  r.cursor.SetTargets({{"Link", 0, 40, 380, 30},
                       {"Play", 1083, 320, 216, 140},
                       {"Options", 1101, 505, 177, 44},
                       {"Exit", 1101, 710, 177, 44}});
  r.cursor.FocusName("Play");
  EXPECT_FALSE(r.cursor.Move(TKeyCursor::kdUp)) << "the link is far more aside than up";
  EXPECT_FALSE(r.cursor.Move(TKeyCursor::kdRight));
  ASSERT_TRUE(r.cursor.Move(TKeyCursor::kdDown));
  EXPECT_EQ(r.cursor.Focused()->Name, "Options");
  ASSERT_TRUE(r.cursor.Move(TKeyCursor::kdLeft));
  EXPECT_EQ(r.cursor.Focused()->Name, "Link") << "Play is above, not to the left";
  r.cursor.FocusName("Options");
  ASSERT_TRUE(r.cursor.Move(TKeyCursor::kdDown));
  EXPECT_EQ(r.cursor.Focused()->Name, "Exit");
  EXPECT_FALSE(r.cursor.Move(TKeyCursor::kdDown));
  r.cursor.FocusName("Play");
  ASSERT_TRUE(r.cursor.Move(TKeyCursor::kdLeft));
  EXPECT_EQ(r.cursor.Focused()->Name, "Link");
}

// Targets given again (every frame, as widgets slide and appear): the focus stays on the same
// widget, the second of two of a picture included; when its widget is gone it goes to the
// first; with nothing offered there is no focus.
TEST(KeyCursor, FocusFollowsItsWidgetAcrossNewTargets) {
  CursorRig r;
  r.cursor.SetTargets({{"Slot", 0, 0, 10, 10}, {"Slot", 100, 0, 10, 10}, {"OK", 200, 0, 10, 10}});
  ASSERT_TRUE(r.cursor.Move(TKeyCursor::kdRight));
  r.cursor.SetTargets({{"Play", 0, 50, 10, 10}, {"Slot", 0, 0, 10, 10}, {"Slot", 120, 0, 10, 10}});
  ASSERT_NE(r.cursor.Focused(), nullptr);
  EXPECT_EQ(r.cursor.Focused()->Left, 120);
  r.cursor.SetTargets({{"Yes", 0, 0, 10, 10}, {"No", 50, 0, 10, 10}});
  EXPECT_EQ(r.cursor.Focused()->Name, "Yes");
  r.cursor.SetTargets({});
  EXPECT_EQ(r.cursor.Focused(), nullptr);
  EXPECT_FALSE(r.cursor.Move(TKeyCursor::kdLeft));
  r.cursor.Visible = true;
  r.cursor.Draw(0, 0, 10, 10);  // no picture loaded: nothing drawn, nothing thrown
}

// The board's cursor stays on the board: at an edge an arrow does nothing, and a tile given
// outside is brought in.
TEST(KeyCursor, BoardCellStaysInsideTheBoard) {
  CursorRig r;
  r.cursor.SetBoardSize(16, 12);
  r.cursor.SetCell({1, 12});
  EXPECT_FALSE(r.cursor.MoveCell(TKeyCursor::kdLeft));
  EXPECT_FALSE(r.cursor.MoveCell(TKeyCursor::kdDown));
  EXPECT_TRUE(r.cursor.MoveCell(TKeyCursor::kdUp));
  EXPECT_EQ(r.cursor.Cell(), (TPoint{1, 11}));
  r.cursor.SetCell({40, -3});
  EXPECT_EQ(r.cursor.Cell(), (TPoint{16, 1}));
}
