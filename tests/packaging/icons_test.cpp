// SPDX-License-Identifier: GPL-3.0-or-later
// The icon files made at build time: each PNG at its size, all of them the window icon's picture,
// and the SVG the same picture again when drawn.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdlib>
#include <string>

#include "app/gui/pictures.h"

namespace {

const QString kIcons = QStringLiteral(LINKSTOW_ICONS_DIR);
const QString kId = QStringLiteral(LINKSTOW_APP_ID);

QImage Transparent(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage Painted(int side) {
  QImage image = Transparent(side);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  linkstow::gui::PaintProgramIcon(painter, side);
  return image;
}

// The largest difference of any channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b) {
  const QImage left = a.convertToFormat(QImage::Format_ARGB32);
  const QImage right = b.convertToFormat(QImage::Format_ARGB32);
  int largest = 0;
  for (int y = 0; y < left.height(); ++y) {
    for (int x = 0; x < left.width(); ++x) {
      const QRgb p = left.pixel(x, y);
      const QRgb q = right.pixel(x, y);
      for (const int d :
           {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)}) {
        largest = std::max(largest, std::abs(d));
      }
    }
  }
  return largest;
}

// The share of pixels that differ by more than `tolerance` in some channel.
double ShareDiffering(const QImage& a, const QImage& b, int tolerance) {
  const QImage left = a.convertToFormat(QImage::Format_ARGB32);
  const QImage right = b.convertToFormat(QImage::Format_ARGB32);
  int differing = 0;
  for (int y = 0; y < left.height(); ++y) {
    for (int x = 0; x < left.width(); ++x) {
      const QRgb p = left.pixel(x, y);
      const QRgb q = right.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
          std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance) {
        ++differing;
      }
    }
  }
  return static_cast<double>(differing) / (left.width() * left.height());
}

TEST(IconFiles, EachPngIsTheWindowIconAtItsSize) {
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString path = QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(kIcons).arg(side).arg(kId);
    const QImage image(path);
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    EXPECT_EQ(image.size(), QSize(side, side)) << path.toStdString();
    EXPECT_EQ(LargestDifference(image, Painted(side)), 0) << path.toStdString();
  }
}

TEST(IconFiles, TheSvgDrawsTheSamePicture) {
  const QString path = QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(kIcons, kId);
  QSvgRenderer svg(path);
  ASSERT_TRUE(svg.isValid()) << path.toStdString();
  constexpr int kSide = 128;
  QImage drawn = Transparent(kSide);
  {
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, kSide, kSide));
  }
  // Two renderers differ at the edges of shapes; the picture itself must be the same.
  EXPECT_LT(ShareDiffering(drawn, Painted(kSide), 48), 0.01);
  EXPECT_GT(ShareDiffering(drawn, Transparent(kSide), 48), 0.5) << "not an empty picture";
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
