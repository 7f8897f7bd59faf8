#pragma once
#include <string>
#include <vector>

// Where the game's generated content lies. The build tree and an unpacked folder keep it
// beside the executable; an installed game keeps it in <prefix>/share/wendmoor/ while the
// executable is <prefix>/bin/wendmoor.
class TContentFolder {
 public:
  // The folders looked in, in order, for an executable in exeFolder (ending with '/').
  static std::vector<std::string> Candidates(const std::string& exeFolder);
  // What a complete content folder has that folder lacks (folders end with '/').
  static std::vector<std::string> MissingEntries(const std::string& folder);
  // The first complete candidate, ending with '/'. Otherwise false, and error tells the
  // player where the game looked and what is missing.
  static bool Locate(const std::string& exeFolder, std::string& folder, std::string& error);
};
