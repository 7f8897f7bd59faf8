// Playing from the keyboard: the arrows move the key cursor over what the scene lets a mouse
// click (or over the board's tiles), Space and Enter click there, the digits pick up the
// tools and Escape closes the window that is open. Every key becomes the mouse's own press
// and release at the cursor, so the game has one path for what a player does.
#include <SDL_keycode.h>

#include <algorithm>
#include <cstdlib>

#include "shell/TFormMain.h"

namespace {
// What Space and Enter press first when a scene opens: its way on, else its closing button.
const char* const kDefaultFocus[] = {"TutorialOKButton", "InGameResumeButton", "PlayButton",
                                     "MapPlayButton",    "BookPlayButton",     "WindowOKButton",
                                     "WindowYesButton",  "WindowDoneButton",   "StorySkipButton"};

// The scenes that take no aim: a key there is a click anywhere, as a mouse click is.
bool ClickAnywhereScene(TGameSceneValues s) {
  return s == gsCompanyLogos || s == gsSplash || s == gsObjectiveInfo;
}
}  // namespace

bool TFormMain::KeyOnBoard() const { return Scene() == gsMainGame; }

bool TFormMain::KeyFree() const {
  // The hidden ingredients are found by looking: the cursor roams the kitchen, it does not
  // jump from one hidden piece to the next.
  return Scene() == gsStickerBook && !ChatRunning() && PracticeGame->IsOpen() &&
         PracticeGame->GetState() == psFindStep;
}

void TFormMain::MoveKeyFreePoint(int dx, int dy) {
  const int left = TPracticeMiniGame::WindowLeft, top = PracticeGame->WindowY();
  KeyFreePoint = {std::clamp(KeyFreePoint.X + dx, left + KeyFreeStep / 2,
                             left + PracticeWindowWidth - KeyFreeStep / 2),
                  std::clamp(KeyFreePoint.Y + dy, top + KeyFreeStep / 2,
                             top + PracticeWindowHeight - KeyFreeStep / 2)};
}

TPoint TFormMain::KeyCellCentre() const {
  const TPoint corner = GameBoard->TileScreenPos(KeyCursor->Cell());
  return {corner.X + 26, corner.Y + 26};
}

std::vector<TKeyCursor::TTarget> TFormMain::KeyTargets() {
  std::vector<TKeyCursor::TTarget> list;
  // The player list's rows are no widgets, but a click chooses one as it does a button.
  if (Scene() == gsPlayerSelect)
    for (int slot = 1; slot <= TNameList::SlotCount; ++slot)
      if (!NameList->Name(slot).empty())
        list.push_back({"NameListRow", NameList->Left, NameList->Top + (slot - 1) * NameList->VertGap,
                        NameList->ListWidth, NameList->VertGap});
  for (const TShownWidget& w : ShownWidgets())
    list.push_back({w.Image, w.Rect.Left, w.Rect.Top, w.Rect.Width, w.Rect.Height});
  // The practice lists the pot the recipe wants first; the cursor must not tell.
  if (Scene() == gsStickerBook && PracticeGame->IsOpen())
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
      return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
    });
  return list;
}

void TFormMain::RefreshKeyTargets() {
  if (KeyOnBoard()) {
    KeySceneNew = false;
    // A level may leave the cursor's tile out of its board: then the tile nearest the
    // middle of the tiles it has.
    if (!GameBoard->IsHoleOrOutside(KeyCursor->Cell())) return;
    int left = BoardColumns, right = 1, top = BoardRows, bottom = 1;
    for (int x = 1; x <= BoardColumns; ++x)
      for (int y = 1; y <= BoardRows; ++y)
        if (!GameBoard->IsHoleOrOutside({x, y}))
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
          bottom = std::max(bottom, y);
    const TPoint middle{(left + right) / 2, (top + bottom) / 2};
    TPoint best = KeyCursor->Cell();
    int bestDistance = 1000;
    for (int x = 1; x <= BoardColumns; ++x)
      for (int y = 1; y <= BoardRows; ++y) {
        const int distance = std::abs(x - middle.X) + std::abs(y - middle.Y);
        if (!GameBoard->IsHoleOrOutside({x, y}) && distance < bestDistance) {
          bestDistance = distance;
          best = {x, y};
        }
      }
    if (bestDistance < 1000) KeyCursor->SetCell(best);
    return;
  }
  KeyCursor->SetTargets(KeyTargets());
  if (!KeySceneNew) return;
  KeySceneNew = false;
  if (Scene() == gsPlayerSelect) {
    // The player who is chosen already.
    KeyCursor->FocusName("NameListRow");
    for (int i = 1; i < NameList->Selected(); ++i) KeyCursor->Move(TKeyCursor::kdDown);
    return;
  }
  for (const char* name : kDefaultFocus) {
    const auto& targets = KeyCursor->Targets();
    if (std::any_of(targets.begin(), targets.end(), [&](const auto& t) { return t.Name == name; })) {
      KeyCursor->FocusName(name);
      break;
    }
  }
}

void TFormMain::ClickAt(int x, int y, bool left) {
  RouteMouse(TMouseKind::Down, x, y, left);
  RouteMouse(TMouseKind::Up, x, y, left);
}

bool TFormMain::ClickButton(TGameButton& b) {
  if (!b.Visible || !b.Enabled) return false;
  ClickAt(b.Left + b.Width() / 2, b.Top + b.Height() / 2);
  return true;
}

bool TFormMain::KeyboardKey(const TPlatformEvent& key) {
  const TGameSceneValues s = Scene();
  // Typing a name: Space, the digits and Enter belong to the name.
  const bool typing = s == gsAddPlayer || s == gsAddInitialPlayer;
  // Alt+F4 and the like are the system's; a held key repeats only the arrows (a held
  // Escape would open the menu and close it again, a held F11 would flicker).
  if (key.Alt || key.Ctrl) return false;
  const bool arrow = key.Key == SDLK_LEFT || key.Key == SDLK_RIGHT || key.Key == SDLK_UP ||
                     key.Key == SDLK_DOWN;
  if (key.Repeat && !arrow) return !typing;  // a name's held Backspace still repeats
  if (key.Key == SDLK_F11) {
    ToggleFullScreenByKey();
    return true;
  }
  if (key.Key == SDLK_ESCAPE) return KeyEscape();
  if (typing) return false;
  // What a mouse could not do during a wipe, the keys do not do either.
  if (SceneTransition && SceneTransition->IsBlocking()) return false;
  switch (key.Key) {
    case SDLK_LEFT: KeyArrow(TKeyCursor::kdLeft); return true;
    case SDLK_RIGHT: KeyArrow(TKeyCursor::kdRight); return true;
    case SDLK_UP: KeyArrow(TKeyCursor::kdUp); return true;
    case SDLK_DOWN: KeyArrow(TKeyCursor::kdDown); return true;
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER: KeyActivate(); return true;
    default: break;
  }
  if (key.Key >= SDLK_1 && key.Key <= SDLK_6) {
    KeyTool(static_cast<int>(key.Key - SDLK_1));
    return true;
  }
  return false;
}

void TFormMain::KeyArrow(TKeyCursor::TDirection d) {
  const bool wasShown = KeyCursor->Visible;
  KeyCursor->Visible = true;
  if (Scene() == gsHelp && d == TKeyCursor::kdRight) {
    HelpPages->NextPage();
    return;
  }
  if (KeyFree()) {
    const TPoint step = TKeyCursor::Step({0, 0}, d);
    MoveKeyFreePoint(step.X * KeyFreeStep, step.Y * KeyFreeStep);
    return;
  }
  if (!KeyOnBoard()) {
    RefreshKeyTargets();
    KeyCursor->Move(d);
    return;
  }
  RefreshKeyTargets();
  TGameBoard& b = *GameBoard;
  // After the mouse, the keys go on from the tile it picked.
  if (!wasShown && b.SelectionActive()) KeyCursor->SetCell(b.SelectedPos());
  const TPoint here = KeyCursor->Cell();
  // A picked tile goes with the arrow: the swap a drag onto the neighbour makes.
  if (!AnyToolHeld() && b.SelectionActive() && b.SelectedPos() == here) {
    const TPoint next = TKeyCursor::Step(here, d);
    if (b.IsHoleOrOutside(next)) return;
    KeyCursor->SetCell(next);
    const TPoint c = KeyCellCentre();
    ClickAt(c.X, c.Y);
    return;
  }
  // Over holes to the next tile there is; at the edge the cursor stays.
  TPoint next = TKeyCursor::Step(here, d);
  while (InBoardGrid(next) && b.IsHoleOrOutside(next)) next = TKeyCursor::Step(next, d);
  if (!InBoardGrid(next)) return;
  KeyCursor->SetCell(next);
  // A tool in hand follows the cursor, as it follows the mouse.
  if (AnyToolHeld()) {
    const TPoint c = KeyCellCentre();
    RouteMouse(TMouseKind::Move, c.X, c.Y, false);
  }
}

void TFormMain::KeyActivate() {
  KeyCursor->Visible = true;
  if (ClickAnywhereScene(Scene())) {
    ClickAt(OmegaScreen1.Width / 2, OmegaScreen1.Height / 2);
    return;
  }
  if (KeyOnBoard()) {
    RefreshKeyTargets();
    const TPoint c = KeyCellCentre();
    const TGameBoard& b = *GameBoard;
    // Space on the picked tile puts it down again, as the right button does.
    const bool unpick = !AnyToolHeld() && b.SelectionActive() && b.SelectedPos() == KeyCursor->Cell();
    ClickAt(c.X, c.Y, !unpick);
    return;
  }
  if (KeyFree()) {
    MoveKeyFreePoint(0, 0);  // inside the window, should the window have moved
    ClickAt(KeyFreePoint.X, KeyFreePoint.Y);
    return;
  }
  // A conversation goes on by a click on it, as with the mouse; Escape skips it.
  if (ChatInHub()) {
    const int x = OmegaScreen1.Width / 2, y = OmegaScreen1.Height / 2;
    if (!StorySkipButton->HitTest(x, y)) ClickAt(x, y);
    return;
  }
  RefreshKeyTargets();
  if (const TKeyCursor::TTarget* t = KeyCursor->Focused()) ClickAt(t->CentreX(), t->CentreY());
}

bool TFormMain::ChatInHub() const { return Scene() == gsStickerBook && ChatRunning(); }

void TFormMain::KeyTool(int index) {
  if (Scene() != gsMainGame || GamePaused || index < 0 || index >= static_cast<int>(Tools.size()))
    return;
  KeyCursor->Visible = true;
  // The digits count the panel from its top, as the player sees it.
  std::vector<TCollectorBombTool*> panel;
  for (auto& t : Tools) panel.push_back(t.get());
  std::stable_sort(panel.begin(), panel.end(), [](const auto* a, const auto* b) {
    return a->HangingPosY < b->HangingPosY;
  });
  TCollectorBombTool& tool = *panel[index];
  const TPoint c = KeyCellCentre();
  const bool same = tool.Held();
  // A tool in hand goes back first; its own digit only puts it back.
  if (AnyToolHeld()) ClickAt(c.X, c.Y, false);
  if (same || !tool.Accessible) return;
  ClickAt(tool.RectLeft + tool.RectWidth / 2, tool.RectTop + tool.RectHeight / 2);
  if (tool.Held()) RouteMouse(TMouseKind::Move, c.X, c.Y, false);
}

bool TFormMain::KeyEscape() {
  switch (Scene()) {
    case gsInGameMenu: return ClickButton(*InGameResumeButton);
    case gsOptions:
    case gsInGameOptions: return ClickButton(*OptionsOKButton);
    case gsHelp: return ClickButton(*HelpDoneButton);
    case gsHighScores: return ClickButton(*HighScoresOKButton);
    case gsCredits: return ClickButton(*CreditsDoneButton);
    case gsStageResult: return ClickButton(*StageResultOKButton);
    case gsOpeningStory:
    case gsEndingStory: return ClickButton(*StorySkipButton);
    case gsAddPlayer:
    case gsAddInitialPlayer:
      if (AddNameWindow->IsHidden()) return false;
      return ClickButton(*AddNameCancelButton);
    case gsConfirmWindow:
      // The question's cancel; a notice that has none is simply acknowledged.
      return ClickButton(ConfirmWindow->NegativeButton()) ||
             ClickButton(ConfirmWindow->PositiveButton());
    default: break;
  }
  FormKeyPress(std::string(1, '\x1b'));
  return true;
}

void TFormMain::ToggleFullScreenByKey() {
  // The options' own choice, kept in the record the same way and written with it at the next
  // save (not now: mid-level the record holds gains a lost level takes back); an open options
  // window shows it.
  SetFullScreen(!OmegaScreen1.FullScreen, dcRemember);
  FullScreenCheck->Checked = CurrentSave.FullScreen;
}

void TFormMain::DrawKeyCursor() {
  if (!KeyCursor->Visible) return;
  if (KeyOnBoard()) {
    RefreshKeyTargets();
    if (!GameBoard->Visible) return;
    const TPoint corner = GameBoard->TileScreenPos(KeyCursor->Cell());
    KeyCursor->Draw(corner.X, corner.Y, 52, 52);
    return;
  }
  if (ClickAnywhereScene(Scene()) || ChatInHub()) return;
  if (KeyFree()) {
    KeyCursor->Draw(KeyFreePoint.X - KeyFreeStep / 2, KeyFreePoint.Y - KeyFreeStep / 2,
                    KeyFreeStep, KeyFreeStep);
    return;
  }
  RefreshKeyTargets();
  if (const TKeyCursor::TTarget* t = KeyCursor->Focused())
    KeyCursor->Draw(t->Left, t->Top, t->Width, t->Height);
}
