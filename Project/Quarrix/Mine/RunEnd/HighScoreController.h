#pragma once
// The depth record: the lowest world height a drill has ever reached, kept in the preference store under
// "HighScore" (0: no record). It follows the drill of the current run and shows the record with a marker placed
// once, on its first frame. A saved record that is NaN or infinite reads as no record, with a warning.
#include "Novu/Core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Project::Quarrix {

class HighScoreController : public Singleton<HighScoreController> {
public:
    static constexpr const char* kHighScoreKey = "HighScore";

    // The tracked transform (the drill sets it); nothing is recorded while it is empty or destroyed.
    engine::Ref<engine::Transform> m_Player;
    engine::Ref<engine::Transform> m_HighScoreIndicator;

    void SetPlayer(engine::Transform* player) { m_Player = player; }
    float highScore() const noexcept { return m_HighScore; }

    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

private:
    float m_HighScore = 0.0f;
};

} // namespace Project::Quarrix

ENGINE_TYPE_NAME(Project::Quarrix::HighScoreController, "Project.Quarrix.HighScoreController")
