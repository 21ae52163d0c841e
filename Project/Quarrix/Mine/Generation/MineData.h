#pragma once
// The terrain and pickup data of one mine level (kept inside its level data): the chunk templates by border
// position, the grid's size and pitch, the reach of a strike across chunk borders, the level's terrain texture and
// the alternative pickup layouts. It builds the level's grid of chunks, one per frame, under a parent.
#include "Project/Quarrix/Mine/Generation/DirectionObjects.h"
#include "Project/Quarrix/Mine/Generation/NovuDirecton.h"

#include "Novu/Types/Coordinate.h"

#include "engine/content/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Texture.h"
#include "engine/task/Task.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Project::Quarrix {

class CurrencySpawnData;
class LevelContainer;
class PrefabContainer;
class TerrainChunk;

class MineData {
public:
    engine::Ref<engine::Texture> TerrainTexture;
    DirectionObjects<engine::Ref<TerrainChunk>> Chunks;
    // x = columns, y = rows.
    engine::Vector2Int TerrainSize;
    // The grid pitch in world units.
    int ChunkSize = 0;
    // Added to ChunkSize to give each chunk's strike square.
    float InteractOffset = 0.0f;
    // Alternative pickup layouts; one is chosen per run.
    std::vector<engine::Ref<CurrencySpawnData>> CurrencyDatas;
    // Not read.
    float ScaleFactor = 2.0f;

    // The layout chosen for the current run.
    CurrencySpawnData* CurrencyData() const { return m_CurrencyData.get(); }
    void SetCurrencyData(CurrencySpawnData* data);

    // Builds the grid under `parent`: chooses the run's layout, lowers GameManager's transition flag, makes one
    // chunk per frame row by row (centred horizontally on the parent, row 0 at its height, rows going down), links
    // the chunks to their neighbours, starts every chunk's neighbour-plane gathering, yields once and raises the flag
    // again. The flag is raised on every way out (cancelled by the global token, the parent destroyed, a failure).
    engine::Task<> Generate(engine::Transform& parent, LevelContainer& levelContainer);
    // The border position of a cell; the first matching rule wins (corners, then sides, then top and bottom).
    NovuDirecton GetDirection(const Novu::Coordinate& coordinate) const;
    // Appends to the chunk's neighbours the first chunk of `chunks` at each of its eight neighbour cells, in the
    // kit's neighbour order; cells outside the grid add nothing.
    static void SetNeighbors(TerrainChunk& chunk, const std::vector<engine::Ref<TerrainChunk>>& chunks);
    // The current level's texture for a row no deeper than the level's length, the next level's below it.
    void LoadTexture(TerrainChunk& chunk, int chunkPos, LevelContainer& levelContainer);
    // A uniformly random entry of CurrencyDatas (none when there is none).
    CurrencySpawnData* RandomCurrencyData() const;
    void CacheCurrencyData();
    // Destroys every child of the parent (an editor tool).
    static void Clear(engine::Transform& parent);

    // Why this data cannot be generated with these templates (no layout, a border slot without template and no
    // Default, a currency of a layout without a pickup template, an empty grid), or empty when it can.
    std::string Check(const PrefabContainer& prefabContainer) const;

    void Serialize(engine::Fields& fields);

private:
    engine::Ref<CurrencySpawnData> m_CurrencyData;
};

} // namespace Project::Quarrix
