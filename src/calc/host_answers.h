// HostAnswers: what one builder run got from the host, in the order it
// asked, so that the run can do its work once more without asking again
// (see CAttributeCalculation::Build).
//
// It holds the answers alone (a value, an object, a server, or none): what
// they point to stays with the run's temporary-object list, or with the
// host, until the run ends.
#pragma once

#include <cstddef>
#include <vector>

class HostAnswers {
public:
    HostAnswers() = default;
    HostAnswers(const HostAnswers&) = delete;
    HostAnswers& operator=(const HostAnswers&) = delete;

    // The answer of `ask` (a pointer), noted. Once the run answers again,
    // the next answer noted instead, and `ask` is not called. An answer is
    // noted after `ask` returned: `ask` keeps what it obtained before the
    // note may fail.
    template <class Ask>
    auto get(Ask&& ask) -> decltype(ask()) {
        using Answer = decltype(ask());
        if (again_) return static_cast<Answer>(const_cast<void*>(next()));
        Answer answer = ask();
        note(answer);
        return answer;
    }

    // From now on every answer comes from the notes, the first one first.
    void answerAgain() {
        again_ = true;
        position_ = 0;
    }

private:
    void note(const void* answer);
    // The next answer noted; none (null) past the last one.
    const void* next();

    // The first answers in the object itself: most runs get no more and
    // allocate nothing for them.
    static constexpr std::size_t kInPlace = 8;
    const void* inPlace_[kInPlace] = {};
    std::vector<const void*> more_;
    std::size_t count_ = 0;
    std::size_t position_ = 0;
    bool again_ = false;
};
