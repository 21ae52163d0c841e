/*
 * Loads the saved depth at start, places the marker there if a record exists, then compares the
 * tracked transform with the record on every update. Depth is world y, so a lower value is a
 * better record. The member and the stored preference are written together.
 */
#include "Project/Quarrix/Mine/RunEnd/HighScoreController.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>
#include <string>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::HighScoreController)

namespace Project::Quarrix {

void HighScoreController::Serialize(engine::Fields& f) {
    f("m_Player", m_Player);
    f("m_HighScoreIndicator", m_HighScoreIndicator);
}

void HighScoreController::Start() {
    m_HighScore = engine::PlayerPrefs::GetFloat(kHighScoreKey, 0.0f);
    if (!std::isfinite(m_HighScore)) {
        // No depth is ever below NaN: such a record would never be replaced.
        engine::Log::Warning(std::string("HighScoreController: the saved ") + kHighScoreKey + " is " +
                                 (std::isnan(m_HighScore) ? "NaN" : "infinite") +
                                 ", not a finite number; it reads as missing (no record)",
                             this);
        m_HighScore = 0.0f;
    }
    engine::Transform* marker = m_HighScoreIndicator.get();
    if (!marker) {
        // The record is worth more than its marker: keep recording without one.
        engine::Log::Error("HighScoreController: m_HighScoreIndicator is not set; the depth record is kept but not "
                           "shown",
                           this);
        return;
    }
    // Update stores only heights below the current value, so a record begun from 0 is negative and
    // 0 is free to mean none.
    if (m_HighScore == 0.0f) {
        marker->gameObject().SetActive(false);
        return;
    }
    marker->gameObject().SetActive(true);
    engine::Vector3 position = marker->position();
    position.y = m_HighScore;
    marker->SetPosition(position);
}

void HighScoreController::Update() {
    const engine::Transform* tracked = m_Player.get();
    if (!tracked)
        return;
    const float y = tracked->position().y;
    // The comparison is strict, so a resting or rising drill writes nothing: with a record of -12,
    // -11.5 is ignored and -12.5 is stored. An infinite height would otherwise be saved and then
    // read as missing at the next start.
    if (std::isfinite(y) && y < m_HighScore) {
        m_HighScore = y;
        engine::PlayerPrefs::SetFloat(kHighScoreKey, m_HighScore);
    }
}

} // namespace Project::Quarrix
