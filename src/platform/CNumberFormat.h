#pragma once
// Numbers scanned and written with a decimal point whatever the user's locale (a toolkit may set
// LC_NUMERIC from the environment): while a scope lives, this thread's printf and scanf family use
// the C locale; the thread's own locale comes back when it ends.
namespace vantor::platform {

class CNumberFormatScope {
public:
    CNumberFormatScope();
    ~CNumberFormatScope();
    CNumberFormatScope(const CNumberFormatScope&) = delete;
    CNumberFormatScope& operator=(const CNumberFormatScope&) = delete;

private:
    void* previous_;  // the system's handle of the locale it replaced
};

}  // namespace vantor::platform
