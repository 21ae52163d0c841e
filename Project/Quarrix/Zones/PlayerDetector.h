#pragma once
// The trigger on the player's character: hands every contact to what the touched object offers (a pickup, a
// payable zone, the sell zone, the mine entrance, the upgrade panel's zone) and disconnects those zones when the
// contact ends.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Project::Quarrix {

class Player;

class PlayerDetector : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Serialize(engine::Fields& f) override;

    // The character the zones act on. Without it pickups, payable zones and the panel's zone still work; the sell zone
    // and the mine entrance, which need a player to fly from or to walk, are skipped with an error.
    engine::Ref<Player> m_Player;
};

} // namespace Project::Quarrix
