#include "dialogs/SettingsDialog.h"
#include "dialogs/SettingsDialogParts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <array>

#include "dialogs/AccessibleFaces.h"
#include "game/Game.h"

// What each control of the settings dialog does, and the change rules that
// tie a bar to its edit.

namespace tholex {

using namespace settings_dialog;

namespace {

// The number a bar's edit shows for a position, as the option's row says; a
// plain function per row, which the accessible bar keeps.
template <std::size_t kIndex>
int ShownValue(int position) {
    return kSideOptions[kIndex].Shown(position);
}

template <std::size_t... kIndex>
constexpr std::array<int (*)(int), kSideOptionCount> ShownValues(std::index_sequence<kIndex...>) {
    return {&ShownValue<kIndex>...};
}

constexpr auto kShownValues = ShownValues(std::make_index_sequence<kSideOptionCount>());

}  // namespace

void SettingsDialog::ConnectRules() {
    // What each control does, by its row (on a side's line, the machine's
    // and the trainer's): a button's click, a bar's or an edit's
    // change of value, a box's change of state. These signals fire only on
    // real changes, for the program's changes as for the person's: that is
    // the condition every rule needs.
    struct Wire {
        Id id;                                             // a control of its own, or
        std::int32_t PlayerParameters::*option = nullptr;  // an option's bar or box,
        bool edit = false;                                 // or the bar's edit
        std::function<void(Side)> operation;
    };
    const auto run = [this](void (SettingsDialog::*operation)()) {
        return [this, operation](Side) { (this->*operation)(); };
    };
    const auto onSide = [this](void (SettingsDialog::*operation)(Side)) {
        return [this, operation](Side side) { (this->*operation)(side); };
    };
    ReadBarsAsTheirEdits();
    const Wire wires[] = {
        {Id::Skins, nullptr, false, run(&SettingsDialog::OpenSkins)},
        {Id::LoadPreset, nullptr, false, run(&SettingsDialog::LoadPreset)},
        {Id::SavePreset, nullptr, false, run(&SettingsDialog::SavePreset)},
        {Id::SavePresetAs, nullptr, false, run(&SettingsDialog::SavePresetAs)},
        {Id::Temporisation, nullptr, false, run(&SettingsDialog::TemporisationMoved)},
        {Id::TemporisationEdit, nullptr, false, run(&SettingsDialog::TemporisationTyped)},
        {Id::None, &PlayerParameters::antiperdant, false,
         onSide(&SettingsDialog::DenyLosingToggled)},
        {Id::NewExperience, nullptr, false, onSide(&SettingsDialog::NewExperience)},
        {Id::SaveExperience, nullptr, false, onSide(&SettingsDialog::SaveSideExperience)},
        {Id::SaveExperienceAs, nullptr, false, onSide(&SettingsDialog::SaveSideExperienceAs)},
        {Id::LoadExperience, nullptr, false, onSide(&SettingsDialog::LoadSideExperience)},
        {Id::Cancel, nullptr, false, run(&SettingsDialog::Cancel)},
        {Id::Accept, nullptr, false, run(&SettingsDialog::Accept)},
    };
    for (const Wire& wire : wires) {
        for (Side side : {Side::Machine, Side::Trainer}) {
            QObject* control = wire.option != nullptr
                                   ? ControlOfOption(side, wire.option, wire.edit)
                                   : reached_[static_cast<int>(wire.id)][static_cast<int>(side)];
            // The game column's controls are made once, on the machine's row.
            if (control == nullptr) continue;
            ConnectControl(control, [operation = wire.operation, side] { operation(side); });
        }
    }
    ConnectOptionRules();
}

void SettingsDialog::ConnectOptionRules() {
    // By the options' rows: a bar writes its edit, an edit that takes a
    // typed value gives it back to its bar.
    for (const SideOption& option : kSideOptions) {
        if (option.control != OptionControl::HorizontalBar &&
            option.control != OptionControl::VerticalBar) {
            continue;
        }
        for (Side side : {Side::Machine, Side::Trainer}) {
            const auto field = option.key.integer;
            ConnectControl(BarOf(side, field), [this, side, field] { ShowBarValue(side, field); });
            if (option.takesTyped) {
                ConnectControl(EditOf(side, field),
                               [this, side, &option] { OptionTyped(side, option); });
            }
        }
    }
}

void SettingsDialog::ReadBarsAsTheirEdits() {
    // A screen reader hears a bar's value as its edit shows it.
    for (std::size_t i = 0; i < kSideOptionCount; ++i) {
        const SideOption& option = kSideOptions[i];
        if (option.control != OptionControl::HorizontalBar &&
            option.control != OptionControl::VerticalBar) {
            continue;
        }
        for (Side side : {Side::Machine, Side::Trainer}) {
            ReadBarAs(*BarOf(side, option.key.integer), kShownValues[i]);
        }
    }
}

void SettingsDialog::RememberUnit(std::int32_t PlayerParameters::*option, Side side,
                                  QWidget* control) {
    const SideOption* counted = SideOptionOf(option);
    if (!counted->unitCounts) return;
    units_[static_cast<int>(side)][static_cast<std::size_t>(counted - kSideOptions)] =
        qobject_cast<QLabel*>(control);
}

void SettingsDialog::MakeRoomForCountedUnits() {
    // Room for the widest form a unit takes over its bar's range, so that
    // the dialog's fixed size holds it whatever the value shown; a unit
    // that reads the same for every value (the C locale) is left as laid out.
    for (std::size_t i = 0; i < kSideOptionCount; ++i) {
        const SideOption& option = kSideOptions[i];
        for (const auto& side : units_) {
            QLabel* unit = side[i];
            if (unit == nullptr) continue;
            const QString shown = unit->text();
            int widest = 0;
            bool varies = false;
            for (int value = option.low; value <= option.high; ++value) {
                unit->setText(QCoreApplication::translate(
                    "tholex::SettingsDialog", option.unit.data(), nullptr, option.Shown(value)));
                varies = varies || unit->text() != shown;
                widest = std::max(widest, unit->sizeHint().width());
            }
            unit->setText(shown);
            if (varies) unit->setMinimumWidth(widest);
        }
    }
}

void SettingsDialog::ShowBarValue(Side side, std::int32_t PlayerParameters::*field) {
    // The edit beside a bar shows its position as the option's row says.
    const SideOption* option = SideOptionOf(field);
    const int shown = option->Shown(BarOf(side, field)->value());
    EditOf(side, field)->setText(QString::number(shown));
    // A unit that counts takes the plural form of the number shown before it.
    const auto index = static_cast<std::size_t>(option - kSideOptions);
    if (QLabel* unit = units_[static_cast<int>(side)][index]; option->unitCounts && unit) {
        unit->setText(QCoreApplication::translate("tholex::SettingsDialog", option->unit.data(),
                                                  nullptr, shown));
    }
}

void SettingsDialog::ConnectControl(QObject* control, const std::function<void()>& operation) {
    if (auto* bar = qobject_cast<QSlider*>(control)) {
        connect(bar, &QSlider::valueChanged, this, operation);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // Keystrokes only show what is typed; the value is taken when the
        // edit is left or Enter is pressed in it (the key filter below), so
        // that "400" can be typed digit by digit.
        const auto commit = [edit, operation] {
            edit->setModified(false);
            operation();
        };
        connect(edit, &QLineEdit::editingFinished, this, commit);
        commits_.push_back({edit, commit});
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        connect(box, &QCheckBox::toggled, this, operation);
    } else {
        connect(qobject_cast<QPushButton*>(control), &QPushButton::clicked, this, operation);
    }
}

// --- Change rules ---

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            auto* edit = qobject_cast<QLineEdit*>(watched);
            if (edit != nullptr && edit->isEnabled() && !edit->isReadOnly()) {
                // Enter in an edit takes its value and goes no further: it
                // must not press "&OK" as well.
                for (const EditCommit& commit : commits_) {
                    if (commit.edit == edit) commit.operation();
                }
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SettingsDialog::TemporisationMoved() {
    // Any move of the bar ends autoplay at once, whoever moved it; the table
    // then runs the timers as its boxes say.
    game_.TemporisationBarMoved();
    vTemp_->setText(QString::number(temporisation_->value()));
}

void SettingsDialog::TemporisationTyped() {
    std::int64_t value = LeadingInteger(vTemp_->text());
    // A value out of range empties the edit; the bar writes the clamped value
    // back only when it moves.
    if (value < kTemporisationMin) {
        value = kTemporisationMin;
        vTemp_->setText(QString());
    }
    if (value > kTemporisationMax) {
        value = kTemporisationMax;
        vTemp_->setText(QString());
    }
    temporisation_->setValue(static_cast<int>(value));
}

void SettingsDialog::OptionTyped(Side side, const SideOption& option) {
    QLineEdit* edit = EditOf(side, option.key.integer);
    const std::int64_t typed = LeadingInteger(edit->text());
    // A value out of range shows what it is taken as, so that the edit never
    // claims a value the side will not get.
    const std::int32_t value = option.TakenValue(typed);
    if (value != typed) edit->setText(QString::number(value));
    BarOf(side, option.key.integer)->setValue(value);
}

void SettingsDialog::DenyLosingToggled(Side side) {
    QCheckBox* auxiliary = BoxOf(side, &PlayerParameters::auxiliaire);
    if (BoxOf(side, &PlayerParameters::antiperdant)->isChecked()) {
        auxiliary->setEnabled(true);
    } else {
        auxiliary->setChecked(false);
        auxiliary->setEnabled(false);
    }
}

}  // namespace tholex
