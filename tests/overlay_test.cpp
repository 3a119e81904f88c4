#include <gtest/gtest.h>

#include "overlay/cmcGTex.h"
#include "support/MessageCapture.h"

TEST(Overlay, Placeholder) { EXPECT_TRUE(true); }
