#pragma once
// The factory type receivers hold: `class Drill::Factory : public engine::di::PlaceholderFactory<Drill> {};`.
// It has no behaviour of its own; the binding decides how Create makes the product (a factory class, or a
// template instantiated with injection).
#include "engine/core/TypeName.h"
#include "engine/di/ResolveError.h"

#include <functional>
#include <utility>

namespace engine::di {

class Container;

template <class TProduct, class... TArgs> class PlaceholderFactory {
public:
    using Product = TProduct;

    virtual ~PlaceholderFactory() = default;

    TProduct* Create(TArgs... args) {
        if (!m_Create)
            throw ResolveError(TypeNameOf(typeid(*this)) + ": not bound (made outside a container)");
        return m_Create(std::forward<TArgs>(args)...);
    }

private:
    friend class Container;
    std::function<TProduct*(TArgs...)> m_Create;
};

} // namespace engine::di
