#include "dialogs/AboutBox.h"

#include <QColor>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include "dialogs/AboutSettings.h"
#include "platform/LinkOpener.h"

namespace tholex {

namespace {

const QColor kTeal(0, 128, 128);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);

// The author line of the build's own setting, which the catalogues put in
// their words (a name or an address set for another build stays as it is
// written, having no entry there).
[[maybe_unused]] const char* const kDefaultAuthorLine =
    QT_TRANSLATE_NOOP("tholex::AboutBox", "Tholex developers, 2026");

// What assistive technology says of a control: a name (none: its words stay
// its name) and a description, in the person's language.
void Speak(QWidget* widget, const char* name, const char* description) {
    if (name != nullptr) widget->setAccessibleName(AboutBox::tr(name));
    widget->setAccessibleDescription(AboutBox::tr(description));
}

QLabel* PlaceLabel(QLabel* label, const char* name, int left, int top) {
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

void Underline(QLabel* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

}  // namespace

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press that leaves the label before its release is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

QString AboutBox::AuthorLine() {
    return tr(about_settings::kAuthorLine);
}
QString AboutBox::MailLabelText() {
    return QString::fromUtf8(about_settings::kMailLabelText);
}
QString AboutBox::MailRecipient() {
    return QString::fromUtf8(about_settings::kMailRecipient);
}
QString AboutBox::SiteLink() {
    return QString::fromUtf8(about_settings::kSiteLink);
}

AboutBox::AboutBox(LinkOpener& opener, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      opener_(opener) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("A propos de ce logiciel"));
    setModal(false);
    setFixedSize(323, 209);
    // Text sized in pixels (8 points at 96 dpi), like the fixed places of the
    // labels, so that they stay inside the panel at any screen resolution.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, kTeal);
    ground.setColor(QPalette::WindowText, Qt::black);
    setPalette(ground);
    setAutoFillBackground(true);

    MakePanel();

    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setGeometry(126, 178, 65, 26);
    okButton_->setDefault(true);
    Speak(okButton_, QT_TRANSLATE_NOOP("tholex::AboutBox", "OK"),
          QT_TRANSLATE_NOOP("tholex::AboutBox", "Closes this window"));

    connect(okButton_, &QPushButton::clicked, this, &AboutBox::Accept);
}

void AboutBox::MakePanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 305, 161);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);  // a lowered bevel
    QPalette blue = panel->palette();
    blue.setColor(QPalette::Window, kBlue);
    blue.setColor(QPalette::WindowText, kYellow);
    panel->setPalette(blue);
    panel->setAutoFillBackground(true);
    Speak(panel, QT_TRANSLATE_NOOP("tholex::AboutBox", "About Tholex"),
          QT_TRANSLATE_NOOP("tholex::AboutBox", "Who made the game and how to reach them"));

    Speak(PlaceLabel(new QLabel(QStringLiteral("Tholex"), panel), "ProductName", 8, 8), nullptr,
          QT_TRANSLATE_NOOP("tholex::AboutBox", "The name of the game"));
    const QString version = tr("version %1").arg(QString::fromUtf8(about_settings::kVersion));
    Speak(PlaceLabel(new QLabel(version, panel), "Version", 8, 32), nullptr,
          QT_TRANSLATE_NOOP("tholex::AboutBox", "The version of the game"));
    Speak(PlaceLabel(new QLabel(AuthorLine(), panel), "AuthorLabel", 8, 104), nullptr,
          QT_TRANSLATE_NOOP("tholex::AboutBox", "The author of the game"));

    auto* mail = new ClickableLabel(MailLabelText(), panel);
    Underline(mail);
    mail->setToolTip(QStringLiteral("mailto:") + MailRecipient());
    PlaceLabel(mail, "LabelEmail", 8, 120);
    Speak(mail, QT_TRANSLATE_NOOP("tholex::AboutBox", "Write to the author"),
          QT_TRANSLATE_NOOP("tholex::AboutBox", "Opens a new mail to the author"));

    // The web link wraps over the lines left below it in the panel.
    auto* site = new ClickableLabel(SiteLink(), panel);
    Underline(site);
    site->setWordWrap(true);
    site->setToolTip(SiteLink());
    site->setObjectName(QStringLiteral("LabelSiteWeb"));
    const int siteWidth = panel->width() - 2 * 8;
    site->setGeometry(8, 136, siteWidth, site->heightForWidth(siteWidth));
    Speak(site, QT_TRANSLATE_NOOP("tholex::AboutBox", "Web site"),
          QT_TRANSLATE_NOOP("tholex::AboutBox", "Opens the game's web site"));

    connect(site, &ClickableLabel::clicked, this, &AboutBox::OpenSite);
    connect(mail, &ClickableLabel::clicked, this, &AboutBox::WriteMail);
}

void AboutBox::OpenSite() {
    opener_.Open(SiteLink());
}

void AboutBox::WriteMail() {
    opener_.Open(QStringLiteral("mailto:") + MailRecipient());
}

void AboutBox::Accept() {
    accept();
}

void AboutBox::setVisible(bool visible) {
    if (visible && !placed_) {
        // Centred on the screen at its first showing; afterwards it comes
        // back where the person left it.
        QScreen* screen =
            parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen != nullptr) {
            QRect frame(QPoint(0, 0), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        placed_ = true;
    }
    QDialog::setVisible(visible);
    if (visible) okButton_->setFocus(Qt::OtherFocusReason);
}

}  // namespace tholex
