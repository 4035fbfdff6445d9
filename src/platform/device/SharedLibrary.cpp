/*
 * Loads a library on construction and looks up its functions by name; either failure ends in
 * qFatal, so address() never returns null.
 */
#include "platform/device/SharedLibrary.h"

namespace orvane::platform {

SharedLibrary::SharedLibrary(const char* name, int majorVersion) : library(name, majorVersion) {
    if (!library.load())
        qFatal("%s", qPrintable(library.errorString()));
}

QFunctionPointer SharedLibrary::address(const char* function) {
    const QFunctionPointer found = library.resolve(function);
    if (!found)
        qFatal("%s has no %s", qPrintable(library.fileName()), function);
    return found;
}

} // namespace orvane::platform
