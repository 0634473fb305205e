#pragma once

// The options of a side, one row each: its preset key, its field, its range
// and default, the rule for writing it, and what the settings dialog shows
// of it (the kind of control, its caption and unit, its object names, what
// assistive technology says of it and the rule of a typed value). A new
// option is a row here, its use in the move choice, its catalogue entries
// and its test, and, when the dialog shows it, its cells in the dialog's
// fixed layout (SettingsDialogLayout.cpp), which take everything else from
// the row.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "learning/LearningPlayer.h"
#include "platform/CatalogueText.h"
#include "platform/IniKeys.h"

namespace tholex {

// The control that shows an option.
enum class OptionControl : std::uint8_t {
    HorizontalBar,  // with an edit showing its value
    VerticalBar,    // minimum at the top, with an edit showing its value
    Check,          // 0 or 1
    None,           // set by the presets only: the dialog shows no control
};

// What assistive technology says of a control.
struct SpokenText {
    std::string_view name{};
    std::string_view description{};
};

// One control of an option, on each side.
struct OptionWidget {
    std::string_view machineName{};  // object name on the machine's side
    std::string_view trainerName{};  // ... on the trainer's
    SpokenText machine{};
    SpokenText trainer{};
};

struct SideOption {
    // The key in the side's preset section, the field it holds, what a
    // missing key reads as, the default and when the key is written.
    IniKey<PlayerParameters> key{};
    std::int32_t low = 0;  // the range the control offers
    std::int32_t high = 1;
    std::int32_t pageStep = 1;  // a bar's step for Page Up and Page Down
    // InitPlayer gives the side the default; otherwise it keeps its value
    // (zero at load, set by the presets).
    bool setAtStart = true;
    // Written after the experience file's key "avatar" rather than before.
    bool writtenAfterAvatar = false;
    OptionControl control = OptionControl::Check;
    std::string_view caption{};  // beside the control
    std::string_view unit{};     // after a bar's edit, or none
    bool unitCounts = false;     // the unit counts what the edit shows (CatalogueCount)
    OptionWidget widget{};       // the bar or the box
    // A bar's edit, none for a box: its names, and what it is called; it is
    // described as its bar is, whose value it shows.
    OptionWidget edit{};
    // A bar's edit shows shownPlus + shownTimes * value. It takes typing
    // when typed (otherwise it is disabled); a typed value goes back to the
    // bar only when takesTyped, clamped by TakenValue.
    std::int32_t shownTimes = 1;
    std::int32_t shownPlus = 0;
    bool typed = false;
    bool takesTyped = false;
    // What a typed value below the range becomes; the low end when none.
    std::optional<std::int32_t> typedBelowLow{};

    // What a bar's edit shows for the bar's position.
    constexpr int Shown(int value) const { return shownPlus + shownTimes * value; }

    // The bar's position for a typed value: the value itself within the
    // range, typedBelowLow (or the low end) below it, the high end above.
    constexpr std::int32_t TakenValue(std::int64_t value) const {
        if (value < low) return typedBelowLow.value_or(low);
        if (value > high) return high;
        return static_cast<std::int32_t>(value);
    }
};

// The texts are in the settings dialog's catalogue context. The options in
// the order of PlayerParameters; writing takes this order
// with the rows written after "avatar" last.
// clang-format off
inline constexpr SideOption kSideOptions[] = {
    {.key = {.key = "maxratio", .integer = &PlayerParameters::maxratio, .defaultValue = 3},
     .low = 0, .high = 10, .control = OptionControl::HorizontalBar,
     .caption = CatalogueText("tholex::SettingsDialog", "drop plays that don't match"),
     .unit = CatalogueText("tholex::SettingsDialog", "% victorious"),
     .widget = {"cur_echec_mac", "cur_echec_cli",
                {CatalogueText("tholex::SettingsDialog", "Machine drop plays that don't match"),
                 CatalogueText("tholex::SettingsDialog", "Machine: Share of won games below which a remembered play is dropped")},
                {CatalogueText("tholex::SettingsDialog", "Trainer drop plays that don't match"),
                 CatalogueText("tholex::SettingsDialog", "Trainer: Share of won games below which a remembered play is dropped")}},
     .edit = {"v_echec_mac", "v_echec_cli",
              {CatalogueText("tholex::SettingsDialog", "Machine victorious percentage")},
              {CatalogueText("tholex::SettingsDialog", "Trainer victorious percentage")}},
     .shownTimes = 10},
    {.key = {.key = "mincoup", .integer = &PlayerParameters::mincoup, .defaultValue = 9},
     .low = 0, .high = 10, .control = OptionControl::HorizontalBar,
     .caption = CatalogueText("tholex::SettingsDialog", "at least"),
     .unit = CatalogueCount("tholex::SettingsDialog", "retries"), .unitCounts = true,
     .widget = {"cur_tent_mac", "cur_tent_cli",
                {CatalogueText("tholex::SettingsDialog", "Machine retries"),
                 CatalogueText("tholex::SettingsDialog", "Machine: Games a remembered play is tried at least")},
                {CatalogueText("tholex::SettingsDialog", "Trainer retries"),
                 CatalogueText("tholex::SettingsDialog", "Trainer: Games a remembered play is tried at least")}},
     .edit = {"v_tent_mac", "v_tent_cli",
              {CatalogueText("tholex::SettingsDialog", "Machine retries value")},
              {CatalogueText("tholex::SettingsDialog", "Trainer retries value")}}},
    {.key = {.key = "improvisation", .integer = &PlayerParameters::improvisation, .defaultValue = 2},
     .low = 0, .high = 10, .control = OptionControl::VerticalBar,
     .caption = CatalogueText("tholex::SettingsDialog", "inovation"),
     .widget = {"cur_bridexp_mac", "cur_bridexp_cli",
                {CatalogueText("tholex::SettingsDialog", "Machine inovation"),
                 CatalogueText("tholex::SettingsDialog", "Machine: How often the side tries a new play")},
                {CatalogueText("tholex::SettingsDialog", "Trainer inovation"),
                 CatalogueText("tholex::SettingsDialog", "Trainer: How often the side tries a new play")}},
     .edit = {"v_bridexp_mac", "v_bridexp_cli",
              {CatalogueText("tholex::SettingsDialog", "Machine inovation value")},
              {CatalogueText("tholex::SettingsDialog", "Trainer inovation value")}},
     // A typed value below 0 becomes 1, not the bar's low end.
     .typed = true, .takesTyped = true, .typedBelowLow = 1},
    {.key = {.key = "filtrechoix", .integer = &PlayerParameters::filtrechoix, .defaultValue = 7},
     .low = 1, .high = 7, .control = OptionControl::VerticalBar,
     .caption = CatalogueText("tholex::SettingsDialog", "Force"),
     .widget = {"cur_force_mac", "cur_force_cli",
                {CatalogueText("tholex::SettingsDialog", "Machine force"),
                 CatalogueText("tholex::SettingsDialog", "Machine: How far ahead the side looks")},
                {CatalogueText("tholex::SettingsDialog", "Trainer force"),
                 CatalogueText("tholex::SettingsDialog", "Trainer: How far ahead the side looks")}},
     .edit = {"v_force_mac", "v_force_cli",
              {CatalogueText("tholex::SettingsDialog", "Machine force value")},
              {CatalogueText("tholex::SettingsDialog", "Trainer force value")}},
     .shownTimes = -1, .shownPlus = 8, .typed = true},
    {.key = {.key = "massacre", .integer = &PlayerParameters::massacre, .defaultValue = 1},
     .caption = CatalogueText("tholex::SettingsDialog", "finish lines by determinism"),
     .widget = {"c_m_cgagnant", "c_c_cgagnant",
                {CatalogueText("tholex::SettingsDialog", "Machine finish lines"),
                 CatalogueText("tholex::SettingsDialog", "Machine: Completes its own line of four when it can")},
                {CatalogueText("tholex::SettingsDialog", "Trainer finish lines"),
                 CatalogueText("tholex::SettingsDialog", "Trainer: Completes its own line of four when it can")}}},
    {.key = {.key = "apprentissage", .integer = &PlayerParameters::apprentissage, .defaultValue = 1},
     .caption = CatalogueText("tholex::SettingsDialog", "learn"),
     .widget = {"m_apprendre", "c_apprendre",
                {CatalogueText("tholex::SettingsDialog", "Machine learn"),
                 CatalogueText("tholex::SettingsDialog", "Machine: Learns from its games")},
                {CatalogueText("tholex::SettingsDialog", "Trainer learn"),
                 CatalogueText("tholex::SettingsDialog", "Trainer: Learns from its games")}}},
    // Zero at load and set by the presets only; written after "avatar".
    {.key = {.key = "anti_enemi_lines", .integer = &PlayerParameters::anti_enemi_lines},
     .setAtStart = false, .writtenAfterAvatar = true,
     .caption = CatalogueText("tholex::SettingsDialog", "stop enemy lines by determinism"),
     .widget = {"m_antienmiline", "c_antienmiline",
                {CatalogueText("tholex::SettingsDialog", "Machine stop enemy lines"),
                 CatalogueText("tholex::SettingsDialog", "Machine: Blocks the other side's line of four")},
                {CatalogueText("tholex::SettingsDialog", "Trainer stop enemy lines"),
                 CatalogueText("tholex::SettingsDialog", "Trainer: Blocks the other side's line of four")}}},
    {.key = {.key = "antiperdant", .integer = &PlayerParameters::antiperdant, .defaultValue = 0},
     .caption = CatalogueText("tholex::SettingsDialog", "deny loosing plays by determinism"),
     .widget = {"m_couperdant", "c_couperdant",
                {CatalogueText("tholex::SettingsDialog", "Machine deny losing plays"),
                 CatalogueText("tholex::SettingsDialog", "Machine: Avoids a play that lets the other side win")},
                {CatalogueText("tholex::SettingsDialog", "Trainer deny losing plays"),
                 CatalogueText("tholex::SettingsDialog", "Trainer: Avoids a play that lets the other side win")}}},
    {.key = {.key = "auxiliaire", .integer = &PlayerParameters::auxiliaire, .defaultValue = 0},
     .caption = CatalogueText("tholex::SettingsDialog", "Auxiliary intelligence"),
     .widget = {"m_ia", "c_ia",
                {CatalogueText("tholex::SettingsDialog", "Machine auxiliary intelligence"),
                 CatalogueText("tholex::SettingsDialog", "Machine: Uses the auxiliary intelligence")},
                {CatalogueText("tholex::SettingsDialog", "Trainer auxiliary intelligence"),
                 CatalogueText("tholex::SettingsDialog", "Trainer: Uses the auxiliary intelligence")}}},
    // A preset without the key is the side as it plays without search,
    // whatever the previous preset said, and stays without it until a
    // look-ahead is set.
    {.key = {.key = "profondeur", .integer = &PlayerParameters::profondeur,
             .missing = KeyMissing::TakesDefault, .write = KeyWrite::OnceReadOrSet,
             .writtenLowest = 0, .writtenHighest = kMaxLookAhead},
     .low = 0, .high = kMaxLookAhead, .pageStep = 2, .setAtStart = false, .writtenAfterAvatar = true,
     .control = OptionControl::HorizontalBar,
     .caption = CatalogueText("tholex::SettingsDialog", "look ahead"),
     .widget = {"cur_prof_mac", "cur_prof_cli",
                {CatalogueText("tholex::SettingsDialog", "Machine look-ahead"),
                 CatalogueText("tholex::SettingsDialog", "Machine: how many moves ahead the side searches")},
                {CatalogueText("tholex::SettingsDialog", "Trainer look-ahead"),
                 CatalogueText("tholex::SettingsDialog", "Trainer: how many moves ahead the side searches")}},
     .edit = {"v_prof_mac", "v_prof_cli",
              {CatalogueText("tholex::SettingsDialog", "Machine look-ahead value")},
              {CatalogueText("tholex::SettingsDialog", "Trainer look-ahead value")}},
     .typed = true, .takesTyped = true},
    // A preset without the key is the side as it plays without the book and
    // the solver, whatever the previous preset said, and stays without it
    // until proof is set.
    {.key = {.key = "preuve", .integer = &PlayerParameters::preuve,
             .missing = KeyMissing::TakesDefault, .write = KeyWrite::OnceReadOrSet,
             .writtenLowest = 0, .writtenHighest = 1},
     .setAtStart = false, .writtenAfterAvatar = true, .control = OptionControl::None},
    // A preset without the key is the side that never overlooks its
    // tactics, whatever the previous preset said; set by the presets only.
    {.key = {.key = "distraction", .integer = &PlayerParameters::distraction,
             .missing = KeyMissing::TakesDefault, .write = KeyWrite::OnceReadOrSet,
             .writtenLowest = 0, .writtenHighest = 100},
     .setAtStart = false, .writtenAfterAvatar = true, .control = OptionControl::None},
};
// clang-format on

inline constexpr std::size_t kSideOptionCount = std::size(kSideOptions);

// A typed value is a position: the edits that take one show the position
// itself, and take typing.
constexpr bool TypedValuesArePositions() {
    for (const SideOption& option : kSideOptions) {
        if (option.takesTyped && (!option.typed || option.shownTimes != 1 || option.shownPlus != 0))
            return false;
    }
    return true;
}
static_assert(TypedValuesArePositions(), "an edit that takes a typed value shows the position");
static_assert(kSideOptionCount <= 32, "LearningPlayer::presetKeysRead holds a bit per option");

// The row of an option's field; nullptr for a field that is no option.
constexpr const SideOption* SideOptionOf(std::int32_t PlayerParameters::*field) {
    for (const SideOption& option : kSideOptions) {
        if (option.key.integer == field) return &option;
    }
    return nullptr;
}

// The option's value on the side.
constexpr std::int32_t& ValueOf(PlayerParameters& p, const SideOption& option) {
    return p.*option.key.integer;
}
constexpr std::int32_t ValueOf(const PlayerParameters& p, const SideOption& option) {
    return p.*option.key.integer;
}

}  // namespace tholex
