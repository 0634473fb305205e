#pragma once

// Layout checks that look at a window the way the person does: every
// control lies inside its window, no two controls cover each other, and
// each caption fits its control at the control's own font and style. They
// hold no coordinates of their own, so they keep holding when a caption is
// translated or a control is added: run them once per caption catalogue.

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace tholex::testing {

// What a window's given places knowingly depart from; the checks still
// look at these controls, in a weaker form.
struct GivenPlaces {
    // Pairs of controls whose rectangles share pixels: what each paints (its
    // indicator and caption, as the style lays them out) must stay apart.
    QList<QPair<QString, QString>> sharing;
    // Controls narrower than their caption: the tool tip must hold the
    // whole caption.
    QStringList narrowerThanCaption;
};

namespace layout_detail {

inline QString NameOf(const QWidget* widget) {
    const QString name = widget->objectName();
    if (!name.isEmpty()) return name;
    // Unnamed captions are known by their text.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return QStringLiteral("%1 \"%2\"")
            .arg(QLatin1String(widget->metaObject()->className()), label->text());
    }
    return QLatin1String(widget->metaObject()->className());
}

inline QString Rect(const QRect& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline QString Size(const QSize& s) {
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

// Widgets whose children are controls of the window; the children of any
// other widget (a scroll area's viewport, an edit's buttons) are its own.
inline bool HoldsControls(const QWidget* widget) {
    if (qobject_cast<const QGroupBox*>(widget) != nullptr) return true;
    if (qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) return false;
    const QMetaObject* meta = widget->metaObject();
    return meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject;
}

inline QList<QWidget*> ControlsIn(const QWidget* container, const QWidget* window) {
    QList<QWidget*> controls;
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Other windows (dialogs owned by this one, tool tips) are checked
        // on their own.
        if (widget == nullptr || widget->isWindow() || !widget->isVisibleTo(window)) continue;
        controls << widget;
    }
    return controls;
}

inline bool InLayout(const QLayout* layout, const QWidget* widget) {
    if (layout == nullptr) return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) return true;
        if (InLayout(item->layout(), widget)) return true;
    }
    return false;
}

// The rectangle a check box or radio button paints in, in its parent's
// coordinates: the indicator and the caption.
inline QRect PaintedPlace(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (button == nullptr || qobject_cast<const QPushButton*>(widget) != nullptr) {
        return widget->geometry();
    }
    const bool radio = qobject_cast<const QRadioButton*>(widget) != nullptr;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle* style = widget->style();
    const QRect indicator = style->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, widget);
    const QRect contents = style->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, widget);
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    // The caption is drawn centred on the height of the contents.
    QRect caption(contents.left(), contents.top() + (contents.height() - text.height()) / 2,
                  text.width(), text.height());
    return indicator.united(caption).intersected(widget->rect()).translated(widget->pos());
}

// Why the control's caption (or an edit's text) cannot be read whole at the
// control's own font, or an empty text when it can. The caption is measured
// against the area the style paints it in: inside a button's bevel, right of
// a box's indicator and label spacing. The size hints would add the style's
// breathing room and its conventional least width of a captioned button,
// which are taste, not room: the small fixed buttons never had them.
inline QString CaptionFault(const QWidget* widget) {
    const QStyle* style = widget->style();
    const QFontMetrics metrics(widget->font());
    const auto tooBig = [](const QSize& text, const QRect& room) {
        return text.width() > room.width() || text.height() > room.height();
    };
    const auto fault = [&](const QString& text, const QSize& size, const QRect& room) {
        return QStringLiteral("the caption \"%1\" of %2 is %3 but has %4")
            .arg(text, NameOf(widget), Size(size), Size(room.size()));
    };
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        if (button->text().isEmpty()) return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.features = button->isDefault() || button->autoDefault()
                              ? QStyleOptionButton::AutoDefaultButton
                              : QStyleOptionButton::None;
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
        return tooBig(text, room) ? fault(button->text(), text, room) : QString();
    }
    if (const auto* box = qobject_cast<const QAbstractButton*>(widget)) {
        // Check boxes and radio buttons.
        if (box->text().isEmpty()) return {};
        const bool radio = qobject_cast<const QRadioButton*>(widget) != nullptr;
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect indicator = style->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, box);
        if (!box->rect().contains(indicator)) {
            return QStringLiteral("the indicator of %1 is %2 but the box has %3")
                .arg(NameOf(widget), Size(indicator.size()), Size(box->size()));
        }
        QRect room = style->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, box);
        room.setRight(std::min(room.right(), box->rect().right()));
        const QSize text = metrics.size(Qt::TextShowMnemonic, box->text());
        return tooBig(text, room) ? fault(box->text(), text, room) : QString();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        // Its title, and the controls that a layout of its own holds.
        const QSize least = group->minimumSizeHint();
        return tooBig(least, group->rect()) ? fault(group->title(), least, group->rect())
                                            : QString();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        if (edit->text().isEmpty()) return {};
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        // The edit keeps a blank of two pixels either side of its text.
        constexpr int kInnerMargin = 2;
        const QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins())
                               .adjusted(kInnerMargin, 0, -kInnerMargin, 0);
        const QSize text(metrics.horizontalAdvance(edit->text()), metrics.height());
        return tooBig(text, room) ? fault(edit->text(), text, room) : QString();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || label->wordWrap()) return {};
        // A label that elides its text asks for less than its text.
        const QSize least = label->minimumSizeHint();
        return tooBig(least, label->rect()) ? fault(label->text(), least, label->rect())
                                            : QString();
    }
    return {};
}

}  // namespace layout_detail

// The faults of a window's layout, one line each, empty when there is none.
// Every visible control is checked, inside the window and inside each frame
// or group box that holds controls:
// - it lies inside its container (below a group box's title);
// - it shares no pixel with a sibling, nor with its group box's title;
// - its caption (or its text, for an edit) fits at the control's font;
// GivenPlaces names what the window's given places knowingly depart from.
// - a layout did not squeeze it below the least size it asks for.
inline QStringList LayoutFaults(const QWidget& window, const GivenPlaces& given = {}) {
    using namespace layout_detail;
    QStringList faults;
    const auto isShared = [&given](const QWidget* a, const QWidget* b) {
        for (const auto& pair : given.sharing) {
            if ((pair.first == a->objectName() && pair.second == b->objectName()) ||
                (pair.first == b->objectName() && pair.second == a->objectName())) {
                return true;
            }
        }
        return false;
    };

    QList<const QWidget*> containers{&window};
    while (!containers.isEmpty()) {
        const QWidget* container = containers.takeFirst();
        const QList<QWidget*> controls = ControlsIn(container, &window);
        // A frame's children stay off its border; a group box's stay inside
        // its frame line and off its title. (A group box's contents margins
        // are its style's advice to a layout, not a border.)
        QRect room = container->contentsRect();
        QRect title;
        if (const auto* group = qobject_cast<const QGroupBox*>(container)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = group->alignment();
            option.lineWidth = 1;
            const QStyle* style = group->style();
            title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          group);
            room =
                style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group)
                    .adjusted(option.lineWidth, 0, -option.lineWidth, -option.lineWidth);
            room.setTop(0);
        }

        for (int i = 0; i < controls.size(); ++i) {
            const QWidget* control = controls[i];
            const QRect place = control->geometry();
            if (!room.contains(place)) {
                faults << QStringLiteral("%1 at %2 is not inside %3 %4")
                              .arg(NameOf(control), Rect(place), NameOf(container), Rect(room));
            }
            if (title.isValid() && title.intersects(place)) {
                faults << QStringLiteral("%1 at %2 covers the title of %3 at %4")
                              .arg(NameOf(control), Rect(place), NameOf(container), Rect(title));
            }
            for (int j = i + 1; j < controls.size(); ++j) {
                const QWidget* other = controls[j];
                const bool overlap = isShared(control, other)
                                         ? PaintedPlace(control).intersects(PaintedPlace(other))
                                         : place.intersects(other->geometry());
                if (overlap) {
                    faults << QStringLiteral("%1 at %2 overlaps %3 at %4")
                                  .arg(NameOf(control), Rect(place), NameOf(other),
                                       Rect(other->geometry()));
                }
            }
            if (const QString caption = CaptionFault(control); !caption.isEmpty()) {
                const auto* button = qobject_cast<const QAbstractButton*>(control);
                const bool tipped = given.narrowerThanCaption.contains(control->objectName()) &&
                                    button != nullptr && control->toolTip() == button->text();
                if (!tipped) faults << caption;
            }
            if (InLayout(container->layout(), control)) {
                const QSize least = control->minimumSizeHint().expandedTo(control->minimumSize());
                if (least.isValid() &&
                    (least.width() > place.width() || least.height() > place.height())) {
                    faults << QStringLiteral("%1 is squeezed to %2 below its least %3")
                                  .arg(NameOf(control), Size(place.size()), Size(least));
                }
            }
            if (HoldsControls(control)) containers << control;
        }
    }
    return faults;
}

}  // namespace tholex::testing
