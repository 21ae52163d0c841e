#pragma once
// The way points of a blob stream, in order; the blobs run from the first to the last and start over.
#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Project::Quarrix {

class Path : public Novu::MonoBase {
public:
    std::vector<engine::Ref<engine::Transform>> Points;

    // The point at `index`; throws std::out_of_range outside the list.
    engine::Transform& GetPathPoint(int index) const;
    // `index` + 1, or 0 when that is past the last point.
    int GetNextIndex(int index) const;
    int count() const noexcept { return static_cast<int>(Points.size()); }

    void Serialize(engine::Fields& f) override;

protected:
    void Subscriptions(bool subscribe) override { (void)subscribe; }
};

} // namespace Project::Quarrix
