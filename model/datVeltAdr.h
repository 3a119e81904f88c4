#pragma once
// The address ranges of MSK signalling, all derived from the number of individual addresses N
// kept in the image: individuals 0 ... N - 1, groups N ... 4095, identity group 0 like the
// individuals and groups 1-7 like the groups, every call list over all addresses.
#include <cstdint>

struct AddressSpan {
    int first = 0;
    int last = -1;  // empty when last < first
    bool Holds(int address) const { return address >= first && address <= last; }
};

class datVeltAdr {
public:
    static constexpr int HighestAddress = 4095;
    static constexpr int IdentityGroups = 8;
    static constexpr int CallLists = 32;

    explicit datVeltAdr(std::uint8_t* image);

    int Individuals() const { return count_; }
    // Writes N (limited to 0 ... 4096) back and derives the ranges again.
    void SetIndividuals(int count);

    AddressSpan Individual() const { return {0, count_ - 1}; }
    AddressSpan Group() const { return {count_, HighestAddress}; }
    AddressSpan IdentityGroup(int group) const { return group == 0 ? Individual() : Group(); }
    AddressSpan CallList(int) const { return {0, HighestAddress}; }

private:
    std::uint8_t* image_;
    int count_;
};
