#pragma once

#include <QLabel>
#include <QString>

namespace tholex {

// A label that holds a file path exactly as given and draws it elided in the
// middle when it does not fit, with the whole path as its tool tip. Its text
// is data (the settings dialog applies it as a path), so it is never cut: only
// the drawing is. It asks for no width of its own, so a long path never
// widens a fixed-size window.
class SettingsPathLabel : public QLabel {
    Q_OBJECT

  public:
    explicit SettingsPathLabel(const QString& path, QWidget* parent = nullptr);

    // Sets the text and the tool tip to the path.
    void SetPath(const QString& path);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tholex
