// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/about_window.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <climits>
#include <optional>
#include <string>

#include "app/about/about_actions.h"
#include "app/gui/pictures.h"
#include "app/gui/twips.h"
#include "app/gui/window_placement.h"

namespace linkstow::gui {
namespace {

QLabel* Label(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* label = Place(new QLabel(parent), name, left, top, width, height);
  // Texts from the settings are shown as they are, never taken for markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                    int height) {
  return Place(new QPushButton(QString::fromUtf8(caption), parent), name, left, top, width, height);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

// The banner behind the version is dark, so the version is drawn light on it.
const QColor kVersionColour(255, 255, 255);
const QColor kTextColour(0, 0, 0);
const QColor kLinkColour(0, 0, 255);
const QColor kLineColour(128, 128, 128);

// Room a button's frame leaves for its caption.
constexpr int kButtonCaptionPadding = 6;

QString Caption(const QString& text) {
  // A mnemonic's "&" takes no room.
  QString shown = text;
  return shown.remove(QLatin1Char('&'));
}

bool OneLineFits(const QFontMetrics& metrics, const QString& text, int width) {
  return metrics.horizontalAdvance(text) <= width;
}

bool WrappedFits(const QFontMetrics& metrics, const QString& text, QRect box) {
  const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), INT_MAX), Qt::TextWordWrap, text);
  return needed.width() <= box.width() && needed.height() <= box.height();
}

}  // namespace

AboutWindow::AboutWindow(MainWindowState& state, Registry& registry, Seams& seams, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      state_(state),
      registry_(registry),
      seams_(seams) {
  setObjectName(QStringLiteral("frmAbout"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowIcon(WindowIcon());
  setFixedSize(TwipsToPixelsSize(kClientWidthTwips, kClientHeightTwips));
  BuildControls();
  ShowOpeningTexts();
  FitFontToTexts();
  WireControls();
}

void AboutWindow::BuildControls() {
  banner_ = Place(new QLabel(this), "Image1", 120, 120, 6750, 1500);
  banner_->setPixmap(BannerPicture(banner_->size(), devicePixelRatioF()));

  // Created after the banner, so it lies over it; a label fills no background of its own.
  versionLabel_ = Label(this, "lblVersion", 1440, 840, 3285, 225);
  versionLabel_->setAutoFillBackground(false);
  versionLabel_->setAttribute(Qt::WA_TranslucentBackground);
  SetTextColour(versionLabel_, kVersionColour);
  versionLabel_->raise();

  descriptionLabel_ = Label(this, "lblDescription", 120, 1680, 6765, 810);
  descriptionLabel_->setWordWrap(true);
  descriptionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTextColour(descriptionLabel_, kTextColour);

  supportLabel_ = Label(this, "Label1", 120, 2640, 6765, 525);
  supportLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTextColour(supportLabel_, kTextColour);

  supportLink_ = Label(this, "Label2", 120, 3120, 4485, 210);
  SetTextColour(supportLink_, kLinkColour);
  supportLink_->setCursor(Qt::PointingHandCursor);
  supportLink_->installEventFilter(this);

  closeButton_ = Button(this, "cmdOK", kAboutCloseCaption, 4560, 3240, 1140, 345);
  closeButton_->setDefault(true);  // Enter; Esc closes every dialog
  systemInfoButton_ = Button(this, "cmdSysInfo", kAboutSysInfoCaption, 5760, 3240, 1125, 345);

  // From (120, 3720) to (6840, 3720): one pixel high.
  auto* line = Place(new QFrame(this), "Line1", 120, 3720, 6840 - 120, kTwipsPerPixel);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  line->setLineWidth(1);
  SetTextColour(line, kLineColour);

  databasePathLabel_ = Label(this, "Label3", 120, 4440, 1215, 255);
  databasePathLabel_->setText(QString::fromUtf8(kAboutDatabasePathLabel));
  databasePathLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);

  databasePathBox_ = Place(new QLineEdit(this), "txtDBPath", 1440, 4320, 4335, 375);
  browseButton_ = Button(this, "cmdSelectDB", kAboutBrowseCaption, 5880, 4320, 975, 375);

  setTabOrder(closeButton_, systemInfoButton_);
  setTabOrder(systemInfoButton_, databasePathBox_);
  setTabOrder(databasePathBox_, browseButton_);
  closeButton_->setFocus();
}

void AboutWindow::ShowOpeningTexts() {
  const AboutTexts texts = OpenAbout(state_.session, registry_);
  setWindowTitle(QString::fromStdString(texts.caption));
  versionLabel_->setText(QString::fromStdString(texts.version));
  descriptionLabel_->setText(QString::fromStdString(texts.description));
  supportLabel_->setText(QString::fromStdString(texts.supportLabel));
  const QString address = QString::fromStdString(texts.supportAddress);
  supportLink_->setText(address);
  supportLink_->setToolTip(address);  // an address set by hand may run past the label
  databasePathBox_->setText(QString::fromStdString(texts.databasePath));
  databasePathBox_->setCursorPosition(0);
}

void AboutWindow::FitFontToTexts() {
  // The controls keep their places and sizes whatever the font, so the font must fit them:
  // 8 points as the window was designed for, less where the desktop's typeface runs wider.
  // The support address is left out: it is a setting and may be of any length.
  constexpr double kDesignPoints = 8.0;
  constexpr double kSmallestPoints = 6.0;
  const auto fits = [this](const QFont& font) {
    const QFontMetrics metrics(font);
    for (const QLabel* label : {versionLabel_, supportLabel_, databasePathLabel_}) {
      if (!OneLineFits(metrics, label->text(), label->contentsRect().width())) return false;
    }
    for (const QPushButton* button : findChildren<QPushButton*>()) {
      if (!OneLineFits(metrics, Caption(button->text()), button->width() - kButtonCaptionPadding))
        return false;
    }
    return WrappedFits(metrics, descriptionLabel_->text(), descriptionLabel_->contentsRect());
  };
  QFont fitted = font();
  fitted.setPointSizeF(kDesignPoints);
  while (!fits(fitted) && fitted.pointSizeF() > kSmallestPoints)
    fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
  setFont(fitted);
}

void AboutWindow::WireControls() {
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  connect(systemInfoButton_, &QPushButton::clicked, this, &AboutWindow::SystemInfoClicked);
  connect(browseButton_, &QPushButton::clicked, this, &AboutWindow::BrowseClicked);
}

void AboutWindow::ShowCentred() {
  ShowCentredOnScreen(*this, parentWidget() != nullptr ? parentWidget()->screen() : screen());
}

void AboutWindow::SystemInfoClicked() { StartSystemInfo(registry_, seams_); }

void AboutWindow::SupportLinkClicked() { OpenSupportLink(supportLink_->text().toStdString(), seams_); }

void AboutWindow::BrowseClicked() {
  // The text box is only shown: what is typed into it by hand is never used.
  const std::optional<std::string> chosen = Browse(state_.session, seams_, BrowseStartFolder(state_));
  if (!chosen) return;
  databasePathBox_->setText(QString::fromStdString(*chosen));
  databasePathBox_->setCursorPosition(0);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == supportLink_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && supportLink_->rect().contains(mouse->position().toPoint())) {
      SupportLinkClicked();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace linkstow::gui
