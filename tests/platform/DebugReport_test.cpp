// Debug reports: one line on stderr, or into the innermost recorder; the
// run goes on either way.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/DebugReport.h"

TEST(DebugReport, TheInnermostRecorderSeesTheReports)
{
    platform::DebugReportRecorder outer;
    platform::DebugReport("first");
    {
        platform::DebugReportRecorder inner;
        platform::DebugReport("second");
        ASSERT_EQ(inner.Reports().size(), 1u);
        EXPECT_NE(inner.Reports()[0].find("DebugReport_test.cpp("), std::string::npos) << inner.Reports()[0];
        EXPECT_TRUE(inner.Reports()[0].ends_with("): second")) << inner.Reports()[0];
    }
    platform::DebugReport("third");
    ASSERT_EQ(outer.Reports().size(), 2u);
    EXPECT_TRUE(outer.Reports()[0].ends_with("): first"));
    EXPECT_TRUE(outer.Reports()[1].ends_with("): third"));
}

TEST(DebugReport, WithoutARecorderItIsOneLineOnStderr)
{
    ::testing::internal::CaptureStderr();
    platform::DebugReport("no part selected");
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(written.ends_with("): no part selected\n")) << written;
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1);
}
