#pragma once
// A state of the program that holds while at least one object of the class lives, so that it
// ends however the scope that set it is left. Each `Tag` is a state of its own.
template <typename Tag>
class ScopedState {
public:
    ScopedState() { ++holders_; }
    ~ScopedState() { --holders_; }
    ScopedState(const ScopedState&) = delete;
    ScopedState& operator=(const ScopedState&) = delete;
    static bool Now() { return holders_ > 0; }

private:
    static inline int holders_ = 0;
};
