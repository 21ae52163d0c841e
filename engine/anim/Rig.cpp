/*
 * Keeps a rig's blend weight within 0..1, whether code sets it or Serialize reads it: 1.5 becomes
 * 1.
 */
#include "engine/anim/Rig.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/math/Mathf.h"

ENGINE_REGISTER_COMPONENT(engine::Rig)

namespace engine {

void Rig::SetWeight(float weight) {
    m_Weight = Mathf::Clamp01(weight);
}

void Rig::Serialize(Fields& fields) {
    fields("m_Weight", m_Weight);
    if (fields.IsReading())
        m_Weight = Mathf::Clamp01(m_Weight);
}

} // namespace engine
