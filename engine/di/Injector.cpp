/*
 * Forwards each lookup to the container, passing the injector itself so that the container knows
 * who is asking.
 */
#include "engine/di/Injector.h"

#include "engine/di/Container.h"

namespace engine::di {

std::string Injector::receiverName() const {
    return TypeNameOf(*m_Receiver);
}

std::shared_ptr<void> Injector::Raw(std::type_index type, NameFn typeName, bool required) const {
    return m_Container->ResolveRaw(type, typeName, *this, required);
}

} // namespace engine::di
