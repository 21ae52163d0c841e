/*
 * Draws the sign's state onto its sprite, two texts and icon, skipping whichever of these is
 * unset. ChangeState sets the enabled flag that gates UpdateDisplayer and decides how OnInteract
 * answers. UpdateDisplayer records whether the tank is full, and ApplyFillLook turns that record
 * into colour and header, both right after an update and when the interact flash ends. The colour
 * fades share one m_ColorTween, and the running one is killed before the next starts, so two never
 * write the sprite at once.
 */
#include "Project/Quarrix/Oil/OilTankDisplayer.h"

#include "Project/Quarrix/Player/Player.h"

#include "Novu/Core/Utils.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::OilTankDisplayer)

namespace Project::Quarrix {

namespace {
const engine::Color kLockedColor(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Vector3 kNotUnlockedOffset(0.0f, 2.5f, 0.0f);
constexpr float kNotUnlockedScale = 0.6f;
} // namespace

void OilTankDisplayer::Inject(engine::di::Injector& injector) {
    injector(m_Player);
}

void OilTankDisplayer::Serialize(engine::Fields& f) {
    f("m_CapacityText", m_CapacityText);
    f("m_Renderer", m_Renderer);
    f("m_HeaderText", m_HeaderText);
    f("m_FullColor", m_FullColor);
    f("m_InteractColor", m_InteractColor);
    f("m_Icon", m_Icon);
}

void OilTankDisplayer::ChangeState(bool state) {
    m_IsEnabled = state;
    OnStateChanged(state);
}

void OilTankDisplayer::OnStateChanged(bool state) {
    if (engine::SpriteRenderer* sprite = m_Renderer.get())
        sprite->SetColor(state ? engine::Color::white() : kLockedColor);
    if (engine::TextMesh* header = m_HeaderText.get())
        header->SetText(state ? "Collect" : "Not\nAvailable");
    // The zeros are a placeholder: after unlocking they stay until the next UpdateDisplayer brings
    // the real litres.
    if (engine::TextMesh* capacity = m_CapacityText.get())
        capacity->SetText(state ? "L: 0.0 / 0.0" : "");
    if (engine::GameObject* icon = m_Icon.get())
        icon->SetActive(state);
}

void OilTankDisplayer::UpdateDisplayer(float current, float capacity) {
    if (!m_IsEnabled)
        return;
    if (engine::TextMesh* text = m_CapacityText.get())
        text->SetText(fmt::format("L: {:.1f} / {:.1f}", current, capacity));
    // Compares the unrounded litres, so 49.96 of 50 prints as "L: 50.0 / 50.0" while the header
    // still reads "Collect".
    m_IsFull = current >= capacity;
    ApplyFillLook();
}

void OilTankDisplayer::ApplyFillLook() {
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_ColorTween);
    if (engine::SpriteRenderer* sprite = m_Renderer.get())
        m_ColorTween =
            engine::Tweens::Color(*sprite, m_IsFull ? m_FullColor : engine::Color::white(), kFillLookDuration);
    if (engine::TextMesh* header = m_HeaderText.get())
        header->SetText(m_IsFull ? "Full" : "Collect");
}

bool OilTankDisplayer::OnInteract() {
    if (!m_IsEnabled) {
        // The message floats 2.5 units above the player, or above the sign itself when no player
        // was injected.
        const engine::Vector3 at =
            (m_Player ? m_Player->transform().position() : transform().position()) + kNotUnlockedOffset;
        Novu::Utils::ThrowWorldTextPopUp("Oil Driller is not unlocked!", at, nullptr, engine::Color::clear(),
                                         kNotUnlockedScale);
        return true;
    }
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_ColorTween);
    // ApplyFillLook reads m_IsFull when the flash ends, so the sign settles on the fill state of
    // that moment. An UpdateDisplayer during the 0.5 s kills the flash and starts the fill look at
    // once.
    if (engine::SpriteRenderer* sprite = m_Renderer.get())
        m_ColorTween = engine::Tweens::Color(*sprite, m_InteractColor, kInteractFlashDuration).OnComplete([this] {
            ApplyFillLook();
        });
    return false;
}

} // namespace Project::Quarrix
