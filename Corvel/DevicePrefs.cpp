/*
 * Stores preferences under keys that start with the device identifier, so values written on one
 * device are not picked up under another's prefix. String, int and float reads try the prefixed
 * key first, then the bare key; a value found there is moved to the prefixed key and returned.
 * Writes go to the prefixed key only. The Stored helpers separate a stored value from a missing or
 * differently typed one, which the store itself reports as the default.
 */
#include "Corvel/DevicePrefs.h"

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"

#include <optional>

namespace Corvel {
namespace {

using engine::PlayerPrefs;

// The store reads a missing key or one of another type as the default; two reads with different defaults tell a
// stored value from either.
std::optional<std::string> StoredString(const std::string& key) {
    if (!PlayerPrefs::HasKey(key))
        return std::nullopt;
    std::string value = PlayerPrefs::GetString(key, "");
    // An empty result is ambiguous, so the second read decides: a stored empty string comes back
    // empty again, while a value of another type comes back as "?".
    if (!value.empty() || PlayerPrefs::GetString(key, "?").empty())
        return value;
    return std::nullopt;
}

std::optional<int> StoredInt(const std::string& key) {
    if (!PlayerPrefs::HasKey(key))
        return std::nullopt;
    const int value = PlayerPrefs::GetInt(key, 0);
    // A stored 7 passes on the first test. A stored 0 reads 0 with either default and is returned;
    // a string under this key reads 0, then 1, and counts as absent.
    if (value != 0 || PlayerPrefs::GetInt(key, 1) == 0)
        return value;
    return std::nullopt;
}

std::optional<float> StoredFloat(const std::string& key) {
    if (!PlayerPrefs::HasKey(key))
        return std::nullopt;
    const float value = PlayerPrefs::GetFloat(key, 0.0f);
    if (value != 0.0f || PlayerPrefs::GetFloat(key, 1.0f) == 0.0f)
        return value;
    return std::nullopt;
}

} // namespace

const std::string& DevicePrefs::keyPrefix() {
    // Read once, on first use, so every key built during a run carries the same prefix.
    static const std::string prefix = engine::Application::deviceUniqueIdentifier();
    return prefix;
}

std::string DevicePrefs::PerDeviceKey(std::string_view key) {
    return keyPrefix() + std::string(key);
}

std::string DevicePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string perDevice = PerDeviceKey(key);
    if (auto value = StoredString(perDevice))
        return *value;
    const std::string bare(key);
    auto legacy = StoredString(bare);
    if (!legacy)
        return std::string(defaultValue);
    // Written before the bare key is deleted, so the value is present under at least one key
    // throughout the move.
    PlayerPrefs::SetString(perDevice, *legacy);
    PlayerPrefs::DeleteKey(bare);
    return *legacy;
}

int DevicePrefs::GetInt(std::string_view key, int defaultValue) {
    const std::string perDevice = PerDeviceKey(key);
    if (auto value = StoredInt(perDevice))
        return *value;
    const std::string bare(key);
    // A bare value of another type counts as absent and stays in place, so the getter of its own
    // type can still move it.
    const auto legacy = StoredInt(bare);
    if (!legacy)
        return defaultValue;
    PlayerPrefs::SetInt(perDevice, *legacy);
    PlayerPrefs::DeleteKey(bare);
    return *legacy;
}

float DevicePrefs::GetFloat(std::string_view key, float defaultValue) {
    const std::string perDevice = PerDeviceKey(key);
    if (auto value = StoredFloat(perDevice))
        return *value;
    const std::string bare(key);
    const auto legacy = StoredFloat(bare);
    if (!legacy)
        return defaultValue;
    PlayerPrefs::SetFloat(perDevice, *legacy);
    PlayerPrefs::DeleteKey(bare);
    return *legacy;
}

bool DevicePrefs::GetBool(std::string_view key, bool defaultValue) {
    // Only a stored 1 is true; a stored 2 reads as false, whatever the default.
    return PlayerPrefs::GetInt(PerDeviceKey(key), defaultValue ? 1 : 0) == 1;
}

// An older bare value is left in the store, but GetString no longer reaches it because the
// prefixed key is found first.
void DevicePrefs::SetString(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(PerDeviceKey(key), value);
}
void DevicePrefs::SetInt(std::string_view key, int value) {
    PlayerPrefs::SetInt(PerDeviceKey(key), value);
}
void DevicePrefs::SetFloat(std::string_view key, float value) {
    PlayerPrefs::SetFloat(PerDeviceKey(key), value);
}
void DevicePrefs::SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(PerDeviceKey(key), value ? 1 : 0);
}

bool DevicePrefs::HasKey(std::string_view key) {
    // Counts a value that has not been moved yet, and moves nothing itself. The type is not
    // checked, so a typed getter may still return its default after this says true.
    return PlayerPrefs::HasKey(PerDeviceKey(key)) || PlayerPrefs::HasKey(key);
}

} // namespace Corvel
