#include "Novu/Core/MonoBase.h"

namespace Novu {

MonoBase::MonoBase() = default;

void MonoBase::Awake() {
    // Handlers are registered only after OnInitialize, so a signal it raises does not come back to this component.
    OnInitialize();
    Subscriptions(true);
}

void MonoBase::OnDestroy() {
    m_IsDestroyed = true;
    CancelExternalToken(true);
    OnDispose();
    Subscriptions(false);
}

void MonoBase::SetReadyState(bool state) {
    m_IsReadyValue = state;
}

void MonoBase::CancelExternalToken(bool reset) {
    m_ExternalCancellationTokenSource.Cancel();
    if (reset)
        ResetExternalToken();
}

void MonoBase::ResetExternalToken() {
    m_ExternalCancellationTokenSource = engine::CancellationTokenSource();
}

} // namespace Novu
