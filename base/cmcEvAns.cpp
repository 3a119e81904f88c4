#include "base/cmcEvAns.h"

cmcEvAns* cmcEvFrames::Open()
{
    cmcEvAns* outer = current_;
    outer->child = std::make_unique<cmcEvAns>();
    outer->child->parent = outer;
    current_ = outer->child.get();
    return outer;
}

void cmcEvFrames::Answer(std::intptr_t first, std::int32_t second, const void* data, int length)
{
    // Outside a request there is no frame to fill; answering into the root would leave the
    // current frame off the root for good.
    if (!current_->parent)
        return;
    current_->first = first;
    current_->second = second;
    if (data && length > 0) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        current_->data.assign(bytes, bytes + length);
    }
    current_->next = std::make_unique<cmcEvAns>();
    current_->next->prev = current_;
    current_->next->parent = current_->parent;
    current_ = current_->next.get();
}

const cmcEvAns* cmcEvFrames::Close(cmcEvAns* outer)
{
    cmcEvAns* tail = current_; // the empty frame after the last answer
    current_ = outer;
    if (tail->prev)
        tail->prev->next.reset();
    else
        outer->child.reset(); // nobody answered
    return outer->child.get();
}
