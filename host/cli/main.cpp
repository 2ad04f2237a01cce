// dtmhost: loads an attribute-calculation module file as a host would and
// shows what it computes.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "commands.h"

namespace {

// Standard output, written with write(2) and kept apart from stdio, so that
// a failed write is seen at once with its reason.
class StandardOutput : public std::streambuf {
public:
    StandardOutput() { setp(buffer_, buffer_ + sizeof buffer_); }
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // The reason of the first failed write (an errno value), or 0.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain() {
        if (error_ != 0) return false;
        const char* data = pbase();
        auto size = static_cast<std::size_t>(pptr() - pbase());
        while (size > 0) {
            const ssize_t n = ::write(STDOUT_FILENO, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error_ = n < 0 ? errno : EIO;
                return false;
            }
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return true;
    }

    char buffer_[1 << 16];
    int error_ = 0;
};

// True when file descriptor `fd` is not open.
bool isClosed(int fd) { return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF; }

// Puts /dev/null in place of standard streams that the caller closed, so
// that no file that dtmhost opens (the module file, a registry or lock file,
// a resource's file) takes their number and receives output meant for them.
// Answers whether standard output was closed.
bool guardStandardStreams() {
    const bool outputClosed = isClosed(STDOUT_FILENO);
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (!isClosed(fd)) continue;
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
    return outputClosed;
}

int outputFailed(const std::string& reason) {
    std::cerr << "dtmhost: cannot write the output: " << reason << "\n";
    return dtmhost::cli::kFailure;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace dtmhost::cli;
    // A file-size limit makes a write fail with its reason (EFBIG, "File
    // too large"), which dtmhost reports, instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const bool outputClosed = guardStandardStreams();
    StandardOutput output;
    std::ostream out(&output);
    // A failed write ends the command at once instead of computing output
    // that nobody receives.
    out.exceptions(std::ios::badbit);
    int status = kFailure;
    try {
        Options options;
        status = parse(argc, argv, options, out, std::cerr);
        if (status == kUsage) return status;
        // Nothing is done whose outcome cannot be reported.
        if (outputClosed) return outputFailed("standard output is closed");
        try {
            if (status < 0) status = run(options, out, std::cerr);
        } catch (const std::ios_base::failure&) {
            throw;
        } catch (const std::invalid_argument& e) {
            std::cerr << "dtmhost: " << e.what() << "\n";
            status = kUsage;
        } catch (const std::exception& e) {
            std::cerr << "dtmhost: " << e.what() << "\n";
            status = kFailure;
        }
        // Output that does not arrive is a failure, also when only this last
        // flush fails.
        out.flush();
        return status;
    } catch (const std::ios_base::failure&) {
        return outputFailed(output.error() != 0 ? std::strerror(output.error()) : "write error");
    }
}
