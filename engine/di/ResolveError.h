#pragma once
// Thrown when the container cannot serve a request: no binding for the asked type, more than one, or a binding
// whose source is gone. The message names the receiver and the type ("Game.Shop: no binding for Game.Wallet").
#include <stdexcept>
#include <string>

namespace engine::di {

class ResolveError : public std::runtime_error {
public:
    explicit ResolveError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace engine::di
