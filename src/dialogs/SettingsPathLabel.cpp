#include "dialogs/SettingsPathLabel.h"

#include <QPainter>
#include <QStyle>

#include "dialogs/AccessibleFaces.h"

namespace tholex {

SettingsPathLabel::SettingsPathLabel(const QString& path, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    SetPath(path);
    ReadLabelText(*this);
}

void SettingsPathLabel::SetPath(const QString& path) {
    setText(path);
    setToolTip(path);
}

QSize SettingsPathLabel::sizeHint() const {
    return minimumSizeHint();
}

QSize SettingsPathLabel::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()};
}

void SettingsPathLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          shown, foregroundRole());
}

}  // namespace tholex
