#pragma once
// What a transmit cell shows when its value is the receive one's (frequency or tone), and so
// what a table exported from the cells holds there.
inline constexpr char SameAsReceiveText[] = "<-";
