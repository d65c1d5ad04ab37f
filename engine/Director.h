/// The main loop: it owns the running scene and turns a host's frames and input into the game's.
#pragma once

#include <atomic>
#include <memory>

#include "engine/Services.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Assets;
class InputDispatcher;
class Loader;
class Renderer;
class Scene;
class Scheduler;
class Stage;

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design size and runs the first scene.
    virtual void launched() = 0;
    virtual void enteredBackground() {}
    virtual void enteredForeground() {}
};

/// One exists at a time. The host's GL context must be current whenever it is made, used or
/// destroyed.
class Director {
public:
    explicit Director(Services services);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // For hosts.

    /// Starts the game. The application is destroyed after the last scene has left.
    void launch(std::unique_ptr<Application> application);
    /// Sets the size of the GL surface in pixels. The design area is shown whole, letter-boxed.
    void resize(int width, int height);
    /// Advances the game by one frame of `seconds`. Does nothing in the background.
    void step(float seconds);
    /// Draws the present state into the current framebuffer, and returns the draw calls it took.
    int draw();
    /// The GL context was lost, and the one now current replaces it: makes every texture, shader
    /// and buffer again in it, as it was. Nothing of the game changes.
    void recreateGraphics();
    /// False when the current GL context is not the one that the game has drawn with.
    bool drawsInCurrentContext() const;
    /// Has the GL driver prepare its code for every kind of picture that the game draws, which it
    /// would otherwise do in the first frames. Best while the loader's workers decode.
    void readyShaders();
    /// How many texture uploads the last `draw` made between its draw calls; none, normally.
    int uploadsWhileDrawing() const;

    /// The design point under a surface pixel, which counts from the upper left.
    Vec2 toDesignPoint(Vec2 pixel) const;
    /// A finger, in design points. One acts at a time: while it is down, the other fingers are
    /// ignored. Hosts with one pointer leave `finger` at 0.
    void touchDown(Vec2 point, int finger = 0);
    void touchMove(Vec2 point, int finger = 0);
    void touchUp(Vec2 point, int finger = 0);
    void touchCancel();
    void pressBack();
    void enterBackground();
    void enterForeground();

    bool isInBackground() const { return inBackground_; }
    bool hasEnded() const { return ended_; }
    float frameInterval() const { return frameInterval_; }

    // For the game.

    void setDesignSize(Vec2 size);
    Vec2 designSize() const { return designSize_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// Runs the first scene at once; any later one replaces the running scene at the next frame.
    void runScene(const Ref<Scene>& scene);
    /// Replaces the running scene by a fade through a colour, during which input is off.
    void fadeToScene(const Ref<Scene>& scene, float seconds, Colour colour);
    /// The scene on the stage; during a fade, the new one. Null before the first.
    Scene* scene() const;
    /// True from the request of a scene switch until it is complete.
    bool isSwitchingScene() const;

    /// Asks the host to end the main loop. May be called on any thread.
    void end() { ended_ = true; }

    // For the engine's own parts.

    const Services& services() const { return services_; }
    Assets& assets() const { return *assets_; }
    Loader& loader() const { return *loader_; }
    Scheduler& scheduler() const { return *scheduler_; }
    InputDispatcher& input() const { return *input_; }
    /// Where the design area lies on the surface, in pixels.
    Rect viewport() const;

private:
    bool takesInput() const;

    Services services_;
    Vec2 designSize_{1, 1};
    Vec2 surfaceSize_{0, 0};
    float frameInterval_ = 1.0F / 60;
    bool inBackground_ = false;
    std::atomic<bool> ended_ = false;

    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Loader> loader_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<InputDispatcher> input_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Application> application_;
};

/// The living director.
Director& director();

/// The size of the window in design points.
Vec2 windowSize();

}  // namespace engine
