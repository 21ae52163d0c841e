/*
 * Turns a runtime type into the dotted name used in messages, preferring a name pinned in a
 * shared, mutex-guarded table over the demangled one.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {
struct PinnedNames {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::string> names;
};
// Built on first use, since pins arrive from static initialisers.
PinnedNames& Pinned() {
    static PinnedNames pinned;
    return pinned;
}
} // namespace

void PinTypeName(std::type_index type, std::string name) {
    auto& p = Pinned();
    std::lock_guard lock(p.mutex);
    p.names[type] = std::move(name);
}

std::string TypeNameOf(const std::type_info& type) {
    {
        auto& p = Pinned();
        std::lock_guard lock(p.mutex);
        if (auto it = p.names.find(type); it != p.names.end())
            return it->second;
    }
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // Falls back to the raw mangled name if demangling fails.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted.push_back('.');
            // Skips the second colon: "A::B" becomes "A.B", while a lone ':' is copied.
            ++i;
        } else {
            dotted.push_back(name[i]);
        }
    }
    return dotted;
}

} // namespace engine
