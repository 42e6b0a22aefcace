// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folders Synchronize fills under Favorites: "Bookmarks" with "Links 01" to "Links 10", one
// for each handheld folder, paired by number. Start-up makes them, Synchronize and the drop onto
// the computer tree find them; this is the one place that spells their names.

#include <string>
#include <string_view>
#include <vector>

namespace linkstow {

inline constexpr const char* kBookmarksFolderName = "Bookmarks";
inline constexpr int kLinksFolderCount = 10;

// "01" … "10": folder numbers as the "Links" folders and the reports spell them.
std::string TwoDigits(int number);

// "Links " and n (1 … 10) in two digits.
std::string LinksFolderName(int n);

// The folders are found without regard to letter case (a Favorites folder copied from Windows
// may hold "bookmarks\LINKS 01"), and the paths below spell each one as the disk does, so they
// are the keys the Favorites loader gives the folders' nodes and the folders new files go into.
// A folder that is not there is spelled as above.

// favoritesPath, "Bookmarks".
std::string BookmarksFolderPath(std::string_view favoritesPath);

// favoritesPath, "Bookmarks", "Links " + two digits: the key, and path, of Links folder n.
std::string LinksFolderPath(std::string_view favoritesPath, int n);

// "Bookmarks" first, then its ten "Links" folders, so each can be made after its parent.
std::vector<std::string> BookmarkFolderPaths(std::string_view favoritesPath);

// Makes whichever of those folders is missing in every letter case, inside the folders as the
// disk spells them. Raises an Error naming the folder that cannot be made.
void CreateMissingBookmarkFolders(std::string_view favoritesPath);

}  // namespace linkstow
