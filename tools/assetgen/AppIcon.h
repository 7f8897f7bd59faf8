#pragma once
// The game's icon for the desktop: Wynnet's potion flask on a golden badge, drawn at every
// size the icon theme asks for (the small ones with fewer, bolder lines).
#include <string>
#include <vector>

namespace assetgen {

class TCanvas;

// The sizes of the hicolor theme the game installs.
const std::vector<int>& AppIconSizes();
// Draws the icon on a transparent square canvas.
void PaintAppIcon(TCanvas& canvas);
// Writes <dir>/<N>x<N>/apps/<name>.png for every size.
bool WriteAppIcons(const std::string& dir, const std::string& name, std::string& error);

}  // namespace assetgen
