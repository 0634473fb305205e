#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>

class QMouseEvent;
class QPushButton;

namespace tholex {

class LinkOpener;

// A label that acts as a link: a left-button release inside it is a click.
// It shows a pointing hand.
class ClickableLabel final : public QLabel {
    Q_OBJECT

  public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The product window: name, version, author line, an e-mail link and a web
// link, and "OK". Modeless; created once and hidden when closed. The links
// are handed to the opener as they stand, its result is not looked at and
// the box shows no message of its own.
class AboutBox final : public QDialog {
    Q_OBJECT

  public:
    // The opener must outlive the box.
    explicit AboutBox(LinkOpener& opener, QWidget* parent = nullptr);

    // The texts of the build's settings; the author line in the person's
    // language where the catalogue has it.
    static QString AuthorLine();
    static QString MailLabelText();
    static QString MailRecipient();
    static QString SiteLink();

    void OpenSite();   // opens SiteLink()
    void WriteMail();  // opens "mailto:" + MailRecipient()
    void Accept();     // hides the box

    void setVisible(bool visible) override;

  private:
    // The blue panel: the game's name, version and author, the mail and web
    // links.
    void MakePanel();
    LinkOpener& opener_;
    QPushButton* okButton_;
    bool placed_ = false;
};

}  // namespace tholex
