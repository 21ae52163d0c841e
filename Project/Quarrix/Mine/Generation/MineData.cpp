/*
 * Builds a mine's terrain as a grid of chunks, one per frame, and picks the currency layout that
 * goes with it. GetDirection sorts each cell into a corner, an edge or the inside, which selects
 * its template; row 0 is the top and rows go down. Neighbours are linked only after the whole grid
 * stands, since a chunk's neighbours may be created after it. Check walks the same cells without
 * building, to report unusable settings as text. While Generate runs, the transition flag in
 * GameManager is held at false.
 */
#include "Project/Quarrix/Mine/Generation/MineData.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Generation/CurrencySpawnData.h"
#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/LevelData.h"
#include "Project/Quarrix/Mine/LevelManager.h"
#include "Project/Quarrix/Mine/Pickups/CollectibleCurrency.h"
#include "Project/Quarrix/Mine/Terrain/DeformPlane.h"
#include "Project/Quarrix/Mine/Terrain/TerrainChunk.h"

#include "Novu/Extensions/TransformExtensions.h"
#include "Novu/Types/CoordinateExtensions.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/task/Waits.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace Project::Quarrix {

namespace {

// A value without a listed name comes back as its number, so a message can still be formed from
// bad content.
template <class E> std::string NameOf(E value) {
    for (const engine::EnumEntry& entry : engine::EnumNames<E>::entries)
        if (entry.value == static_cast<long long>(value))
            return std::string(entry.name);
    return std::to_string(static_cast<long long>(value));
}

} // namespace

void MineData::SetCurrencyData(CurrencySpawnData* data) {
    m_CurrencyData = data;
}

// Null when there are no layouts, and also when the drawn slot is empty.
CurrencySpawnData* MineData::RandomCurrencyData() const {
    if (CurrencyDatas.empty())
        return nullptr;
    // The upper bound is exclusive: three layouts give an index of 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(CurrencyDatas.size()));
    return CurrencyDatas[static_cast<std::size_t>(index)].get();
}

void MineData::CacheCurrencyData() {
    m_CurrencyData = RandomCurrencyData();
}

// Corners are tested before edges, as a corner cell also meets both edge tests. In a grid of 3 x
// 4, cell (2, 3) is DownRight, (1, 0) is Up and (1, 1) is None, which takes the Default template.
// In a single-cell grid the first test wins and gives DownLeft.
NovuDirecton MineData::GetDirection(const Novu::Coordinate& coordinate) const {
    const int lastColumn = TerrainSize.x - 1;
    const int lastRow = TerrainSize.y - 1;
    const int x = coordinate.x;
    const int y = coordinate.y;
    if (x == 0 && y == lastRow)
        return NovuDirecton::DownLeft;
    if (x == 0 && y == 0)
        return NovuDirecton::UpLeft;
    if (x == lastColumn && y == lastRow)
        return NovuDirecton::DownRight;
    if (x == lastColumn && y == 0)
        return NovuDirecton::UpRight;
    if (x == 0)
        return NovuDirecton::Left;
    if (x == lastColumn)
        return NovuDirecton::Right;
    if (y == 0)
        return NovuDirecton::Up;
    if (y == lastRow)
        return NovuDirecton::Down;
    return NovuDirecton::None;
}

// Needs the coordinates of all chunks to be set already. Cells beyond the grid's border match
// nothing, so border chunks get fewer neighbours. Entries are appended, so a second call for the
// same chunk would list them twice.
void MineData::SetNeighbors(TerrainChunk& chunk, const std::vector<engine::Ref<TerrainChunk>>& chunks) {
    for (const Novu::Coordinate& cell : Novu::CoordinateExtensions::GetNeighboorsCoords(chunk.Coordinate)) {
        for (const auto& candidate : chunks) {
            TerrainChunk* other = candidate.get();
            if (other && other->Coordinate == cell) {
                chunk.Neighbours.emplace_back(other);
                break;
            }
        }
    }
}

// Lets the next level's ground show below the current level's end. With a length of 20 and chunks
// of 8, the rows at depth 0, 8 and 16 take the current texture and the row at 24 the next one; a
// depth equal to the length still counts as current. Without data for the level the chunk keeps
// its template's look.
void MineData::LoadTexture(TerrainChunk& chunk, int chunkPos, LevelContainer& levelContainer) {
    const LevelData* current = levelContainer.GetLevelData(LevelManager::LevelIndex());
    if (!current)
        return;
    engine::Texture* texture = current->Length >= static_cast<float>(chunkPos) ? levelContainer.GetLevelTexture()
                                                                               : levelContainer.GetNextLevelTexture();
    chunk.LoadTexture(texture);
}

void MineData::Clear(engine::Transform& parent) {
    Novu::Extensions::TransformExtensions::Clear(parent, !engine::Application::isPlaying());
}

engine::Task<> MineData::Generate(engine::Transform& parentTransform, LevelContainer& levelContainer) {
    // Held weakly: the level (and the parent with it) may be unloaded while the grid is still being built.
    const engine::Ref<engine::Transform> parent(&parentTransform);
    const engine::Ref<LevelContainer> levels(&levelContainer);
    // Taken once at the start, so the whole build hangs on the token that was current then.
    const engine::CancellationToken token = GameManager::GlobalToken();

    // Draws anew for each build, replacing a layout set earlier through SetCurrencyData or
    // CacheCurrencyData.
    m_CurrencyData = RandomCurrencyData();
    GameManager::SetTransitionValid(false);
    try {
        const int columns = TerrainSize.x;
        const int rows = TerrainSize.y;
        std::vector<engine::Ref<TerrainChunk>> chunks;
        // A negative size must not reach the cast, where it would ask for an enormous reservation.
        chunks.reserve(static_cast<std::size_t>(columns > 0 && rows > 0 ? columns * rows : 0));
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                // Tested again for each cell, because either object may have gone during the frame
                // waited at the end of the previous one.
                if (!parent || !levels)
                    throw engine::OperationCanceled("the mine was unloaded while its terrain was being built");
                const NovuDirecton direction = GetDirection({x, y});
                const TerrainChunk* chunkTemplate = Chunks.GetObject(direction).get();
                if (!chunkTemplate)
                    throw std::runtime_error("MineData: no chunk template for " + NameOf(direction) +
                                             " and no Default");
                engine::GameObject* copy = engine::Instantiate(chunkTemplate->gameObject(), parent.get());
                TerrainChunk* chunk = copy ? copy->GetComponent<TerrainChunk>() : nullptr;
                if (!chunk)
                    throw std::runtime_error("MineData: the chunk template " + chunkTemplate->name() +
                                             " could not be copied");
                engine::Transform& placed = copy->transform();
                // Integer products first, as the grid pitch is whole units.
                const engine::Vector3 local(static_cast<float>(ChunkSize) * 0.5f +
                                                static_cast<float>(-(columns * ChunkSize)) * 0.5f +
                                                static_cast<float>(x * ChunkSize),
                                            static_cast<float>(-(ChunkSize * y)), 0.0f);
                Novu::Extensions::TransformExtensions::Identity(placed, parent.get(), local);
                // Written after Identity, so the template's own rotation is what stands in the
                // end.
                placed.SetLocalRotation(chunkTemplate->transform().localRotation());

                chunk->Coordinate = {x, y};
                // Differs from the grid pitch by InteractOffset: a chunk of 10 with an offset of
                // 0.5 gets 10.5 but is still placed every 10 units.
                chunk->EdgeLength = static_cast<float>(ChunkSize) + InteractOffset;
                LoadTexture(*chunk, ChunkSize * y, *levels);
                chunks.emplace_back(chunk);
                // Spreads the building over frames, so a grid of 3 x 4 takes twelve. Cancelling
                // the token ends the build here with an exception that passes through the handler
                // below.
                co_await engine::NextFrame(token);
            }
        }
        // Chunks destroyed in the meantime read as null and are skipped, here and in the next
        // loop.
        for (const auto& chunk : chunks)
            if (TerrainChunk* c = chunk.get())
                SetNeighbors(*c, chunks);
        // A loop of its own, so that each chunk's neighbour list is complete before the first
        // plane starts its work. These tasks are not awaited.
        for (const auto& chunk : chunks)
            if (TerrainChunk* c = chunk.get())
                if (DeformPlane* plane = c->GetComponent<DeformPlane>())
                    plane->GetNeighbours().Forget();
        co_await engine::Yield();
    } catch (...) {
        // The screen fade waits for the flag: it must not be left lowered by a run that never finished building.
        GameManager::SetTransitionValid(true);
        throw;
    }
    GameManager::SetTransitionValid(true);
}

// Returns the first problem found, worded to follow the mine's name, or an empty string when there
// is none.
std::string MineData::Check(const PrefabContainer& prefabContainer) const {
    if (TerrainSize.x < 1 || TerrainSize.y < 1)
        return "its terrain size " + std::to_string(TerrainSize.x) + " x " + std::to_string(TerrainSize.y) +
               " has no cells";
    // One flag per direction, indexed by the enum's value, so those values must stay within 0 to
    // 8. It makes each template be looked up once however large the grid is.
    std::array<bool, 9> seen{};
    for (int y = 0; y < TerrainSize.y; ++y) {
        for (int x = 0; x < TerrainSize.x; ++x) {
            const NovuDirecton direction = GetDirection({x, y});
            bool& checked = seen[static_cast<std::size_t>(direction)];
            if (checked)
                continue;
            checked = true;
            // Only directions that occur in this grid are asked for: a 2 x 2 mine has just its
            // four corners and passes without edge templates or a Default.
            if (!Chunks.GetObject(direction))
                return "it has no chunk template for " + NameOf(direction) + " and no Default";
        }
    }
    if (CurrencyDatas.empty())
        return "it has no currency layout";
    for (std::size_t i = 0; i < CurrencyDatas.size(); ++i) {
        const CurrencySpawnData* layout = CurrencyDatas[i].get();
        if (!layout)
            return "its currency layout " + std::to_string(i) + " is missing";
        for (const auto& element : layout->CurrencyData.Dictionary) {
            const CurrencyType type = element.Val;
            const engine::GameObject* pickup = prefabContainer.CollectibleCurrencies.ContainsKey(type)
                                                   ? prefabContainer.CollectibleCurrencies.GetValue(type).get()
                                                   : nullptr;
            if (!pickup)
                return "its currency layout " + layout->id() + " places " + NameOf(type) +
                       ", which has no pickup template";
            if (!pickup->GetComponent<CollectibleCurrency>())
                return "the pickup template of " + NameOf(type) + " has no CollectibleCurrency";
        }
    }
    return {};
}

void MineData::Serialize(engine::Fields& fields) {
    fields("TerrainTexture", TerrainTexture);
    fields("Chunks", Chunks);
    fields("TerrainSize", TerrainSize);
    fields("ChunkSize", ChunkSize);
    fields("InteractOffset", InteractOffset);
    fields("CurrencyDatas", CurrencyDatas);
    fields("ScaleFactor", ScaleFactor);
}

} // namespace Project::Quarrix
