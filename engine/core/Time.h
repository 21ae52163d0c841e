#pragma once
// Frame time as the frame loop advances it. Scaled values follow timeScale; unscaled ones do not.
namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float fixedTime();
    static bool inFixedTimeStep();
    static int frameCount();
    // Wall-clock seconds since the process started.
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();

    // Frame loop only.
    static void BeginFrame(float unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void MarkLevelLoaded();
    static void Reset();
};

} // namespace engine
