/*
 * Routes trigger contacts to the pickups and zones behind them. On entry each kind of component is
 * looked up on its own, so an object that carries several gets them all started, in the order
 * written; on exit the zone kinds are looked up again and told to disconnect. The player's state
 * can block an entry, but not an exit.
 */
#include "Project/Quarrix/Zones/PlayerDetector.h"

#include "Project/Quarrix/Mine/Pickups/ICollectible.h"
#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/UI/UpgradePanelToggler.h"
#include "Project/Quarrix/Zones/IUpgradeable.h"
#include "Project/Quarrix/Zones/MineEntrance.h"
#include "Project/Quarrix/Zones/SellZone.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace Project::Quarrix {

void PlayerDetector::Serialize(engine::Fields& f) {
    f("m_Player", m_Player);
}

void PlayerDetector::OnTriggerEnter(engine::Collider& other) {
    // An unassigned player passes the guard below, since there is nobody to ask; the branches that
    // need one check again.
    Player* player = m_Player.get();
    // Walking into or out of a mine: nothing on the way is touched.
    if (player && !player->InteractAllowed())
        return;
    engine::GameObject& target = other.gameObject();
    if (ICollectible* collectible = target.GetComponent<ICollectible>())
        collectible->Collect();
    // The interaction is not tied to this callback: it may still be waiting after the handler
    // returns, and Disconnect is what tells it that the player has gone.
    if (IUpgradeable* upgradeable = target.GetComponent<IUpgradeable>())
        upgradeable->Interact().Forget();
    if (SellZone* sellZone = target.GetComponent<SellZone>()) {
        if (player)
            sellZone->Interact(*player).Forget();
        else
            engine::Log::Error("PlayerDetector: no player assigned, the sell zone '" + target.name() + "' is skipped",
                               this);
    }
    if (MineEntrance* mineEntrance = target.GetComponent<MineEntrance>()) {
        if (player)
            mineEntrance->Interact(*player).Forget();
        else
            engine::Log::Error(
                "PlayerDetector: no player assigned, the mine entrance '" + target.name() + "' is skipped", this);
    }
    if (UpgradePanelToggler* panelToggler = target.GetComponent<UpgradePanelToggler>())
        panelToggler->Interact().Forget();
}

// InteractAllowed is not asked here: a zone entered before a walk began must still hear that the
// player left, or its wait would go on.
void PlayerDetector::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& target = other.gameObject();
    if (IUpgradeable* upgradeable = target.GetComponent<IUpgradeable>())
        upgradeable->Disconnect();
    if (SellZone* sellZone = target.GetComponent<SellZone>())
        sellZone->Disconnect();
    if (MineEntrance* mineEntrance = target.GetComponent<MineEntrance>())
        mineEntrance->Disconnect();
    if (UpgradePanelToggler* panelToggler = target.GetComponent<UpgradePanelToggler>())
        panelToggler->Disconnect();
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::PlayerDetector)
