#pragma once
// AnimationCurve: a float over time through keyframes, cubic Hermite between neighbouring keys from their
// tangents, exactly the key's value at a key's time, and held at the first/last value outside the keys.
#include "engine/anim/Keyframe.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Fields;

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Inserts in time order and returns the key's index; -1 (and nothing added) when a key sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index` by `key` and re-sorts; when another key already sits at key.time, the moved key keeps
    // its old time. Returns the key's new index.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    // Sets both tangents of key `index` to one slope made from the straight slopes to its neighbours:
    // weight 0 takes their mean, -1 the incoming slope alone, 1 the outgoing one (clamped to -1..1). An end key
    // takes the slope of its only segment.
    void SmoothTangents(int index, float weight);

    const std::vector<Keyframe>& keys() const noexcept { return m_Keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const noexcept { return static_cast<int>(m_Keys.size()); }
    const Keyframe& operator[](int index) const;

    void Serialize(Fields& fields);

private:
    void CheckIndex(int index, const char* operation) const;
    void Sort();

    std::vector<Keyframe> m_Keys;
};

} // namespace engine
