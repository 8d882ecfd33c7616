// Readable type names for log lines.
#pragma once

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace pf {

// Asks the C++ ABI for the readable name of T and falls back to the raw name when that fails.
template <class T> std::string TypeName() {
    const char* raw = typeid(T).name();
    int status = 0;
    // The returned buffer is allocated with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
}

} // namespace pf
