#pragma once
// What the tool says about the read-back after a write, for one radio and for a fleet.
#include <cstddef>
#include <string>

#include "model/AddressRange.h"

constexpr char VerifiedText[] = "Verified: the radio holds every byte written.";
constexpr char ReadBackFailedText[] = "The data was written, but reading it back failed: it is not verified.";

// "Verify failed: N written bytes differ in the radio."
std::string MismatchText(size_t differences);
// The written range the read-back did not reach.
std::string UnverifiedText(const AddressRange& range);
