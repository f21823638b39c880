/*
 * Checks the text forms of quaternions and vectors in both directions. The scan tests prefill the
 * target with a marker value, run a table of inputs and compare the returned count and the
 * components, so a write past the first mismatch shows up. The last test formats values, under a
 * decimal-comma locale where one is installed, and scans the vector text back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "math/TextForms.h"

namespace vantor {
namespace {

constexpr float kOwner = -99.0f;  // what each component held before the scan

struct ScanCase {
    const char* text;
    int assigned;
    float expected[4];  // kOwner where the scan must not have written
};

TEST(TextForms, QuatScanStopsAtTheFirstMismatchAndKeepsTheRest) {
    const ScanCase cases[] = {
        {"Q(0.662581 -0.379741 -0.617691 -0.178980)", 4, {0.662581f, -0.379741f, -0.617691f, -0.178980f}},
        {"Q(1e2 -2.5E-1 +3 .5)", 4, {100, -0.25f, 3, 0.5f}},
        {"Q( 1\t\t2   3\n4)", 4, {1, 2, 3, 4}},  // blanks match any run of white space
        {"Q(1 2 3)", 3, {1, 2, 3, kOwner}},
        {"Q(1 2 x 4)", 2, {1, 2, kOwner, kOwner}},
        {"Q(1,5 2 3 4)", 1, {1, kOwner, kOwner, kOwner}},  // a comma is no decimal point
        {"Q (1 2 3 4)", 0, {kOwner, kOwner, kOwner, kOwner}},
        {"V(1 2 3 4)", 0, {kOwner, kOwner, kOwner, kOwner}},
        {"", 0, {kOwner, kOwner, kOwner, kOwner}},
    };
    for (const ScanCase& c : cases) {
        // Refilled for each row, so a value scanned from one text cannot pass for a result of the
        // next.
        Quat q(kOwner, kOwner, kOwner, kOwner);
        EXPECT_EQ(scanQuat(c.text, q), c.assigned) << c.text;
        EXPECT_FLOAT_EQ(q.x, c.expected[0]) << c.text;
        EXPECT_FLOAT_EQ(q.y, c.expected[1]) << c.text;
        EXPECT_FLOAT_EQ(q.z, c.expected[2]) << c.text;
        EXPECT_FLOAT_EQ(q.w, c.expected[3]) << c.text;
    }
}

TEST(TextForms, VecScanStopsAtTheFirstMismatchAndKeepsTheRest) {
    // Rows here give three values; expected[3] is then zero and is not compared. Text after the
    // closing parenthesis does not lower the count.
    const ScanCase cases[] = {
        {"V(1 2 3)", 3, {1, 2, 3}},
        {"V(-1.5 0 2e1) trailing words", 3, {-1.5f, 0, 20}},
        {"V(1 2)", 2, {1, 2, kOwner}},
        {"V(nope)", 0, {kOwner, kOwner, kOwner}},
        {"v(1 2 3)", 0, {kOwner, kOwner, kOwner}},
    };
    for (const ScanCase& c : cases) {
        Vec3 v(kOwner, kOwner, kOwner);
        EXPECT_EQ(scanVec3(c.text, v), c.assigned) << c.text;
        EXPECT_FLOAT_EQ(v.x, c.expected[0]) << c.text;
        EXPECT_FLOAT_EQ(v.y, c.expected[1]) << c.text;
        EXPECT_FLOAT_EQ(v.z, c.expected[2]) << c.text;
    }
}

TEST(TextForms, WrittenFormsReadBackAndIgnoreTheUserLocale) {
    const char* previous = setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that the query returned.
    std::string saved = previous ? previous : "C";
    // Where a locale with a decimal comma is installed, it must make no difference.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (setlocale(LC_NUMERIC, name) != nullptr) break;

    char text[128];
    formatQuat(text, sizeof text, Quat(0.5f, -0.25f, 2.0f, -1.0f));
    EXPECT_STREQ(text, "Q(0.500000 -0.250000 2.000000 -1.000000)");
    formatVec3(text, sizeof text, Vec3(1.5f, 0, -3));
    EXPECT_STREQ(text, "V(1.500000 0.000000 -3.000000)");
    Vec3 v;
    EXPECT_EQ(scanVec3(text, v), 3);
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.z, -3.0f);

    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace vantor
