#pragma once
// What the player's walks need from the mine entrance that let it in: the point inside the entrance to walk to,
// the point outside to walk back to, the call that switches the game to the mine, and the call that re-arms the
// entrance once the walk out has ended.
namespace engine {
class Transform;
}

namespace Project::Quarrix {

class IMineEntrance {
public:
    virtual ~IMineEntrance() = default;
    virtual engine::Transform* EntrancePoint() const = 0;
    virtual engine::Transform* ExitPoint() const = 0;
    // Switches the game to Mining (the end of the walk in).
    virtual void Enter() = 0;
    // The walk out has ended.
    virtual void ExitComplete() = 0;
};

} // namespace Project::Quarrix
