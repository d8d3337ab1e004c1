#include "rules/SkillEffect.h"

#include "tests/Describe.h"
#include "tests/SkillCases.h"

#include <gtest/gtest.h>

namespace {

TEST(SkillEffect, Outcomes)
{
    for (const SkillCase &row : SkillCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Describe(CalculateSkillEffect(row.Request)), row.Expected);
    }
}

} // namespace
