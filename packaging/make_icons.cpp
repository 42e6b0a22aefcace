// SPDX-License-Identifier: GPL-3.0-or-later
// linkstow-make-icons OUTDIR ID: writes the program's icon into OUTDIR as an icon theme lays it
// out, hicolor/NxN/apps/ID.png for every size a desktop asks for and
// hicolor/scalable/apps/ID.svg, all painted by the code that draws the window icon. Run at build
// time on Qt's offscreen platform; it needs no display.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>

#include "app/gui/pictures.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The SVG's own size; it scales to any other.
constexpr int kScalableSide = 256;

bool Fail(const QString& what) {
  std::fprintf(stderr, "linkstow-make-icons: %s\n", qPrintable(what));
  return false;
}

// OUTDIR/hicolor/FOLDER/apps, made when missing.
QString AppsFolder(const QString& outputFolder, const QString& folder) {
  const QString path = outputFolder + QStringLiteral("/hicolor/") + folder + QStringLiteral("/apps");
  QDir().mkpath(path);
  return path;
}

bool WritePng(const QString& outputFolder, const QString& id, int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    linkstow::gui::PaintProgramIcon(painter, static_cast<qreal>(side));
  }
  const QString sizeFolder = QString::number(side) + QLatin1Char('x') + QString::number(side);
  const QString path = AppsFolder(outputFolder, sizeFolder) + QLatin1Char('/') + id + QStringLiteral(".png");
  return image.save(path, "PNG") || Fail(QStringLiteral("cannot write ") + path);
}

bool WriteSvg(const QString& outputFolder, const QString& id) {
  const QString path =
      AppsFolder(outputFolder, QStringLiteral("scalable")) + QLatin1Char('/') + id + QStringLiteral(".svg");
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kScalableSide, kScalableSide));
  svg.setViewBox(QRect(0, 0, kScalableSide, kScalableSide));
  svg.setTitle(QStringLiteral("Linkstow"));
  svg.setDescription(QStringLiteral("The Linkstow program icon: a PC and a handheld trading links"));
  QPainter painter;
  if (!painter.begin(&svg)) return Fail(QStringLiteral("cannot write ") + path);
  painter.setRenderHint(QPainter::Antialiasing);
  linkstow::gui::PaintProgramIcon(painter, kScalableSide);
  return painter.end() || Fail(QStringLiteral("cannot finish ") + path);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: linkstow-make-icons OUTDIR ID\n", stderr);
    return 2;
  }
  const QGuiApplication application(argc, argv);
  const QString outputFolder = QString::fromLocal8Bit(argv[1]);
  const QString id = QString::fromLocal8Bit(argv[2]);
  bool written = true;
  for (const int side : kSizes) written = WritePng(outputFolder, id, side) && written;
  written = WriteSvg(outputFolder, id) && written;
  return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
