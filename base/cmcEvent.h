#pragma once
// One event as listeners receive it. Object and value are pointer-sized because either may
// carry a window as well as a number.
#include <cstdint>
#include <string>
#include <vector>

#include "base/EventNumbers.h"

enum class EvMode : std::int32_t { Posted = 0, Sent = 1, Request = 2 };

struct cmcEvent {
    ev::Code code = 0;
    EvMode mode = EvMode::Posted;
    std::intptr_t object = 0;
    std::intptr_t value = 0;
    std::vector<std::uint8_t> data; // a private copy of the argument bytes; empty when none

    // The data read as text: up to its first zero byte, or all of it.
    std::string Text() const
    {
        std::string text(data.begin(), data.end());
        return text.substr(0, text.find('\0'));
    }
};

// For windows and other objects passed as an event argument.
inline std::intptr_t EvArg(const void* pointer) { return reinterpret_cast<std::intptr_t>(pointer); }
