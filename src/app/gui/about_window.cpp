// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/about_window.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "app/about/about_actions.h"
#include "app/gui/designed_sizes.h"
#include "app/gui/pictures.h"
#include "app/gui/window_placement.h"

namespace linkstow::gui {
namespace {

// The window as it was designed, in device-independent pixels: margins, gaps and each control's
// size. A control grows where its text needs more room (designed_sizes.h); the layouts then move
// the others along, and the window grows with them.
constexpr QMargins kMargins(8, 8, 9, 10);
constexpr QSize kBannerSize(450, 100);
constexpr QPoint kVersionInBanner(88, 48);
constexpr int kGap = 7;

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QLabel* Label(QWidget* parent, const char* name) {
  auto* label = Named(new QLabel(parent), name);
  // Texts from the settings are shown as they are, never taken for markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// One of the window's texts (about_actions.h) in the user's language.
QString Translated(const char* english) { return QString::fromStdString(i18n::Tr("About", english)); }

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  return Named(new QPushButton(Translated(caption), parent), name);
}

// The banner is a picture, dark whatever the theme, so the version on it is drawn light. Every
// other text takes its colours from the palette, so that it reads in a dark theme as in a light
// one.
void DrawLightOnTheBanner(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, QColor(255, 255, 255));
  widget->setPalette(palette);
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
  BuildControls();
  LayOutControls();
  ShowOpeningTexts();
  FitFontToTexts();
  WireControls();
}

void AboutWindow::BuildControls() {
  banner_ = Named(new QLabel(this), "Image1");
  banner_->setFixedSize(kBannerSize);
  banner_->setPixmap(BannerPicture(banner_->size(), devicePixelRatioF()));

  // A child of the banner, so it is drawn over it; a label fills no background of its own.
  versionLabel_ = sizes_.Add(Label(banner_, "lblVersion"), {219, 15}, TextGrowth::kWidthAndHeight);
  versionLabel_->setAutoFillBackground(false);
  versionLabel_->setAttribute(Qt::WA_TranslucentBackground);
  DrawLightOnTheBanner(versionLabel_);

  descriptionLabel_ = sizes_.Add(Label(this, "lblDescription"), {451, 54}, TextGrowth::kHeightOnly);
  descriptionLabel_->setWordWrap(true);
  descriptionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  supportLabel_ = sizes_.Add(Label(this, "Label1"), {451, 35}, TextGrowth::kWidthAndHeight);
  supportLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // The support address is a setting and may be of any length: the label keeps its width, and
  // the whole address is in its tooltip.
  supportLink_ = sizes_.Add(Label(this, "Label2"), {299, 14}, TextGrowth::kHeightOnly);
  supportLink_->setForegroundRole(QPalette::Link);
  supportLink_->setCursor(Qt::PointingHandCursor);
  supportLink_->installEventFilter(this);

  closeButton_ = sizes_.Add(Button(this, "cmdOK", kAboutCloseCaption), {76, 23}, TextGrowth::kWidthAndHeight);
  closeButton_->setDefault(true);  // Enter; Esc closes every dialog
  systemInfoButton_ =
      sizes_.Add(Button(this, "cmdSysInfo", kAboutSysInfoCaption), {75, 23}, TextGrowth::kWidthAndHeight);

  line_ = Named(new QFrame(this), "Line1");
  line_->setFixedSize(448, 1);
  line_->setFrameShape(QFrame::HLine);
  line_->setFrameShadow(QFrame::Plain);
  line_->setLineWidth(1);
  line_->setForegroundRole(QPalette::Mid);  // a plain line is drawn in the foreground colour

  databasePathLabel_ = sizes_.Add(Label(this, "Label3"), {81, 17}, TextGrowth::kWidthAndHeight);
  databasePathLabel_->setText(Translated(kAboutDatabasePathLabel));
  databasePathLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);

  databasePathBox_ = sizes_.Add(Named(new QLineEdit(this), "txtDBPath"), {289, 25}, TextGrowth::kHeightOnly);
  databasePathLabel_->setBuddy(databasePathBox_);  // a screen reader names the box after it
  browseButton_ =
      sizes_.Add(Button(this, "cmdSelectDB", kAboutBrowseCaption), {65, 25}, TextGrowth::kWidthAndHeight);

  setTabOrder(closeButton_, systemInfoButton_);
  setTabOrder(systemInfoButton_, databasePathBox_);
  setTabOrder(databasePathBox_, browseButton_);
  closeButton_->setFocus();
}

void AboutWindow::LayOutControls() {
  auto* version = new QVBoxLayout(banner_);
  version->setContentsMargins(kVersionInBanner.x(), kVersionInBanner.y(), 0, 0);
  version->addWidget(versionLabel_, 0, Qt::AlignLeft | Qt::AlignTop);
  version->addStretch();

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(kMargins);
  window->setSpacing(0);
  window->addWidget(banner_, 0, Qt::AlignLeft);
  window->addSpacing(4);
  window->addWidget(descriptionLabel_);
  window->addSpacing(10);
  window->addWidget(supportLabel_);
  // Designed so: the address starts in the support line's last pixels, and the buttons, a little
  // lower, start under the address's end.
  window->addSpacing(-3);
  auto* link = new QHBoxLayout;
  link->setSpacing(0);
  link->addWidget(supportLink_, 0, Qt::AlignTop);
  link->addStretch();
  link->addSpacing(-3);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(4);
  buttons->addWidget(closeButton_);
  buttons->addWidget(systemInfoButton_);
  auto* lower = new QVBoxLayout;
  lower->setSpacing(0);
  lower->addSpacing(8);
  lower->addLayout(buttons);
  link->addLayout(lower);
  window->addLayout(link);
  window->addSpacing(9);
  window->addWidget(line_, 0, Qt::AlignLeft);
  window->addSpacing(39);

  auto* database = new QHBoxLayout;
  database->setSpacing(kGap);
  database->addWidget(databasePathLabel_, 0, Qt::AlignBottom);
  database->addWidget(databasePathBox_);
  database->addWidget(browseButton_);
  database->addStretch();
  window->addLayout(database);

  // A fixed dialog: the size its layout asks for, which is the designed size unless a text needs
  // more.
  window->setSizeConstraint(QLayout::SetFixedSize);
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

void AboutWindow::FitFontToTexts() { sizes_.FitFont(*this); }

void AboutWindow::changeEvent(QEvent* event) {
  // A new font, or the texts of another language, may need more room than the controls have.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange) sizes_.FitAll();
  QDialog::changeEvent(event);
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
