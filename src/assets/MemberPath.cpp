/*
 * Folds and compares member paths through one character rule, so keys and comparisons agree.
 */
#include "assets/MemberPath.h"

namespace vantor {

std::string foldedMemberPath(const char* path) {
    std::string folded(path);
    for (char& c : folded) c = foldedMemberChar(c);
    return folded;
}

bool sameMemberPath(const char* a, const char* b) {
    for (;; ++a, ++b) {
        // A shorter path stops here, its terminator unequal to the other's character.
        if (foldedMemberChar(*a) != foldedMemberChar(*b)) return false;
        if (*a == '\0') return true;
    }
}

}  // namespace vantor
