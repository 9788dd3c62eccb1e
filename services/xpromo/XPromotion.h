#pragma once
// Cross-promotion of another game: a campaign (name, store page, picture address) is chosen from
// a campaign list text, its picture is downloaded, and the promo icon and the promo panel show it.
// Until a picture has loaded both widgets hide themselves. The two texts would come from the
// remote configuration ("ZVX301_xpromo", "ZVX301_current_campaign"); nothing in the game fetches
// it, so unless the stand-in is scripted to supply them the feature stays hidden.
//
// The campaign list is outside data: it is read strictly (size cap, exact types), and a
// campaign's addresses are accepted only as https addresses of bounded length. A list that is
// refused, or names no campaign of the current name, logs one line and shows nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Registry;
}

class XPromotion : public engine::Component {
public:
    struct xpromo_campaigns {
        std::string campaign_name;
        std::string store_url;
        std::string creative_url;
    };
    struct Xpromo_campaignsList {
        std::vector<struct xpromo_campaigns> xpromo_campaigns;
    };

    static constexpr std::size_t kMaxListBytes = 64 * 1024;
    static constexpr std::size_t kMaxUrlLength = 2048;
    static constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
    // The texture the downloaded picture becomes (a fixed name: nothing from outside names it).
    static constexpr std::string_view kPictureTexture = "XPromo/Creative";

    inline static engine::Ref<XPromotion> instance;

    std::string jsonstring;
    std::string currentCompaing;
    bool isInitiliezed = false;
    std::optional<xpromo_campaigns> mcurrent_campaign;
    Xpromo_campaignsList myCampainList;
    engine::Ref<engine::GameObject> PromoPanel;
    // The name of the picture's texture; empty until it has loaded.
    std::string newSprite;
    engine::Ref<engine::ui::RawImage> image;
    bool cancross = true;

    // Chooses the campaign named currentCompaing from jsonstring and starts loading its picture.
    void InitlizeXpromo();
    // Hides ICON while nothing is loaded; otherwise puts the picture into IMG (when given).
    void ShowIcon(engine::GameObject* icon, engine::ui::RawImage* img);
    // Shows PromoPanel for 7 s; it cannot be closed during the first 3 s.
    void showPanel();
    void OnClickCross();
    void OnClickPanel();
    // The campaign's store page, when a campaign is chosen.
    void OpenStorePage() const;

    // The picture's bytes as they came from the server: decoded into the picture's texture.
    // False (logged) when they are not a picture.
    bool OnPictureDownloaded(const std::string& bytes);

    // TEXT as a campaign list, strictly; false with ERROR set (OUT unchanged) when refused.
    static bool ParseCampaigns(std::string_view text, Xpromo_campaignsList& out, std::string* error);
    static bool IsAcceptedUrl(std::string_view url);

    static void Reflect(engine::Registry& registry);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine LoadImage();
    engine::Routine PanelTimer();
};
