#include "calc/host_answers.h"

#include <cassert>

void HostAnswers::note(const void* answer) {
    if (count_ < kInPlace)
        inPlace_[count_] = answer;
    else
        more_.push_back(answer);
    ++count_;
}

const void* HostAnswers::next() {
    // A run asks the same questions when it answers again; more would be a
    // fault of the run, answered with none.
    assert(position_ < count_ && "a run asks more when it answers again than it asked the host");
    if (position_ >= count_) return nullptr;
    const std::size_t k = position_++;
    return k < kInPlace ? inPlace_[k] : more_[k - kInPlace];
}
