/*
 * Connects the popup's buttons to the model and turns a pressed star into a rating. Bind puts the
 * popup in its unrated state and attaches the handlers, Rate reacts to a press, and Unbind
 * detaches what Bind attached. The close button goes straight to the model, while the stars go
 * through Rate, which may start the store review before closing.
 */
#include "services/rating/RateUsViewModel.h"

#include "core/util/EngineExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "services/rating/RateUsReviewController.h"

namespace ViewModels {

namespace {

void Show(engine::ui::Label* label, bool visible) {
    if (label) label->gameObject().SetActive(visible);
}

// Stars may be missing from the list or lack an Image; either case is passed over.
void Colour(const engine::Ref<engine::ui::Button>& star, engine::Color color) {
    if (!star) return;
    if (auto* image = star->gameObject().GetComponent<engine::ui::Image>()) image->color = color;
}

}  // namespace

void RateUsViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<RateUsViewModel>("ViewModels.RateUsViewModel"));
}

void RateUsViewModel::Bind() {
    Views::RateUsView* v = View();
    if (auto* close = v->CloseButton()) close->onClick.Add({Model(), &Models::RateUsModel::Close});
    Show(v->BeforeEvaluationText(), true);
    Show(v->AfterEvaluationText(), false);
    const auto& stars = v->Stars();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        Colour(stars[i], engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        if (!stars[i]) continue;
        engine::Ref<RateUsViewModel> self(this);
        // Star numbers start at 1 while the list starts at 0, so the star at index 4 rates 5. An
        // empty slot still uses up its number.
        const int value = static_cast<int>(i) + 1;
        stars[i]->onClick.Add([self, value] {
            if (self) self->Rate(value);
        });
    }
}

void RateUsViewModel::Unbind() {
    Views::RateUsView* v = View();
    // The same object and method pair as in Bind, so other listeners of the close button stay. The
    // star handlers are lambdas with nothing to match them by, so those lists are cleared whole.
    if (auto* close = v->CloseButton()) close->onClick.Remove({Model(), &Models::RateUsModel::Close});
    for (const auto& star : v->Stars())
        if (star) star->onClick.Clear();
}

void RateUsViewModel::Rate(int value) {
    Views::RateUsView* v = View();
    if (!v || !Model()) return;
    Show(v->BeforeEvaluationText(), false);
    Show(v->AfterEvaluationText(), true);
    const auto& stars = v->Stars();
    // A rating of 3 lights indexes 0, 1 and 2; the size check stops a value larger than the list.
    for (int i = 0; i < value && i < static_cast<int>(stars.size()); ++i)
        Colour(stars[static_cast<std::size_t>(i)], engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // The routine is started on the controller rather than on this object, and before Close, so
    // closing the popup does not take the review with it. With the default threshold of 5, a 4
    // skips this block and just closes.
    if (value >= Model()->PassThreshold) {
        if (auto controller = Controller::RateUsReviewController::Instance)
            controller->StartCoroutine(controller->TriggerNativeRateUsPopup());
        else
            Extensions::EngineExtensions::LogError(*this, "no review controller in the scene; no review is asked");
    }
    if (value == 4 || value == 5) Model()->Close();
}

}  // namespace ViewModels
