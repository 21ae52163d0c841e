#pragma once
// The 3D pass, internal to engine/render: every enabled camera by depth draws the renderers it sees (opaque first,
// then transparent back to front), runs its image effects and raises onPostRender.
#include <cstdint>

namespace engine::gl {

void RenderCameras(int width, int height);
// Frees the GPU copies of meshes and the cameras' image-effect targets (the context is about to go).
void ReleaseSceneResources();

// What the mesh cache uploaded since the last reset (tests check that a small edit re-uploads a small range).
struct MeshUploadStats {
    std::uint64_t fullVertexUploads = 0;
    std::uint64_t partialVertexUploads = 0;
    std::uint64_t vertexBytes = 0;
    std::uint64_t indexUploads = 0;
};
MeshUploadStats& meshUploadStats();

} // namespace engine::gl
