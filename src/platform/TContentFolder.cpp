#include "platform/TContentFolder.h"

#include <filesystem>

#include "platform/TFileSystem.h"

// The build sets where the data folder lies seen from the executable's folder.
#ifndef WENDMOOR_DATA_FROM_BIN
#define WENDMOOR_DATA_FROM_BIN "../share/wendmoor"
#endif

namespace {
// Enough to tell a whole folder from a half-copied or half-built one: every generator's
// output, and the files without which the first frame or the first word cannot be shown.
const char* const kEntries[] = {
    "Images/", "Images/Logo/", "Images/Logo/CompanyLogo1.jpg", "Images/Logo/WhiteRect.jpg",
    "Images/GlobalFontWhite.png", "Images/Board/",
    "Levels/",
    "Texts/", "Texts/GameTexts.txt", "Texts/_settings.txt",
    "Sounds/", "Music/", "Voices/",
    "SlotPrices.dat", "HiddenIngrds.dat",
};

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// "a/b/../c" written out, so the messages name the real place.
std::string Join(const std::string& folder, const std::string& relative) {
  return WithSlash((std::filesystem::path(folder) / relative).lexically_normal().string());
}

std::string ListOf(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
  return out;
}
}  // namespace

std::vector<std::string> TContentFolder::Candidates(const std::string& exeFolder) {
  std::vector<std::string> out{WithSlash(exeFolder)};
  const std::string installed = Join(exeFolder, WENDMOOR_DATA_FROM_BIN);
  if (installed != out.front()) out.push_back(installed);
  return out;
}

std::vector<std::string> TContentFolder::MissingEntries(const std::string& folder) {
  std::vector<std::string> missing;
  const std::string base = WithSlash(folder);
  for (const char* e : kEntries) {
    const std::string name = e;
    const bool isFolder = name.back() == '/';
    const std::string path = base + (isFolder ? name.substr(0, name.size() - 1) : name);
    if (isFolder ? !TFileSystem::DirectoryExists(path) : !TFileSystem::FileExists(path))
      missing.push_back(name);
  }
  return missing;
}

bool TContentFolder::Locate(const std::string& exeFolder, std::string& folder,
                            std::string& error) {
  const std::vector<std::string> candidates = Candidates(exeFolder);
  const std::size_t all = std::size(kEntries);
  // A folder with some of the content is the one the player installed, so it is named.
  std::string partial;
  std::vector<std::string> partialMissing;
  for (const std::string& c : candidates) {
    std::vector<std::string> missing = MissingEntries(c);
    if (missing.empty()) {
      folder = c;
      error.clear();
      return true;
    }
    if (partial.empty() && missing.size() < all) {
      partial = c;
      partialMissing = std::move(missing);
    }
  }
  if (!partial.empty())
    error = "The game's content in " + partial + " is incomplete; missing: " +
            ListOf(partialMissing) + ". Please reinstall the game.";
  else
    error = "The game's content was not found. It was looked for in " + ListOf(candidates) +
            ". Please reinstall the game.";
  return false;
}
