// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/qt_command_line.h"

#include <QString>
#include <QStringView>
#include <array>
#include <string_view>

namespace linkstow::gui {
namespace {

// QGuiApplication's, QApplication's and the X11 platform's options, which Qt reads with one dash
// or two. These take the next argument as their value, or "=value".
constexpr std::array<std::u16string_view, 15> kWithValue = {u"platform",        u"platformpluginpath",
                                                            u"platformtheme",   u"plugin",
                                                            u"qwindowgeometry", u"qwindowicon",
                                                            u"qwindowtitle",    u"session",
                                                            u"display",         u"geometry",
                                                            u"title",           u"name",
                                                            u"visual",          u"style",
                                                            u"stylesheet"};
// These take none, or only "=value".
constexpr std::array<std::u16string_view, 7> kFlags = {u"reverse", u"widgetcount", u"nograb",       u"dograb",
                                                       u"sync",    u"testability", u"qmljsdebugger"};

// Matches the whole name with exact case, so "Style" or "styles" is not taken for "style". N is
// deduced, which lets one function search both tables.
template <std::size_t N>
bool Names(const std::array<std::u16string_view, N>& names, const QString& name) {
  for (const std::u16string_view known : names) {
    if (name == QStringView(known.data(), static_cast<qsizetype>(known.size()))) return true;
  }
  return false;
}

}  // namespace

QStringList WithoutQtOptions(const QStringList& arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // The program's name, plain arguments and a lone "-" are kept as they stand, even where a
    // plain argument happens to equal an option's name.
    if (i == 0 || !argument.startsWith(u'-') || argument == u"-" || argument == u"--") {
      kept.push_back(argument);
      if (i > 0 && argument == u"--") {
        // Everything after "--" is copied unread; this moves i to the end, so the outer loop stops
        // too.
        for (++i; i < arguments.size(); ++i) kept.push_back(arguments[i]);
      }
      continue;
    }
    // "--style=fusion" loses two dashes, sets hasValue and is cut to "style".
    QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
    const bool hasValue = name.contains(u'=');
    name = name.section(u'=', 0, 0);
    if (Names(kWithValue, name)) {
      // From "-style fusion x" only "x" is kept. When the option comes last, i passes the end and
      // the loop stops.
      if (!hasValue) ++i;  // its value
    } else if (!Names(kFlags, name)) {
      // An unknown option stays whole, dashes and value included, for the program's own check.
      kept.push_back(argument);
    }
  }
  return kept;
}

}  // namespace linkstow::gui
