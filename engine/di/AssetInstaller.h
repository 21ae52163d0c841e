#pragma once
// An installer authored as an asset (content/.../GameInstaller.json); its fields refer to other assets.
#include "engine/content/Asset.h"
#include "engine/di/Installer.h"

namespace engine::di {

class AssetInstaller : public Asset, public Installer {};

} // namespace engine::di
