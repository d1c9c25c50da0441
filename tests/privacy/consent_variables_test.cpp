/*
 * Checks how a variable's name decides the conversion of its value, and what outlives a run. The
 * first test writes to one set of variables and reads each value back as text. The second saves,
 * then loads through a second Stores on the same folder, as a restarted program would.
 */
#include "privacy/consent_variables.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace zoo {
namespace {

class ConsentVariablesTest : public testing::Test {
protected:
    QTemporaryDir folder;
    Stores stores{folder.path()};
    ConsentVariables variables{stores};
};

TEST_F(ConsentVariablesTest, ANamesPrefixConvertsItsValue) {
    // int_ cuts toward zero and wraps at 32 bits: 4294967297 is 2^32 + 1 and gives 1.
    const std::tuple<QString, ScriptValue, QString> cases[] = {
        {"int_a", -3.9, "-3"},
        {"int_a", " 0x1F ", "31"},
        {"int_a", "12abc", "0"},
        {"int_a", 4294967297.0, "1"},
        {"int_a", 1e300, "0"},
        {"int_a", true, "1"},
        {"int_a", "null", "null"},
        {"num_a", "", "0"},
        {"num_a", "-.5e1", "-5"},
        {"num_a", "5.", "5"},
        {"num_a", "inf", "NaN"},
        {"num_a", "1,5", "NaN"},
        {"str_a", 0.1, "0.1"},
        {"str_a", 1e9, "1000000000"},
        {"bol_a", "false", "true"},
        {"bol_a", "", "false"},
        {"bol_a", std::nan(""), "false"},
        {"int", 1, "null"},
        {"other_a", 1, "null"},
    };
    for (const auto& [name, value, expected] : cases) {
        variables.setVal(name, value);
        EXPECT_EQ(variables.getVal(name).toText(), expected) << qPrintable(value.toText());
    }
    // The rows share one set of variables, so repeated names overwrite; int and other_a were not
    // stored at all.
    EXPECT_EQ(variables.dicVal().size(), 4U);
}

TEST_F(ConsentVariablesTest, WhatWasSavedSurvivesAKill) {
    variables.setVal("int_age", {});
    variables.setVal("str_country", "EU");
    variables.setVal("bol_a", false);
    variables.setVal("num_big", "-1e999");
    variables.setUnconverted("int_btn_consent", 0.5);
    variables.keepScript("script");
    variables.save();
    const auto saved = variables.dicVal();
    variables.setVal("int_unsaved", 1);

    Stores nextRun(folder.path());
    ConsentVariables loaded(nextRun);
    loaded.load();
    EXPECT_EQ(loaded.dicVal(), saved);
    // dicVal keeps the raw 0.5, while getVal applies int_ on reading and gives 0.
    EXPECT_EQ(loaded.getVal("int_btn_consent"), 0);
    EXPECT_EQ(loaded.defaultSettingsData(), "script");
}

} // namespace
} // namespace zoo
