#pragma once
// A screen transition: plays on a view's content and reports once when it has ended.

#include <functional>

namespace engine {
class Transform;
}

namespace Kalmora::Animations {

class IAnimation {
public:
    virtual ~IAnimation() = default;
    // Plays the transition on CONTENTROOT (the transform of the view's content) and calls
    // ONCOMPLETE once when it has ended. If the content is destroyed meanwhile, ONCOMPLETE never
    // runs.
    virtual void Play(engine::Transform& contentRoot, std::function<void()> onComplete) = 0;
};

}  // namespace Kalmora::Animations
