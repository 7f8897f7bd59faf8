#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/TContentFolder.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
// A content folder as the generators leave it.
void MakeContent(const fs::path& root) {
  for (const char* d : {"Images/Logo", "Images/Board", "Levels", "Texts", "Sounds", "Music",
                        "Voices/Story"})
    fs::create_directories(root / d);
  for (const char* f : {"Images/Logo/CompanyLogo1.jpg", "Images/Logo/WhiteRect.jpg",
                        "Images/GlobalFontWhite.png", "Texts/GameTexts.txt", "Texts/_settings.txt",
                        "SlotPrices.dat", "HiddenIngrds.dat"})
    std::ofstream(root / f) << "x";
}
}  // namespace

TEST(ContentFolder, FoundBesideTheExecutableOrInTheInstalledDataFolder) {
  TempDir dir;
  // The build tree: everything beside the executable, which wins over an installed copy.
  MakeContent(dir.Path / "build");
  MakeContent(dir.Path / "share/wendmoor");
  std::string folder, error;
  ASSERT_TRUE(TContentFolder::Locate(dir.Str() + "build/", folder, error)) << error;
  EXPECT_EQ(folder, dir.Str() + "build/");
  // <prefix>/bin/wendmoor reads <prefix>/share/wendmoor/, named without "..".
  fs::create_directories(dir.Path / "bin");
  ASSERT_TRUE(TContentFolder::Locate(dir.Str() + "bin/", folder, error)) << error;
  EXPECT_EQ(folder, dir.Str() + "share/wendmoor/");
  EXPECT_TRUE(error.empty());
}

TEST(ContentFolder, AMissingFolderNamesEveryPlaceLookedIn) {
  TempDir dir;
  fs::create_directories(dir.Path / "bin");
  std::string folder = "unchanged", error;
  EXPECT_FALSE(TContentFolder::Locate(dir.Str() + "bin/", folder, error));
  EXPECT_EQ(folder, "unchanged");
  EXPECT_NE(error.find("not found"), std::string::npos) << error;
  EXPECT_NE(error.find(dir.Str() + "bin/"), std::string::npos) << error;
  EXPECT_NE(error.find(dir.Str() + "share/wendmoor/"), std::string::npos) << error;
}

TEST(ContentFolder, AnIncompleteFolderIsNamedWithWhatItLacks) {
  TempDir dir;
  MakeContent(dir.Path / "share/wendmoor");
  fs::create_directories(dir.Path / "bin");
  fs::remove_all(dir.Path / "share/wendmoor/Sounds");
  fs::remove(dir.Path / "share/wendmoor/Images/Logo/CompanyLogo1.jpg");
  // A folder where a file belongs is not the file.
  fs::remove(dir.Path / "share/wendmoor/SlotPrices.dat");
  fs::create_directories(dir.Path / "share/wendmoor/SlotPrices.dat");
  std::string folder, error;
  EXPECT_FALSE(TContentFolder::Locate(dir.Str() + "bin/", folder, error));
  EXPECT_NE(error.find("share/wendmoor/ is incomplete"), std::string::npos) << error;
  EXPECT_NE(error.find("Sounds/"), std::string::npos) << error;
  EXPECT_NE(error.find("Images/Logo/CompanyLogo1.jpg"), std::string::npos) << error;
  EXPECT_NE(error.find("SlotPrices.dat"), std::string::npos) << error;
  EXPECT_EQ(error.find("Music/"), std::string::npos) << error;
}
