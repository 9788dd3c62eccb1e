/*
 * Carries a cross-promotion from configuration text to a picture on screen. Start reads the two
 * texts, InitlizeXpromo picks the campaign, LoadImage downloads its picture, and
 * OnPictureDownloaded decodes it and sets isInitiliezed. That flag is the gate the icon and the
 * panel check before showing anything. A failure at any of these steps leaves the flag as it was,
 * so the widgets stay hidden if no picture has loaded yet.
 */
#include "services/xpromo/XPromotion.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/render/Texture.h"
#include "engine/window/Screenshot.h"
#include "sdk/Services.h"
#include "sdk/remoteconfig/RemoteConfig.h"

namespace {

// Seconds between choosing the campaign and requesting its picture.
constexpr float kPictureDelay = 3.0f;
// Seconds during which the panel ignores the cross, followed by kPanelRest seconds in which it can
// be closed: 3 + 4 gives the 7 seconds of a showing.
constexpr float kPanelLocked = 3.0f;
constexpr float kPanelRest = 4.0f;

}  // namespace

void XPromotion::Reflect(engine::Registry& registry) {
    registry.Record<xpromo_campaigns>("XPromotion.xpromo_campaigns")
        .Field("campaign_name", &xpromo_campaigns::campaign_name)
        .Field("store_url", &xpromo_campaigns::store_url)
        .Field("creative_url", &xpromo_campaigns::creative_url);
    registry.Record<Xpromo_campaignsList>("XPromotion.Xpromo_campaignsList")
        .Field("xpromo_campaigns", &Xpromo_campaignsList::xpromo_campaigns);
    registry.Component<XPromotion>("XPromotion")
        .Field("PromoPanel", &XPromotion::PromoPanel)
        .Field("image", &XPromotion::image);
}

// The object survives scene changes, so the chosen campaign and the loaded picture are kept while
// each scene's panel hands in its own widgets.
void XPromotion::Awake() {
    instance = engine::Ref<XPromotion>(this);
    world().DontDestroyOnLoad(gameObject());
}

// The remote texts, when the remote configuration supplies them.
void XPromotion::Start() {
    auto& remote = sdk::Services::Of(world()).remoteConfig();
    const std::string list = remote.GetValue("ZVX301_xpromo").StringValue;
    const std::string current = remote.GetValue("ZVX301_current_campaign").StringValue;
    // Both texts are needed; with either one empty, the fields keep their values and nothing is
    // loaded.
    if (list.empty() || current.empty()) return;
    jsonstring = list;
    currentCompaing = current;
    InitlizeXpromo();
}

bool XPromotion::IsAcceptedUrl(std::string_view url) {
    if (url.size() > kMaxUrlLength || !url.starts_with("https://") || url.size() <= 8) return false;
    // Refuses blanks and control characters. Without the cast, bytes from 0x80 up would be
    // negative where char is signed and would be refused here too, instead of being left to
    // IsAllowedUrl.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == '\x7f') return false;
    return engine::http::IsAllowedUrl(std::string(url));
}

bool XPromotion::ParseCampaigns(std::string_view text, Xpromo_campaignsList& out, std::string* error) {
    if (text.size() > kMaxListBytes) {
        if (error) *error = "the campaign list is larger than " + std::to_string(kMaxListBytes) + " bytes";
        return false;
    }
    // Parsed into a local and moved to the caller at the very end, which keeps OUT unchanged on
    // each failing path.
    Xpromo_campaignsList parsed;
    if (!engine::JsonUtility::FromJson(text, parsed, error)) return false;
    // One bad address refuses the whole list, even when it belongs to a campaign that is not the
    // current one. The number in the message counts from 0, so "campaign 1" is the second entry.
    for (std::size_t i = 0; i < parsed.xpromo_campaigns.size(); ++i) {
        const auto& c = parsed.xpromo_campaigns[i];
        if (!IsAcceptedUrl(c.store_url) || !IsAcceptedUrl(c.creative_url)) {
            if (error) *error = "campaign " + std::to_string(i) + " has an address that is not an https address";
            return false;
        }
    }
    out = std::move(parsed);
    return true;
}

void XPromotion::InitlizeXpromo() {
    if (currentCompaing.empty() || jsonstring.empty()) return;
    std::string error;
    if (!ParseCampaigns(jsonstring, myCampainList, &error)) {
        engine::log::Warning("[XPromotion]: campaign list refused: " + error);
        return;
    }
    for (const auto& campaign : myCampainList.xpromo_campaigns) {
        // The name must match exactly, and the first match wins if a name occurs twice.
        if (campaign.campaign_name != currentCompaing) continue;
        // Set before LoadImage starts, because the routine reads the picture's address from here.
        // The store page can be opened from this point on, whether or not the picture arrives.
        mcurrent_campaign = campaign;
        StartCoroutine(LoadImage());
        return;
    }
    engine::log::Info("[XPromotion]: no campaign named " + currentCompaing);
}

// Makes a single attempt: a failed download is logged and not retried.
engine::Routine XPromotion::LoadImage() {
    co_await engine::WaitForSeconds{kPictureDelay};
    if (!mcurrent_campaign) co_return;
    struct Answer {
        bool done = false;
        engine::http::Response response;
    };
    // Shared with the callback, so a response that comes after this routine has ended still has
    // somewhere to go.
    auto answer = std::make_shared<Answer>();
    engine::http::Options options;
    options.maxBodyBytes = kMaxPictureBytes;
    engine::http::Get(mcurrent_campaign->creative_url, options, [answer](const engine::http::Response& r) {
        answer->response = r;
        answer->done = true;
    });
    // A plain pointer in the predicate (see RateUsReviewController.cpp).
    const Answer* pending = answer.get();
    co_await engine::WaitUntil{[pending] { return pending->done; }};
    if (!answer->response.ok) {
        engine::log::Warning(answer->response.error);
        engine::log::Warning("Xpromo LoadImage");
        co_return;
    }
    OnPictureDownloaded(answer->response.body);
}

// The shown state changes only after every check has passed, so a refused picture leaves an
// earlier one in place.
bool XPromotion::OnPictureDownloaded(const std::string& bytes) {
    // Only the formats a campaign picture comes in; anything else is refused before the decoder.
    const bool png = bytes.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8));
    const bool jpeg = bytes.starts_with("\xFF\xD8\xFF");
    if (!png && !jpeg) {
        engine::log::Warning("Xpromo LoadImage: the campaign picture is neither PNG nor JPEG");
        return false;
    }
    // The picture decoder reads files: the bytes go through one in the data folder.
    const std::string path = engine::files::Combine(engine::Application::persistentDataPath(), "xpromo-creative");
    engine::Screenshot picture;
    std::string error;
    // Loading is tried only if the write succeeded. The file is deleted straight afterwards in
    // both cases, so no copy stays in the data folder.
    const bool decoded = engine::files::WriteAllTextAtomic(path, bytes, &error) && engine::Screenshot::LoadPng(path, picture);
    engine::files::Delete(path);
    // The texture has to exist already under this name; a missing one, or one that is not a
    // Texture2D, gives null and is refused below.
    auto* texture = dynamic_cast<engine::Texture2D*>(engine::Textures::Get(kPictureTexture));
    if (!decoded || picture.empty() || !texture) {
        engine::log::Warning("Xpromo LoadImage: the campaign picture is not a picture " + error);
        return false;
    }
    engine::log::Info("Xpromo LoadImage11");
    // The size is set before the pixels are handed over, so that the buffer matches the new
    // dimensions.
    texture->Reinitialize(picture.width, picture.height);
    texture->SetPixels(std::move(picture.pixels));
    newSprite = std::string(kPictureTexture);
    // Covers a picture widget that was already assigned when the download finished; later ones get
    // the name in showPanel or ShowIcon.
    if (image) image->texture = newSprite;
    isInitiliezed = true;
    return true;
}

// Does not activate ICON when a picture is ready; Promoicon does that itself before calling.
void XPromotion::ShowIcon(engine::GameObject* icon, engine::ui::RawImage* img) {
    if (!isInitiliezed) {
        if (icon) icon->SetActive(false);
        return;
    }
    if (img) img->texture = newSprite;
}

// Expects PromoPanel and image to have been set by the caller; PromotionPnel does so just before.
void XPromotion::showPanel() {
    engine::log::Info("XpromoCheck");
    if (!isInitiliezed) {
        engine::log::Info("XpromoCheck: not initialize");
        OnClickCross();
        return;
    }
    engine::log::Info("XpromoCheck:initialize");
    if (PromoPanel) PromoPanel->SetActive(true);
    if (image && !newSprite.empty()) image->texture = newSprite;
    StartCoroutine(PanelTimer());
}

// Waits in real time, so a paused or slowed game clock does not stretch the showing. At 0 s the
// cross is locked, at 3 s it is released, and at 7 s the panel closes by itself.
engine::Routine XPromotion::PanelTimer() {
    cancross = false;
    co_await engine::WaitForSecondsRealtime{kPanelLocked};
    cancross = true;
    co_await engine::WaitForSecondsRealtime{kPanelRest};
    OnClickCross();
}

// Serves the player's cross and the timer alike, so PanelTimer must set cancross back to true
// before its own call can hide the panel.
void XPromotion::OnClickCross() {
    if (cancross && PromoPanel) PromoPanel->SetActive(false);
}

void XPromotion::OnClickPanel() { OpenStorePage(); }

void XPromotion::OpenStorePage() const {
    if (mcurrent_campaign) engine::Application::OpenURL(mcurrent_campaign->store_url);
}
