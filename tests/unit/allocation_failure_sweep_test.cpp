// Sweeps of allocations that fail: the nth allocation throws std::bad_alloc,
// at every position of every attribute and validity request of every item,
// of every method run and of defineItems, and of the registration functions. At each position the failure
// reaches the caller (or the request completes with its usual answer),
// nothing that the request made is left behind (the objects alive before and
// after are counted; the sanitizer build checks for leaks too), and the next
// request answers as before.
//
// This test program replaces the global operator new and delete, so that an
// allocation can be made to fail and the objects alive can be counted.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <sys/xattr.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/item_catalogue.h"
#include "dtm/module.h"
#include "dtmhost/reference_host.h"
#include "module/registration.h"
#include "null_host.h"
#include "sweep_support.h"

namespace allocations {

// The allocation that fails, counted from the arming (0: none).
long long failAt = 0;
// Allocations since the count was reset.
long long made = 0;
// Objects allocated and not yet deleted.
long long alive = 0;

// Not inlined into the operators: the compiler cannot then mistake the
// cleanup of a failed construction for a read of uninitialised memory.
[[gnu::noinline]] void* allocate(std::size_t size) {
    if (failAt > 0 && --failAt == 0) throw std::bad_alloc();
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) throw std::bad_alloc();
    ++made;
    ++alive;
    return memory;
}

[[gnu::noinline]] void release(void* memory) noexcept {
    if (memory == nullptr) return;
    --alive;
    std::free(memory);
}

}  // namespace allocations

void* operator new(std::size_t size) { return allocations::allocate(size); }
void* operator new[](std::size_t size) { return allocations::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocations::allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocations::allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept { allocations::release(memory); }
void operator delete[](void* memory) noexcept { allocations::release(memory); }
void operator delete(void* memory, std::size_t) noexcept { allocations::release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { allocations::release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { allocations::release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { allocations::release(memory); }

namespace {

using test::describe;
using test::hasValidity;

// Every position in the release build, which counts the objects left
// behind; under the sanitizers, which check for leaks and for memory used
// after it was freed, every third position of a request and every seventh of
// defineItems.
constexpr long long kRequestStride = test::kSanitized ? 3 : 1;
constexpr long long kDefineItemsStride = test::kSanitized ? 7 : 1;

// The number of allocations `work` makes.
long long allocationsOf(const std::function<void()>& work) {
    allocations::made = 0;
    work();
    return allocations::made;
}

class AllocationFailures : public ::testing::Test {
protected:
    void SetUp() override {
        host.bindCalculation(&calc);
        calc.attach(&host);
        calc.defineItems();
        host.clearCalls();
    }

    // Runs `request` plainly, then with its nth allocation failing for each
    // of its allocations in turn; answers the number of positions swept.
    // `settle` puts back what a run changes in the host.
    long long sweep(const std::string& what, const std::function<std::string()>& request,
                    const std::function<void()>& settle = [] {}) {
        settle();
        host.clearCalls();
        const std::string clean = request();
        settle();
        host.clearCalls();
        const long long positions = allocationsOf([&] { request(); });
        for (long long n = 1; n <= positions; n += kRequestStride) {
            SCOPED_TRACE(what + ": allocation " + std::to_string(n) + " of " + std::to_string(positions));
            settle();
            host.clearCalls();
            const long long alive = allocations::alive;
            std::string answer;
            bool failed = false;
            allocations::failAt = n;
            try {
                answer = request();
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            allocations::failAt = 0;
            if (!failed) {
                EXPECT_EQ(answer, clean);
            }
            std::string().swap(answer);
            settle();
            host.clearCalls();
            EXPECT_EQ(allocations::alive, alive) << "objects left behind";
            EXPECT_EQ(request(), clean) << "the next request";
            if (HasFailure()) return n;
        }
        return (positions + kRequestStride - 1) / kRequestStride;
    }

    std::string attributes(ItemId id) { return test::attributesOf(calc, host, id); }
    std::string validity(ItemId id) { return test::validityOf(calc, host, id); }

    std::string run(ItemId id) {
        std::unique_ptr<CDDObject> object = test::methodWithParameters(host, id);
        std::string answer = std::to_string(calc.executeMethod(host.context(), object.get(), nullptr, false));
        // The host's record of the context's deletion is left out: without
        // memory the host deletes the context unrecorded. That it was
        // deleted shows in the objects alive.
        for (const std::string& call : host.methodCalls())
            if (call != R"({"operation":"delete"})") answer += "\n" + call;
        return answer;
    }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

TEST_F(AllocationFailures, AtEveryAllocationOfEveryAttributeAndValidityRequest) {
    long long positions = 0;
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        const std::string name = kItemCatalogue[id].name;
        positions += sweep(name + " attributes", [&] { return attributes(id); });
        if (hasValidity(kItemCatalogue[id].kind)) positions += sweep(name + " validity", [&] { return validity(id); });
        ASSERT_FALSE(HasFailure());
    }
    RecordProperty("positions", std::to_string(positions));
}

TEST_F(AllocationFailures, AtEveryAllocationOfEveryMethodRun) {
    const auto values = host.setValues();
    long long positions = 0;
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        if (kItemCatalogue[id].kind != objectKindMethod) continue;
        positions += sweep(kItemCatalogue[id].name, [&] { return run(id); },
                           [&] {
                               host.restoreValues(values);
                               host.methodScript().answers = std::vector<std::string>(4, "1");
                           });
        ASSERT_FALSE(HasFailure());
    }
    RecordProperty("positions", std::to_string(positions));
}

// defineItems with a host that keeps nothing, so that the allocations are
// the module's own.
TEST_F(AllocationFailures, AtEveryAllocationOfDefineItems) {
    test::NullValueHost light;
    CAttributeCalculation definer;
    definer.attach(&light);
    definer.defineItems();
    const int registrations = light.registrations();
    const long long positions = allocationsOf([&] { definer.defineItems(); });
    long long swept = 0;
    for (long long n = 1; n <= positions; n += kDefineItemsStride, ++swept) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(positions));
        const long long alive = allocations::alive;
        allocations::failAt = n;
        EXPECT_THROW(definer.defineItems(), std::bad_alloc);
        allocations::failAt = 0;
        EXPECT_EQ(allocations::alive, alive) << "objects left behind";
        // A complete run afterwards registers everything (checked at every
        // 16th position, to keep the sweep fast).
        if (swept % 16 == 0) {
            const int before = light.registrations();
            definer.defineItems();
            EXPECT_EQ(light.registrations() - before, registrations);
        }
        ASSERT_FALSE(HasFailure());
    }
    RecordProperty("positions", std::to_string(swept));
}

std::optional<std::string> contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The registration functions answer a failed allocation with their error
// code, throw nothing, and leave the registry file as it was or complete,
// with no temporary beside it: the file carries a user extended attribute,
// so that copying it to the new file allocates after the temporary is made.
TEST(AllocationFailuresOfRegistration, AnswerWithTheErrorCodeAndLeaveTheFileWhole) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dtm-alloc-reg-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path directory = pattern;
    const std::filesystem::path file = directory / "registry.reg";
    std::optional<std::string> saved;
    if (const char* old = std::getenv("DTM_REGISTRY_FILE")) saved = old;
    setenv("DTM_REGISTRY_FILE", file.c_str(), 1);

    const std::string unregistered = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Elsewhere]\n\"Name\"=\"text\"\n\n";
    std::ofstream(file, std::ios::binary) << unregistered;
    ASSERT_EQ(DllRegisterServer(), 0);
    const std::optional<std::string> registered = contentsOf(file);
    ASSERT_TRUE(registered.has_value());
    // Unregistering keeps the keys above the module's own.
    ASSERT_EQ(DllUnregisterServer(), 0);
    const std::optional<std::string> unregisteredAgain = contentsOf(file);
    ASSERT_TRUE(unregisteredAgain.has_value());

    // Its name and value longer than a string holds without allocating.
    auto withAttribute = [&] {
        const std::string value(64, 'v');
        return ::setxattr(file.c_str(), "user.origin.of.this.file", value.data(), value.size(), 0) == 0;
    };
    struct Function {
        const char* name;
        DllRegisterServerFn call;
        const std::string& from;
        const std::string& to;
    };
    const Function functions[] = {{"DllRegisterServer", &DllRegisterServer, unregistered, *registered},
                                  {"DllUnregisterServer", &DllUnregisterServer, *registered, *unregisteredAgain}};
    for (const Function& function : functions) {
        std::ofstream(file, std::ios::binary) << function.from;
        withAttribute();
        const long long positions = allocationsOf([&] { function.call(); });
        ASSERT_GT(positions, 0);
        for (long long n = 1; n <= positions; ++n) {
            SCOPED_TRACE(std::string(function.name) + ": allocation " + std::to_string(n));
            std::ofstream(file, std::ios::binary) << function.from;
            if (!withAttribute() && n == 1)
                std::printf("without a user extended attribute: %s\n", std::strerror(errno));
            std::int32_t result = 0;
            testing::internal::CaptureStderr();
            allocations::failAt = n;
            EXPECT_NO_THROW(result = function.call());
            allocations::failAt = 0;
            testing::internal::GetCapturedStderr();
            const std::optional<std::string> after = contentsOf(file);
            for (const auto& entry : std::filesystem::directory_iterator(directory))
                EXPECT_THAT(entry.path().filename().string(), ::testing::AnyOf("registry.reg", "registry.reg.lock"));
            if (result == 0) {
                EXPECT_EQ(after, function.to);
            } else {
                EXPECT_EQ(result, kRegistrationFailed);
                EXPECT_EQ(after, function.from);
            }
            ASSERT_FALSE(HasFailure());
        }
    }

    if (saved) setenv("DTM_REGISTRY_FILE", saved->c_str(), 1);
    else unsetenv("DTM_REGISTRY_FILE");
    std::filesystem::remove_all(directory);
}

}  // namespace
