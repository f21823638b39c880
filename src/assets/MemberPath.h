#pragma once
// Member paths compare with '\' and '/' alike and ASCII letters without regard to case, whatever the
// user's locale: the data files name members as the archive was packed on any system.
#include <string>

namespace vantor {

inline char foldedMemberChar(char c) {
    if (c == '\\') return '/';
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

// The form in which paths are compared and looked up: lower case, '/' separators.
std::string foldedMemberPath(const char* path);

bool sameMemberPath(const char* a, const char* b);

}  // namespace vantor
