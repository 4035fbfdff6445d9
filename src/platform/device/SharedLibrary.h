#pragma once

#include <QLibrary>

namespace orvane::platform {

/// A system library that is opened when it is first needed, not when the program starts: the video decoder
/// and the mixer bring a hundred libraries with them, and loading those took longer than the rest of the
/// start-up. A library or function that cannot be found ends the program with its name.
class SharedLibrary {
public:
    SharedLibrary(const char* name, int majorVersion);

    template <typename Function>
    Function* resolve(const char* function) {
        return reinterpret_cast<Function*>(address(function));
    }

private:
    QFunctionPointer address(const char* function);

    QLibrary library;
};

} // namespace orvane::platform

/// A member that holds `function` of `library`, under the same name and type.
// NOLINTBEGIN(bugprone-macro-parentheses): both arguments are names.
#define ORVANE_LATE(library, function)                                                                       \
    decltype(&::function) function = library.resolve<decltype(::function)>(#function)
// NOLINTEND(bugprone-macro-parentheses)
