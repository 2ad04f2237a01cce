// A filter of system calls that answers the calls named, by their numbers on
// this machine, with EPERM, as a container's filter answers the calls that
// it does not know; every other call goes through.
#pragma once

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>

#include <cerrno>
#include <cstddef>
#include <vector>

namespace test_tools {

#if defined(__x86_64__)
inline constexpr unsigned kThisArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr unsigned kThisArchitecture = AUDIT_ARCH_AARCH64;
#elif defined(__riscv) && __riscv_xlen == 64
inline constexpr unsigned kThisArchitecture = AUDIT_ARCH_RISCV64;
#elif defined(__powerpc64__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
inline constexpr unsigned kThisArchitecture = AUDIT_ARCH_PPC64LE;
#elif defined(__s390x__)
inline constexpr unsigned kThisArchitecture = AUDIT_ARCH_S390X;
#else
#error "the filter knows no audit architecture for this machine"
#endif

// Installs the filter on this thread and everything that it starts or
// executes from now on; false with errno set where the system refuses it.
// A call of another architecture (a 32-bit program's) goes through: its
// numbers are other calls.
inline bool denyCalls(const std::vector<long>& calls) {
    const auto answer = [](unsigned value) -> sock_filter { return BPF_STMT(BPF_RET | BPF_K, value); };
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kThisArchitecture, 1, 0),
        answer(SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    // Each named call jumps to the last instruction, the refusal; the one
    // before it lets every other call through.
    for (std::size_t i = 0; i < calls.size(); ++i)
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(calls[i]),
                                  static_cast<unsigned char>(calls.size() - i), 0));
    filter.push_back(answer(SECCOMP_RET_ALLOW));
    filter.push_back(answer(SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace test_tools
