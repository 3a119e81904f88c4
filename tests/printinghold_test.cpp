/*
 * PrintingHold keeps a shared flag set while any instance exists, so releasing the first of two
 * holders leaves it set until the second goes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/PrintingHold.h"

TEST(PrintingHold, TheFlagClearsOnlyWhenTheLastHolderLetsGo)
{
    EXPECT_FALSE(PrintingHold::Held());
    auto first = std::make_unique<PrintingHold>();
    auto second = std::make_unique<PrintingHold>();
    first.reset();
    EXPECT_TRUE(PrintingHold::Held()) << "the second holder is still open";
    second.reset();
    EXPECT_FALSE(PrintingHold::Held());
}
