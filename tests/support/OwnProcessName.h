#pragma once
// The name the system gives this test process (what another program sees holding a line), which
// depends on the test program the test is linked into.
#include <string>

std::string OwnProcessName();
