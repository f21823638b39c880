#pragma once
// Letter case of ASCII only: the settings texts compare keys this way whatever the user's locale.
namespace vantor {

inline char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace vantor
