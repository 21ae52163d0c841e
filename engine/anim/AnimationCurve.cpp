/*
 * Evaluates and edits a list of keyframes held in ascending time order. The constructors, SetKeys
 * and a reading Serialize accept keys in whatever order and sort them, while AddKey finds the
 * right place itself; the binary searches in Evaluate and AddKey depend on that order. MoveKey
 * erases the key and adds it again, so key indices held by a caller can go stale after it, as
 * after an insert or removal. Methods that take an index throw std::out_of_range on a bad one
 * before they touch the keys.
 */
#include "engine/anim/AnimationCurve.h"

#include "engine/content/Fields.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

void Keyframe::Serialize(Fields& fields) {
    fields("m_Time", time);
    fields("m_Value", value);
    fields("m_InTangent", inTangent);
    fields("m_OutTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : m_Keys(keys) {
    Sort();
}
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
    Sort();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    // With this slope on both sides of the segment the cubic becomes a straight line: from (0, 0)
    // to (2, 4) the slope is 2, and Evaluate(1) adds 0.5 + 2 - 0.5 = 2. The outer tangents stay 0
    // because Evaluate holds the end values there.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty())
        return 0.0f;
    // The end tests have to come before the search: without them it could return the first key or
    // the end, and next - 1 or *next would be out of bounds.
    if (time <= m_Keys.front().time)
        return m_Keys.front().value;
    if (time >= m_Keys.back().time)
        return m_Keys.back().value;
    // The first key after `time`; a key at exactly `time` is the start of its segment, so s == 0 returns its value.
    const auto next =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    if (time == a.time)
        return a.value;
    // Not zero even when keys share a time, because upper_bound returns a key strictly later than
    // time and a is not later than it.
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are in value per unit of time while s runs 0..1, hence the factor dt. With flat
    // tangents from 0 to 10, s = 0.25 gives h01 = 0.15625 and a result of 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe(time, value));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at =
        std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_Keys.end() && at->time == key.time)
        return -1;
    const auto inserted = m_Keys.insert(at, key);
    return static_cast<int>(inserted - m_Keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index, "MoveKey");
    Keyframe moved = key;
    // Runs before the erase, since the old time is read from the key being replaced. With keys at
    // 0, 1 and 2, moving the last one to time 1 keeps it at 2 but still takes the new value and
    // tangents.
    for (int i = 0; i < length(); ++i)
        if (i != index && m_Keys[static_cast<std::size_t>(i)].time == key.time)
            moved.time = m_Keys[static_cast<std::size_t>(index)].time;
    m_Keys.erase(m_Keys.begin() + index);
    return AddKey(moved);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index, "RemoveKey");
    m_Keys.erase(m_Keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    CheckIndex(index, "SmoothTangents");
    // Keys at the same time (possible in authored content) give a flat slope rather than a division by zero.
    const auto slopeOf = [](const Keyframe& a, const Keyframe& b) {
        return b.time != a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
    };
    const auto i = static_cast<std::size_t>(index);
    Keyframe& key = m_Keys[i];
    const bool hasPrev = i > 0;
    const bool hasNext = i + 1 < m_Keys.size();
    float slope = 0.0f;
    if (hasPrev && hasNext) {
        const float w = Mathf::Clamp(weight, -1.0f, 1.0f);
        // With slopes 2 and 4, weight 0 gives 3 and weight 0.5 gives 2 * 0.25 + 4 * 0.75 = 3.5.
        slope = slopeOf(m_Keys[i - 1], key) * (1.0f - w) * 0.5f + slopeOf(key, m_Keys[i + 1]) * (1.0f + w) * 0.5f;
    } else if (hasPrev) {
        slope = slopeOf(m_Keys[i - 1], key);
    } else if (hasNext) {
        slope = slopeOf(key, m_Keys[i + 1]);
    }
    key.inTangent = slope;
    key.outTangent = slope;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    m_Keys = std::move(keys);
    Sort();
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index, "operator[]");
    return m_Keys[static_cast<std::size_t>(index)];
}

void AnimationCurve::Serialize(Fields& fields) {
    fields("m_Keys", m_Keys);
    if (fields.IsReading())
        Sort();
}

void AnimationCurve::CheckIndex(int index, const char* operation) const {
    if (index < 0 || index >= length())
        throw std::out_of_range(std::string("AnimationCurve::") + operation + ": key index " + std::to_string(index) +
                                " is out of range (" + std::to_string(length()) + " keys)");
}

void AnimationCurve::Sort() {
    // Stable, so keys sharing a time keep their given order and form a step: with (0, 0), (1, 2),
    // (1, 5), (2, 5) the curve nears 2 just before time 1 and returns 5 at it.
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

} // namespace engine
