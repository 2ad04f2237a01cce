// CStrPP: the model's 8-bit string. All texts of the project are UTF-8 (or
// whatever bytes the device description carries); the class never converts.
#pragma once

#include <string>
#include <string_view>
#include <cstddef>

#include "ddmodel/base.h"

// The characters of every empty text: a zero kept by the model library. An
// empty text made by a module points here, never into the module's own file,
// so it stays readable after the module is unloaded.
extern DDMODEL_API const char ddmodelEmptyText[1];

class DDMODEL_API CStrPP {
public:
    CStrPP() noexcept = default;
    CStrPP(const char* text);  // NOLINT: implicit, as texts are passed everywhere
    CStrPP(const char* text, int length);
    explicit CStrPP(std::string_view text);
    explicit CStrPP(const std::string& text) : CStrPP(std::string_view(text)) {}
    CStrPP(const CStrPP& other) noexcept;
    CStrPP(CStrPP&& other) noexcept;
    virtual ~CStrPP();

    // A text that lives as long as the process: the model library keeps one
    // copy of each distinct content on its heap and never frees it, and its
    // copies share it without a reference count. For the constant texts a
    // module puts again and again: a copy costs no allocation and no atomic
    // operation, and it stays readable after the module is unloaded. Each
    // call looks the content up under a lock; callers make such a text once
    // and keep it.
    static CStrPP constant(std::string_view text);

    CStrPP& operator=(const char* text);
    CStrPP& operator=(const CStrPP& other) noexcept;
    CStrPP& operator=(CStrPP&& other) noexcept;

    CStrPP& operator+=(const CStrPP& other);
    CStrPP& operator+=(const char* text);
    CStrPP& operator+=(char c);

    int GetLength() const { return static_cast<int>(size_); }
    bool IsEmpty() const { return size_ == 0; }
    const char* c_str() const { return data_; }
    std::string str() const { return std::string(data_, size_); }
    std::string_view view() const { return {data_, size_}; }
    char GetAt(int index) const;

    // Position of the first `c` at or after `start`, or -1.
    int Find(char c, int start = 0) const;
    // Position of the last `c`, or -1.
    int FindLast(char c) const;
    // The first `count` characters; an empty text for a negative count, the
    // whole text for a count beyond its length.
    CStrPP Left(int count) const;
    // The text from `start` on; empty when `start` lies beyond the end.
    CStrPP Mid(int start) const;

    friend bool operator==(const CStrPP& a, const CStrPP& b) { return a.view() == b.view(); }
    friend bool operator!=(const CStrPP& a, const CStrPP& b) { return a.view() != b.view(); }
    friend bool operator==(const CStrPP& a, const char* b) { return a.view() == std::string_view(b ? b : ""); }
    friend bool operator!=(const CStrPP& a, const char* b) { return !(a == b); }

private:
    // The text is never changed in place: copies share it, in a block with a
    // reference count; the empty text and constant texts need none.
    struct Shared;
    void release() noexcept;
    void assign(std::string_view text);

    const char* data_ = ddmodelEmptyText;
    std::size_t size_ = 0;
    Shared* shared_ = nullptr;
};

DDMODEL_API CStrPP operator+(const CStrPP& a, const CStrPP& b);
DDMODEL_API CStrPP operator+(const CStrPP& a, const char* b);
