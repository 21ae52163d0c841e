#pragma once
// A class that makes products for a placeholder factory (Container::BindFactory<Placeholder, ThisClass>()).
// The container creates and injects one instance of it per binding.
namespace engine::di {

template <class TProduct, class... TArgs> class IFactory {
public:
    virtual ~IFactory() = default;
    virtual TProduct* Create(TArgs... args) = 0;
};

} // namespace engine::di
