#pragma once
// Preferences kept per device: every value lives under the device's unique identifier followed directly by the
// caller's key. A value an older version stored under the bare key moves to the per-device key the first time it
// is read. Main thread only; the store saves at its own times.
#include <string>
#include <string_view>

namespace Corvel {

class DevicePrefs {
public:
    DevicePrefs() = delete;

    // The default of text reads in older versions, which took it for "missing". Presence is now decided by the
    // store's keys, so a stored text equal to it is an ordinary value.
    static constexpr const char* unexistingString = "MAPLEQUINCES37";

    // The per-device value; else the bare key's value of that type, moved to the per-device key; else
    // `defaultValue` (nothing written). A key that holds another type counts as missing and is left as it is.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // True exactly when the per-device int is 1; no bare key is read.
    static bool GetBool(std::string_view key, bool defaultValue = false);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);

    // True when the per-device key or the bare key exists.
    static bool HasKey(std::string_view key);

private:
    static std::string PerDeviceKey(std::string_view key);
    static const std::string& keyPrefix();
};

} // namespace Corvel
