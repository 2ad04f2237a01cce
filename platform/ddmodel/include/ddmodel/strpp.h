// CStrPP: the model's 8-bit string. All texts of the project are UTF-8 (or
// whatever bytes the device description carries); the class never converts.
#pragma once

#include <string>
#include <string_view>

#include "ddmodel/base.h"

class DDMODEL_API CStrPP {
public:
    CStrPP();
    CStrPP(const char* text);  // NOLINT: implicit, as texts are passed everywhere
    CStrPP(const char* text, int length);
    explicit CStrPP(std::string text);
    CStrPP(const CStrPP& other);
    CStrPP(CStrPP&& other) noexcept;
    virtual ~CStrPP();

    CStrPP& operator=(const char* text);
    CStrPP& operator=(const CStrPP& other);
    CStrPP& operator=(CStrPP&& other) noexcept;

    CStrPP& operator+=(const CStrPP& other);
    CStrPP& operator+=(const char* text);
    CStrPP& operator+=(char c);

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    const char* c_str() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    std::string_view view() const { return text_; }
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

    friend bool operator==(const CStrPP& a, const CStrPP& b) { return a.text_ == b.text_; }
    friend bool operator!=(const CStrPP& a, const CStrPP& b) { return a.text_ != b.text_; }
    friend bool operator==(const CStrPP& a, const char* b) { return a.text_ == (b ? b : ""); }
    friend bool operator!=(const CStrPP& a, const char* b) { return !(a == b); }

private:
    std::string text_;
};

DDMODEL_API CStrPP operator+(const CStrPP& a, const CStrPP& b);
DDMODEL_API CStrPP operator+(const CStrPP& a, const char* b);
