// The whole game from the keyboard: a tour of the menus and a level won with the arrows and
// Space, each key reaching the game through the mouse's own route.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>

#include "ScenarioRun.h"
#include "ScriptRun.h"
#include "shell/TFormMain.h"

namespace {
void PressKey(THarness& h, SDL_Keycode key, int repeats = 0) {
  TPlatformEvent e;
  e.Key = key;
  e.KeyName = SDL_GetKeyName(key);
  e.Kind = TPlatformEventKind::KeyDown;
  h.Send(e);
  e.Repeat = true;
  for (int i = 0; i < repeats; ++i) h.Send(e);
  e.Repeat = false;
  e.Kind = TPlatformEventKind::KeyUp;
  h.Send(e);
}

bool Settled(TFormMain& f) {
  const TGameBoard& b = *f.GameBoard;
  for (const auto& column : b.TileStateGrid())
    for (TTileState s : column)
      if (s != tsIdle && s != tsAnchored && s != tsNoTile) return false;
  return !b.Settling() && !f.SwapEffect->Running();
}

SDL_Keycode Toward(TPoint from, TPoint to) {
  if (to.X < from.X) return SDLK_LEFT;
  if (to.X > from.X) return SDLK_RIGHT;
  return to.Y < from.Y ? SDLK_UP : SDLK_DOWN;
}

// A player with only a keyboard: one key every few frames, walking the cursor to the first
// tile of a move the board has, Space, then the arrow toward its neighbour.
class TKeyPlayer {
 public:
  int Moves = 0;
  void AfterFrame(THarness& h) {
    TFormMain& f = h.Form();
    if (h.Frame() < Next) return;
    Next = h.Frame() + 4;
    if (f.Scene() == gsObjectiveInfo) return PressKey(h, SDLK_SPACE);
    if (f.Scene() != gsMainGame || !Settled(f)) return;
    const TPoint at = f.KeyCursor->Cell();
    if (Picked) {
      PressKey(h, Toward(Move.first, Move.second));
      Picked = false;
      ++Moves;
      Next = h.Frame() + 15;
      return;
    }
    auto moves = f.GameBoard->ListMoves();
    if (moves.empty()) return;
    Move = moves[0];
    if (!(at == Move.first)) return PressKey(h, Toward(at, Move.first));
    PressKey(h, SDLK_SPACE);
    Picked = f.GameBoard->SelectionActive() && f.GameBoard->SelectedPos() == at;
  }

 private:
  long Next = 0;
  bool Picked = false;
  std::pair<TPoint, TPoint> Move;
};
}  // namespace

// The options, F11 there and back by Escape, the map, the level, the in-game menu by Escape and
// resumed by Escape: every step is taken and the clock runs again. Then "Main menu", whose
// question Escape cancels: the level goes on.
TEST(KeysScenario, TheMenusByKeysAlone) {
  SaveFolder folder;
  const TRun run = Play(ScriptFile("keys-tour.txt"), 1200);
  EXPECT_EQ(run.FrameOf("scene", "gsMenu gsOptions"), 425);
  EXPECT_EQ(run.FrameOf("display", "windowed"), 440);
  // The options show the switch F11 made: closing them asks nothing and switches nothing.
  EXPECT_EQ(run.Count("display", ""), 2);
  EXPECT_EQ(run.Count("confirm", ""), 2) << "the relaxed question and Main menu's only";
  EXPECT_GT(run.FrameOf("scene", "gsOptions gsMenu"), 425);
  EXPECT_EQ(run.FrameOf("scene", "gsMenu gsConfirmWindow"), 525);
  EXPECT_GT(run.FrameOf("scene", "gsMenu gsMap"), 580);
  EXPECT_EQ(run.FrameOf("level", "1 1"), 680);
  EXPECT_EQ(run.FrameOf("scene", "gsTutorial gsMainGame"), 830);
  EXPECT_EQ(run.FrameOf("scene", "gsMainGame gsInGameMenu"), 905);
  EXPECT_EQ(run.FrameOf("pause", "off"), 960);
  EXPECT_GT(run.FrameOf("scene", "gsInGameMenu gsMainGame"), 960);
  // The clock stopped for the menu and runs again after it.
  long stopped = -1, again = -1;
  for (const TLine& l : run.Of("tube")) {
    if (l.Details.rfind("stop", 0) == 0 && l.Frame >= 905 && stopped < 0) stopped = l.Frame;
    if (l.Details.rfind("run", 0) == 0 && stopped >= 0 && again < 0) again = l.Frame;
  }
  EXPECT_EQ(stopped, 905);
  EXPECT_EQ(again, 960);
  EXPECT_EQ(run.FrameOf("scene", "gsInGameMenu gsConfirmWindow"), 1050);
  EXPECT_GT(run.FrameOf("scene", "gsConfirmWindow gsMainGame"), 1100);
  EXPECT_EQ(run.Count("charge", ""), 0);
  EXPECT_EQ(run.Count("scene", "gsMainGame gsMenu"), 0);
  // F11's choice is kept in the record as the options keep it, and written with it at the next
  // save; mid-level nothing is written.
  for (const TLine& l : run.Of("save"))
    EXPECT_LT(l.Frame, 440) << "a save at " << l.Frame << ": " << l.Details;
}

// The first level, relaxed, played to its win with the arrows and Space only.
TEST(KeysScenario, ALevelWonWithArrowsAndSpace) {
  SaveFolder folder;
  THarness::TOptions o = QuickRun(1, 1);
  o.Relaxed = true;
  TKeyPlayer player;
  bool won = false;
  const TRun run = PlayWith(o, "", 20000, [&](THarness& h) {
    player.AfterFrame(h);
    won = h.Form().Scene() == gsRoundClear || h.Form().Scene() == gsStageResult;
    return !won;
  });
  EXPECT_TRUE(won) << "not won after " << player.Moves << " moves";
  EXPECT_EQ(run.Count("won", ""), 1);
  EXPECT_GT(player.Moves, 5);
  std::printf("won with %d moves by keys\n", player.Moves);
}

// The digits count the tool panel from its top: 6 is the hammer at its foot. It follows the
// cursor over the board and Space brings it down there; its own digit again puts it back.
TEST(KeysScenario, ADigitPicksAToolThatSpaceBringsDown) {
  SaveFolder folder;
  THarness::TOptions o = QuickRun(1, 5);
  o.Cheat = true;
  bool heldAfterPick = false, backAfterSameDigit = false, heldAgain = false, usedOnSpace = false;
  PlayWith(o, "150 key Space\n200 key F3\n250 key 6\n260 key 6\n270 key 6\n280 key Left\n290 key Space\n",
           320, [&](THarness& h) {
             TFormMain& f = h.Form();
             TCollectorBombTool* hammer = f.Tool(tlHammer);
             if (h.Frame() == 251) heldAfterPick = hammer->Held();
             if (h.Frame() == 261) backAfterSameDigit = !hammer->Held();
             if (h.Frame() == 281) heldAgain = hammer->Held();
             if (h.Frame() == 291) usedOnSpace = !hammer->Held() && f.HammerToolEffect->Active();
             return true;
           });
  EXPECT_TRUE(heldAfterPick);
  EXPECT_TRUE(backAfterSameDigit);
  EXPECT_TRUE(heldAgain);
  EXPECT_TRUE(usedOnSpace);
}

// A dish bought and its practice cooked by keys: the cursor roams the kitchen to find the
// hidden ingredients (it does not jump to them), and goes over the pots in their places to
// fill them in the recipe's order.
TEST(KeysScenario, APracticeCookedByKeys) {
  SaveFolder folder;
  long next = 0;
  bool sawRoam = false;
  const TRun run = Play(ScriptFile("keys-hub.txt"), 3000, 0, 0, [&](THarness& h) {
    TFormMain& f = h.Form();
    const TPracticeMiniGame& p = *f.PracticeGame;
    if (h.Frame() < 1470 || h.Frame() < next || !p.IsOpen() || !p.TakesInput()) return true;
    next = h.Frame() + 3;
    if (p.GetState() == psFindStep) {
      const TKeyCursor::TTarget* focus = f.KeyCursor->Focused();
      sawRoam = sawRoam || focus == nullptr || focus->Name != "HiddenElements";
      // Toward the first piece not found yet, 26 pixels inside its square.
      for (int k = 1; k <= 4; ++k) {
        const THiddenIngredient& hidden = p.Hidden(k);
        if (hidden.Found) continue;
        const TPoint aim{TPracticeMiniGame::WindowLeft + hidden.X + 26, p.WindowY() + hidden.Y + 16 + 26};
        const TPoint at = f.KeyFreePointNow();
        if (std::abs(aim.X - at.X) <= 24 && std::abs(aim.Y - at.Y) <= 24) PressKey(h, SDLK_SPACE);
        else if (std::abs(aim.X - at.X) > 24) PressKey(h, aim.X < at.X ? SDLK_LEFT : SDLK_RIGHT);
        else PressKey(h, aim.Y < at.Y ? SDLK_UP : SDLK_DOWN);
        return true;
      }
    } else if (p.GetState() == psPlaceStep && p.NextIngredient() <= 4) {
      // The pot of the wanted kind, walked to over the pots as they stand.
      const int wanted = p.Hidden(p.NextIngredient()).Kind;
      for (int s = 1; s <= 4; ++s) {
        if (p.Pot(s).Done || p.Pot(s).Kind != wanted) continue;
        const TPoint aim{TPracticeMiniGame::WindowLeft + TPracticeMiniGame::PotLeft(s),
                         p.WindowY() + TPracticeMiniGame::PotTop(s)};
        const TKeyCursor::TTarget* focus = f.KeyCursor->Focused();
        if (!focus) return PressKey(h, SDLK_LEFT), true;
        if (focus->Left == aim.X && focus->Top == aim.Y) PressKey(h, SDLK_SPACE);
        else if (focus->Top != aim.Y) PressKey(h, aim.Y < focus->Top ? SDLK_UP : SDLK_DOWN);
        else PressKey(h, aim.X < focus->Left ? SDLK_LEFT : SDLK_RIGHT);
        return true;
      }
    } else if (p.GetState() == psDone) {
      const TKeyCursor::TTarget* focus = f.KeyCursor->Focused();
      PressKey(h, focus && focus->Name == f.PracticeGame->DoneButton().ImageName ? SDLK_SPACE : SDLK_DOWN);
    }
    return true;
  });
  EXPECT_EQ(run.Count("buy", "1 4"), 1);
  EXPECT_EQ(run.Count("practice", "done 1 4"), 1);
  EXPECT_TRUE(sawRoam);
}

// Keys held down: Escape opens the in-game menu once and does not close it again with its
// repeats, F11 switches once; the arrows repeat.
TEST(KeysScenario, AHeldKeyActsOnceButAHeldArrowRepeats) {
  SaveFolder folder;
  TPoint before, after;
  const TRun run = Play("150 key Space\n", 400, 1, 5, [&](THarness& h) {
    TFormMain& f = h.Form();
    if (h.Frame() == 200) PressKey(h, SDLK_ESCAPE, 5);
    if (h.Frame() == 300) PressKey(h, SDLK_F11, 5);
    if (h.Frame() == 340) PressKey(h, SDLK_ESCAPE);
    if (h.Frame() == 380) {
      before = f.KeyCursor->Cell();
      PressKey(h, SDLK_LEFT, 2);
      after = f.KeyCursor->Cell();
    }
    return true;
  });
  EXPECT_EQ(run.Count("pause", "on"), 1);
  EXPECT_EQ(run.FrameOf("pause", "off"), 340) << "a repeat of Escape resumed the level";
  EXPECT_EQ(run.Count("display", ""), 2) << "the start's and one switch";
  EXPECT_EQ(after.X, before.X - 3);
}

// A tile picked with the mouse and an arrow after it: the keys go on from that tile, and the
// arrow swaps it with its neighbour as a drag would.
TEST(KeysScenario, AnArrowSwapsTheTileTheMousePicked) {
  SaveFolder folder;
  std::pair<TPoint, TPoint> move;
  bool picked = false, swapped = false;
  Play("150 key Space\n", 320, 1, 5, [&](THarness& h) {
    TFormMain& f = h.Form();
    if (h.Frame() == 300) {
      auto moves = f.GameBoard->ListMoves();
      if (moves.empty()) return false;
      move = moves[0];
      TPlatformEvent e;
      e.X = f.GameBoard->Left + 52 * (move.first.X - 1) + 26;
      e.Y = f.GameBoard->Top + 52 * (move.first.Y - 1) + 26;
      for (auto kind : {TPlatformEventKind::MouseMove, TPlatformEventKind::MouseDown,
                        TPlatformEventKind::MouseUp}) {
        e.Kind = kind;
        h.Send(e);
      }
      picked = f.GameBoard->SelectionActive() && f.GameBoard->SelectedPos() == move.first;
      PressKey(h, Toward(move.first, move.second));
      swapped = f.SwapEffect->Running() && f.KeyCursor->Cell() == move.second;
    }
    return true;
  });
  EXPECT_TRUE(picked);
  EXPECT_TRUE(swapped);
}

// In the player list a chosen row is not loaded until OK: closing there (or any save) writes
// the record to the player it was loaded for, never over the chosen one.
TEST(KeysScenario, ARowChosenInThePlayerListKeepsItsOwnRecord) {
  SaveFolder folder;
  TPlayerSave wynnet;
  wynnet.OpeningStoryTold = true;
  wynnet.Stocks.fill(500);
  folder.Write("WYNNET", wynnet);
  const TRun run = Play(ScriptFile("keys-change-player.txt"), 700);
  ASSERT_GT(run.FrameOf("scene", "gsMenu gsPlayerSelect"), 0);
  EXPECT_EQ(folder.Save("WYNNET").Stocks[0], 500.0f) << "the chosen row's record is kept";
  EXPECT_EQ(folder.Save("BOB").Stocks[0], 0.0f);
}
