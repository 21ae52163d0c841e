#pragma once
// The number-culture fix: installs an invariant number format whose decimal separator is "." for the whole process,
// so every number formatted or parsed reads the same whatever the device's language. Applied at registration,
// before the first scene loads and on every pause and focus report, at most once per moment of unscaled time.
#include "engine/task/Task.h"

#include <any>
#include <locale>
#include <optional>

namespace Corvel::Core::Runtime {

class Helper {
public:
    Helper() = delete;

    // Installs the invariant culture as the C++ global locale (the default of every stream and std::locale made
    // from then on, on every thread), on the standard streams, as the C library's numeric locale, and as the calling
    // thread's locale. A thread that chose its own C locale (uselocale) keeps it.
    static void FixCultureInfo();

private:
    static void Register();
    static engine::Task<> InitBeforeSceneLoad(std::any value);
    static engine::Task<> OnApplication_Pause(bool value);
    static engine::Task<> OnApplication_Focus(bool value);

    // The unscaled time of the last application; -1 before the first.
    inline static float timeFixCultureInfo = -1.0f;
    // Built by the first fix and reused by every later one.
    inline static std::optional<std::locale> customCulture;

    static const bool s_HookRegistered;
};

} // namespace Corvel::Core::Runtime
