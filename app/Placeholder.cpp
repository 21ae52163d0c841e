// Stand-ins for the placeholder scene, so loading, the loop and scripted input can be exercised before the game's
// scene exists: a character that walks on the x-z plane by the scripted stick or WASD/arrows, and beacons that log
// when the character reaches them.
#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenJoystick.h"

namespace quarrix_app {

class PlaceholderWalker : public engine::Component {
public:
    void Serialize(engine::Fields& f) override { f("m_Speed", m_Speed); }

    void Start() override { m_Joystick = engine::FindObjectOfType<engine::OnScreenJoystick>(true); }

    void Update() override {
        // The joystick folds in touch, WASD/arrows and the scripted stick; without one, read keys and script here.
        engine::Vector2 stick;
        if (auto* joystick = m_Joystick.get()) {
            stick = joystick->Direction();
        } else {
            using engine::Input;
            using engine::KeyCode;
            stick = Input::scriptedStick();
            if (!Input::scriptedStickActive()) {
                stick.x = static_cast<float>((Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::RightArrow)) -
                                             (Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::LeftArrow)));
                stick.y = static_cast<float>((Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow)) -
                                             (Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow)));
            }
        }
        const engine::Vector3 move(stick.x, 0.0f, stick.y);
        transform().SetPosition(transform().position() + move * (m_Speed * engine::Time::deltaTime()));
    }

private:
    float m_Speed = 4.0f;
    engine::Ref<engine::OnScreenJoystick> m_Joystick;
};

class PlaceholderBeacon : public engine::Component {
public:
    void Serialize(engine::Fields& f) override { f("m_Radius", m_Radius); }

    void Update() override {
        engine::GameObject* player = engine::GameObject::FindWithTag("Player");
        if (!player)
            return;
        const engine::Vector3 d = player->transform().position() - transform().position();
        const bool inside = d.x * d.x + d.z * d.z < m_Radius * m_Radius;
        if (inside && !m_Inside)
            engine::Log::Info("Beacon reached: " + name());
        m_Inside = inside;
    }

private:
    float m_Radius = 1.0f;
    bool m_Inside = false;
};

} // namespace quarrix_app

ENGINE_REGISTER_COMPONENT(quarrix_app::PlaceholderWalker)
ENGINE_REGISTER_COMPONENT(quarrix_app::PlaceholderBeacon)
