#pragma once
// The base of the kit's and the game's scene components: one initialise hook and one subscription method run when
// the component first wakes, the reverse when it is destroyed, plus a destroy token and a resettable external token.
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"

namespace Novu {

class MonoBase : public engine::Component {
public:
    // Opens a fresh external scope. The previous source is neither cancelled nor dropped by work holding its token.
    virtual void ResetExternalToken();

protected:
    MonoBase();

    // The lifecycle is fixed here; subclasses put their work in OnInitialize / OnDispose / Subscriptions.
    void Awake() final;
    void OnDestroy() final;

    // Set-up; an override calls the base first. An asynchronous override starts its task and returns.
    virtual void OnInitialize() {}
    virtual void OnDispose() {}
    // Adds every handler of the component when `subscribe` is true and removes the same handlers when false.
    virtual void Subscriptions(bool subscribe) = 0;
    virtual void SetReadyState(bool state);
    // Cancels the current external scope; with `reset` a new one replaces it at once.
    virtual void CancelExternalToken(bool reset = true);

    bool m_IsReady() const noexcept { return m_IsReadyValue; }
    // The token of this component's destroy scope; every read gives a token of the same source.
    engine::CancellationToken m_DestroyToken() { return destroyCancellationToken(); }
    // The token of the external scope current at the time of the read.
    engine::CancellationToken m_ExternalToken() const { return m_ExternalCancellationTokenSource.Token(); }

    bool m_IsDestroyed = false;

private:
    bool m_IsReadyValue = false;
    engine::CancellationTokenSource m_ExternalCancellationTokenSource;
};

} // namespace Novu
