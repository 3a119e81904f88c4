#pragma once
// String-keyed hash tables for the name lookups of the cell description language. They are
// filled once and then only read; adding a name twice means two definitions of one name, which
// is a fatal configuration error.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Bucket of a name in a table of `size` buckets. Bytes count as signed values, and the step
// halves whenever the byte that follows (the terminating NUL after the last) has its lowest bit
// set; names written by older tools must keep landing in the same buckets.
std::uint32_t HashBucket(const std::string& name, std::uint32_t size);
// The fatal stop of a second insertion of a name.
[[noreturn]] void StopOverlappedHash(const char* message);

// Chained table shared by both kinds; `Value` is stored, never owned.
template <typename Value>
class HashChains {
public:
    struct Node {
        std::string name;
        Value value;
        std::unique_ptr<Node> next;
    };

    HashChains(std::uint32_t size, const char* overlapMessage)
        : buckets_(size == 0 ? DefaultSize : size), overlapMessage_(overlapMessage)
    {
    }
    ~HashChains()
    {
        // Unlinks each chain node by node, so that a long chain cannot exhaust the stack.
        for (auto& head : buckets_)
            while (head)
                head = std::move(head->next);
    }
    HashChains(const HashChains&) = delete;
    HashChains& operator=(const HashChains&) = delete;

    std::uint32_t Size() const { return static_cast<std::uint32_t>(buckets_.size()); }

    // Inserts at the head of the name's chain; a name already present is a fatal stop.
    void Add(const std::string& name, Value value)
    {
        if (Find(name))
            StopOverlappedHash(overlapMessage_);
        auto& head = buckets_[HashBucket(name, Size())];
        head = std::unique_ptr<Node>(new Node{name, value, std::move(head)});
    }

    // The node whose name equals `name` byte for byte, or nullptr.
    const Node* Find(const std::string& name) const
    {
        for (const Node* node = buckets_[HashBucket(name, Size())].get(); node; node = node->next.get())
            if (node->name == name)
                return node;
        return nullptr;
    }

    static constexpr std::uint32_t DefaultSize = 1031;

private:
    std::vector<std::unique_ptr<Node>> buckets_;
    const char* overlapMessage_;
};

// Name to number: colour names, category and cell names.
class cmcHash : public HashChains<std::int32_t> {
public:
    explicit cmcHash(std::uint32_t size = 0) : HashChains(size, "Overlapped Hash table.") {}
};

// Name to a record owned elsewhere: the value-text cache of selection lists.
template <typename Record>
class cmcHash2 : public HashChains<Record*> {
public:
    explicit cmcHash2(std::uint32_t size = 0) : HashChains<Record*>(size, "Overlapped Hash2 table.") {}
};
