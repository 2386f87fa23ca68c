#include "platform/core/Exit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

namespace vindemar::test {

TEST(Exit, EndsWithTheGivenStatusAndKeepsWhatWasStillBuffered)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // A buffered stream of its own, which nothing but a flush of every stream empties.
            std::FILE* log = fdopen(dup(STDERR_FILENO), "w");
            std::fputs("the last words", log);
            exitWithoutUnloading(3);
        },
        testing::ExitedWithCode(3), "the last words");
}

} // namespace vindemar::test
