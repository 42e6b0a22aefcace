// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/user_guide.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/translation.h"

namespace linkstow {
// Tries two places in turn for the guide and hands the first hit to the shell; when both miss, a
// message names the program's folder instead.
std::optional<std::string> FindUserGuide(const std::string& programFolder) {
  const std::string installed = JoinPath(JoinPath(JoinPath(programFolder, ".."), "share"), "linkstow");
  for (const std::string& folder : {programFolder, installed}) {
    const std::string guide = JoinPath(folder, kUserGuideFileName);
    // A folder that bears the guide's name does not count as a hit, so the search moves on to the
    // installed place.
    if (files::PathExists(guide, "") && !files::IsFolder(guide)) return guide;
  }
  return std::nullopt;
}

void OpenUserGuide(const std::string& programFolder, Seams& seams) {
  if (const auto guide = FindUserGuide(programFolder)) {
    seams.shell.Open(*guide, ShowCommand::Normal);
    return;
  }
  seams.messages.Show(i18n::Arg(i18n::Tr("Help", kUserGuideMissing), {programFolder}), MessageButtons::Ok,
                      MessageIcon::Exclamation);
}

}  // namespace linkstow
