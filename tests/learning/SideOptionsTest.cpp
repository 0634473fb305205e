#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "learning/LearningPlayer.h"
#include "learning/SideOptions.h"

namespace tholex {
namespace {

struct FieldCase {
    std::string_view key;
    std::int32_t PlayerParameters::*field;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.key;
}

// The oracle, written by the fields' names: each preset key holds the field
// of its own name.
constexpr FieldCase kFieldCases[] = {
    {"maxratio", &PlayerParameters::maxratio},
    {"mincoup", &PlayerParameters::mincoup},
    {"improvisation", &PlayerParameters::improvisation},
    {"filtrechoix", &PlayerParameters::filtrechoix},
    {"massacre", &PlayerParameters::massacre},
    {"apprentissage", &PlayerParameters::apprentissage},
    {"anti_enemi_lines", &PlayerParameters::anti_enemi_lines},
    {"antiperdant", &PlayerParameters::antiperdant},
    {"auxiliaire", &PlayerParameters::auxiliaire},
    {"profondeur", &PlayerParameters::profondeur},
    {"preuve", &PlayerParameters::preuve},
    {"distraction", &PlayerParameters::distraction},
};

class SideOptionFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(SideOptionFieldTest, TheRowOfAFieldHasTheFieldsKey) {
    const SideOption* option = SideOptionOf(GetParam().field);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->key.key, GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Fields, SideOptionFieldTest, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.key); });

TEST(SideOptionsTest, EveryRowIsAFieldOfTheOracle) {
    for (const SideOption& option : kSideOptions) {
        bool known = false;
        for (const FieldCase& c : kFieldCases) known = known || c.field == option.key.integer;
        EXPECT_TRUE(known) << option.key.key << " holds a field the oracle does not name";
    }
}

// Each control is found by its object name: no name serves two controls.
TEST(SideOptionsTest, EveryObjectNameIsUsedOnce) {
    std::set<std::string_view> names;
    for (const SideOption& option : kSideOptions) {
        for (const OptionWidget* widget : {&option.widget, &option.edit}) {
            for (std::string_view name : {widget->machineName, widget->trainerName}) {
                if (name.empty()) continue;
                EXPECT_TRUE(names.insert(name).second) << name;
            }
        }
    }
}

// What the dialog needs of each row: a box has no edit, a bar has one, each
// control says something to assistive technology, and the default lies in
// the range the control offers.
TEST(SideOptionsTest, EachRowDescribesItsControls) {
    for (const SideOption& option : kSideOptions) {
        SCOPED_TRACE(std::string(option.key.key));
        if (option.control == OptionControl::None) {
            // Set by the presets only: nothing to show, a range of 0 and 1.
            EXPECT_TRUE(option.widget.machineName.empty());
            EXPECT_TRUE(option.edit.machineName.empty());
            EXPECT_EQ(option.low, 0);
            EXPECT_EQ(option.high, 1);
            continue;
        }
        EXPECT_FALSE(option.caption.empty());
        EXPECT_LE(option.low, option.key.defaultValue);
        EXPECT_LE(option.key.defaultValue, option.high);
        EXPECT_FALSE(option.widget.machine.name.empty());
        EXPECT_FALSE(option.widget.trainer.description.empty());
        const bool bar = option.control != OptionControl::Check;
        EXPECT_EQ(!option.edit.machineName.empty(), bar);
        EXPECT_EQ(!option.edit.trainer.name.empty(), bar);
        EXPECT_TRUE(option.edit.machine.description.empty()) << "described as its bar";
        if (!bar) {
            EXPECT_EQ(option.low, 0);
            EXPECT_EQ(option.high, 1);
        }
    }
}

}  // namespace
}  // namespace tholex
