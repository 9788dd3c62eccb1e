/*
 * Runs the missions popup: it fills the shared widgets for one weapon page, decides which missions
 * can be claimed, and pays a claim once for a plain click or twice over after a rewarded video. A
 * click passes through Claim, which compares counter and target, to PayClaim, which raises the
 * target, resets the counter, pays, grows the next reward and refreshes the popup. Counters,
 * targets and balances live in player data, while reward amounts live on the view and are copied
 * to player data. Bind attaches the handlers and Unbind takes the same ones off.
 */
#include "progression/missions/MissionViewModel.h"

#include <string>

#include "core/data/PlayerData.h"
#include "core/flow/UIManager.h"
#include "engine/core/Text.h"
#include "engine/core/Random.h"
#include "engine/data/Registry.h"
#include "progression/map/MapView.h"
#include "progression/results/FlyingIcons.h"
#include "progression/results/RewardedVideo.h"
#include "progression/results/TopBar.h"

namespace ViewModels {

using Datas::PlayerData;

namespace {

// The view's field holding the current reward of a mission, by page and kind.
int Views::MissionView::*RewardField(ViewModels::missionDataType page, MissionKind kind) {
    using V = Views::MissionView;
    // Rows are sniper, grenade, assault and columns are dead, explosion, head. Both enumerations
    // are used as unchecked indices, so this order must match their numeric values. RewardKey,
    // SetCounter and SetTarget use the same layout, and a new page or kind needs an entry in all
    // four tables.
    static constexpr int V::*fields[3][3] = {
        {&V::sniperrewardDead, &V::sniperrewardExplosion, &V::sniperrewardHead},
        {&V::grenaderewardDead, &V::grenaderewardExplosion, &V::grenaderewardHead},
        {&V::assaultrewardDead, &V::assaultrewardExplosion, &V::assaultrewardHead},
    };
    return fields[static_cast<int>(page)][static_cast<int>(kind)];
}

}  // namespace

void MissionViewModel::Reflect(engine::Registry& registry) {
    using Page = ViewModels::missionDataType;
    // Registered apart from Datas.MissionDataType, which has the same three enumerator names but
    // is a different type.
    registry.Enum<Page>("ViewModels.missionDataType", {
        {"SniperMission", Page::SniperMission},
        {"GrenadeMission", Page::GrenadeMission},
        {"AssaultMission", Page::AssaultMission},
    });
    ReflectFields(registry.Component<MissionViewModel>("ViewModels.MissionViewModel").Base<Kalmora::Core::ViewModel<>>())
        .Field("missionDataType", &MissionViewModel::missionDataType)
        .Field("SniperHeadMaxValue", &MissionViewModel::SniperHeadMaxValue)
        .Field("SniperExplosionMaxValue", &MissionViewModel::SniperExplosionMaxValue)
        .Field("SniperDeadMaxValue", &MissionViewModel::SniperDeadMaxValue)
        .Field("GrenadeHeadMaxValue", &MissionViewModel::GrenadeHeadMaxValue)
        .Field("GrenadeExplosionMaxValue", &MissionViewModel::GrenadeExplosionMaxValue)
        .Field("GrenadeDeadMaxValue", &MissionViewModel::GrenadeDeadMaxValue)
        .Field("AssultHeadMaxValue", &MissionViewModel::AssultHeadMaxValue)
        .Field("AssultExplosionMaxValue", &MissionViewModel::AssultExplosionMaxValue)
        .Field("AssultDeadMaxValue", &MissionViewModel::AssultDeadMaxValue)
        .Method("GetScrollSelection", &MissionViewModel::GetScrollSelection)
        .Method("MissionInitialize", &MissionViewModel::MissionInitialize)
        .Method("DeadReward", &MissionViewModel::DeadReward)
        .Method("ExplosionReward", &MissionViewModel::ExplosionReward)
        .Method("HeadReward", &MissionViewModel::HeadReward);
}

int MissionViewModel::GrownReward(MissionKind kind, int amount) {
    // Diamond rewards rise by 1 until they reach 16: 15 becomes 16, and 16 stays.
    if (PaysDiamonds(kind)) return amount < 16 ? amount + 1 : amount;
    // The test is on the amount before growth, so 5000 still becomes 5500 and only then does
    // growth stop.
    return amount <= 5000 ? amount + 500 : amount;
}

// Names the placement handed to RewardedVideo::Show when a claim is made by video.
std::string_view MissionViewModel::VideoTag(ViewModels::missionDataType page, MissionKind kind) {
    switch (page) {
        case missionDataType::SniperMission:
            if (kind == MissionKind::Dead) return "Mission-Sniper Dead Reward";
            if (kind == MissionKind::Head) return "Mission-Sniper-Head Reward";
            // The sniper explosion mission reports under the grenade's tag, as the placement
            // table has it.
            return "Mission-Grenade-Explosion Reward";
        case missionDataType::AssaultMission:
            if (kind == MissionKind::Dead) return "Mission-Assault Dead Reward";
            if (kind == MissionKind::Head) return "Mission-Assault-Head Reward";
            return "Mission-Assault-Explosion Reward";
        case missionDataType::GrenadeMission:
            if (kind == MissionKind::Dead) return "Mission-Grenade Dead Reward";
            if (kind == MissionKind::Head) return "Mission-Grenade-Head Reward";
            return "Mission-Grenade-Explosion Reward";
    }
    // Reached only when page holds none of the three enumerators.
    return {};
}

// The player-data key under which SetReward stores an amount and GetAllValue reads it back. The
// views point at string literals, so they stay valid for the whole run.
std::string_view MissionViewModel::RewardKey(ViewModels::missionDataType page, MissionKind kind) {
    static constexpr std::string_view keys[3][3] = {
        {"SniperDeadReward", "SniperExplosionReward", "SniperHeadReward"},
        {"GrenadeDeadReward", "GrenadeExplosionReward", "GrenadeHeadReward"},
        {"AssaultDeadReward", "AssaultExplosionReward", "AssaultHeadReward"},
    };
    return keys[static_cast<int>(page)][static_cast<int>(kind)];
}

// Progress since the last claim, as PayClaim sets it back to 0. The last branch of each
// conditional stands for head shots, so a further kind would fall into it unless it got its own
// test.
int MissionViewModel::Counter(ViewModels::missionDataType page, MissionKind kind) const {
    switch (page) {
        case missionDataType::SniperMission:
            return kind == MissionKind::Dead        ? PlayerData::SniperDeadCount()
                   : kind == MissionKind::Explosion ? PlayerData::SniperExplosionShotCount()
                                                    : PlayerData::SniperHeadShotCount();
        case missionDataType::GrenadeMission:
            return kind == MissionKind::Dead        ? PlayerData::GrenadeDeadCount()
                   : kind == MissionKind::Explosion ? PlayerData::GrenadeExplosionShotCount()
                                                    : PlayerData::GrenadeHeadShotCount();
        case missionDataType::AssaultMission:
            return kind == MissionKind::Dead        ? PlayerData::AssaultDeadCount()
                   : kind == MissionKind::Explosion ? PlayerData::AssaultExplosionShotCount()
                                                    : PlayerData::AssaultHeadShotCount();
    }
    return 0;
}

// The count a mission must reach. It is stored in player data and raised by each paid claim,
// unlike the authored step bounds in StepBound.
int MissionViewModel::Target(ViewModels::missionDataType page, MissionKind kind) const {
    switch (page) {
        case missionDataType::SniperMission:
            return kind == MissionKind::Dead        ? PlayerData::SniperDeadMax()
                   : kind == MissionKind::Explosion ? PlayerData::SniperExplosionShotMax()
                                                    : PlayerData::SniperHeadShotCountMax();
        case missionDataType::GrenadeMission:
            return kind == MissionKind::Dead        ? PlayerData::GrenadeDeadMax()
                   : kind == MissionKind::Explosion ? PlayerData::GrenadeExplosionShotMax()
                                                    : PlayerData::GrenadeHeadShotMax();
        case missionDataType::AssaultMission:
            return kind == MissionKind::Dead        ? PlayerData::AssaultDeadMax()
                   : kind == MissionKind::Explosion ? PlayerData::AssaultExplosionShotMax()
                                                    : PlayerData::AssaultHeadShotCountMax();
    }
    return 0;
}

int MissionViewModel::Reward(ViewModels::missionDataType page, MissionKind kind) const {
    const Views::MissionView* v = View();
    // The amounts live on the view, so without one there is nothing to read and the reward counts
    // as 0.
    if (!v) return 0;
    return v->*RewardField(page, kind);
}

// Keeps the view's field and the stored copy equal. With no view neither is written.
void MissionViewModel::SetReward(ViewModels::missionDataType page, MissionKind kind, int value) {
    Views::MissionView* v = View();
    if (!v) return;
    v->*RewardField(page, kind) = value;
    PlayerData::SetMissionReward(RewardKey(page, kind), value);
}

void MissionViewModel::SetCounter(ViewModels::missionDataType page, MissionKind kind, int value) {
    using Setter = void (*)(int);
    // Plain function pointers are enough, as the PlayerData setters are called without an object.
    static constexpr Setter setters[3][3] = {
        {&PlayerData::SetSniperDeadCount, &PlayerData::SetSniperExplosionShotCount, &PlayerData::SetSniperHeadShotCount},
        {&PlayerData::SetGrenadeDeadCount, &PlayerData::SetGrenadeExplosionShotCount,
         &PlayerData::SetGrenadeHeadShotCount},
        {&PlayerData::SetAssaultDeadCount, &PlayerData::SetAssaultExplosionShotCount,
         &PlayerData::SetAssaultHeadShotCount},
    };
    setters[static_cast<int>(page)][static_cast<int>(kind)](value);
}

// Stores the new target outright; adding the step to the old one is the caller's work.
void MissionViewModel::SetTarget(ViewModels::missionDataType page, MissionKind kind, int value) {
    using Setter = void (*)(int);
    static constexpr Setter setters[3][3] = {
        {&PlayerData::SetSniperDeadMax, &PlayerData::SetSniperExplosionShotMax, &PlayerData::SetSniperHeadShotCountMax},
        {&PlayerData::SetGrenadeDeadMax, &PlayerData::SetGrenadeExplosionShotMax, &PlayerData::SetGrenadeHeadShotMax},
        {&PlayerData::SetAssaultDeadMax, &PlayerData::SetAssaultExplosionShotMax,
         &PlayerData::SetAssaultHeadShotCountMax},
    };
    setters[static_cast<int>(page)][static_cast<int>(kind)](value);
}

// Despite their names, the authored MaxValue fields do not cap the target. They bound the random
// step that PayClaim adds to it.
int MissionViewModel::StepBound(ViewModels::missionDataType page, MissionKind kind) const {
    switch (page) {
        case missionDataType::SniperMission:
            return kind == MissionKind::Dead ? SniperDeadMaxValue
                   : kind == MissionKind::Explosion ? SniperExplosionMaxValue
                                                    : SniperHeadMaxValue;
        case missionDataType::GrenadeMission:
            return kind == MissionKind::Dead ? GrenadeDeadMaxValue
                   : kind == MissionKind::Explosion ? GrenadeExplosionMaxValue
                                                    : GrenadeHeadMaxValue;
        case missionDataType::AssaultMission:
            return kind == MissionKind::Dead ? AssultDeadMaxValue
                   : kind == MissionKind::Explosion ? AssultExplosionMaxValue
                                                    : AssultHeadMaxValue;
    }
    return 0;
}

int MissionViewModel::StepLowerLimit(ViewModels::missionDataType page, MissionKind kind) {
    // Sniper head shots and explosions may grow by as little as 1 per claim; the other missions
    // grow by at least 2.
    return page == missionDataType::SniperMission && kind != MissionKind::Dead ? 1 : 2;
}

// Returns the popup to the sniper page and refills it, whichever page was set before. Opening,
// claiming and starting a video all end here.
void MissionViewModel::GetScrollSelection() {
    // On the right the name before :: is looked up as a type, so the field of the same name does
    // not hide the enumeration. Elsewhere the type is written with its namespace for that reason.
    missionDataType = missionDataType::SniperMission;
    GetAllValue(missionDataType);
    Progression::TopBar::SlideMoneyIn();
}

void MissionViewModel::MissionInitialize() { GetScrollSelection(); }

// Refills the shared widgets for one page from player data and the view's reward amounts. It pays
// nothing and leaves counters and targets alone, so it can be repeated freely.
void MissionViewModel::GetAllValue(ViewModels::missionDataType page) {
    Views::MissionView* v = View();
    Models::MissionModel* m = Model();
    if (!v || !m) return;
    struct Row {
        MissionKind kind;
        engine::ui::Button* plain;
        engine::ui::Button* video;
        engine::ui::Label* current;
        engine::ui::Label* target;
        engine::ui::Label* reward;
    };
    // Each row carries its kind together with its widgets, so the order of the rows does not
    // matter here, unlike in the indexed tables.
    const Row rows[] = {
        {MissionKind::Explosion, v->explosionButton.get(), v->adExplosionButton.get(), v->explosionCurrentValue.get(),
         v->explosionMaxValue.get(), v->rewardExplosionValue.get()},
        {MissionKind::Head, v->headShotButton.get(), v->adHeadShotButton.get(), v->headShotCurrentValue.get(),
         v->headShotMaxValue.get(), v->rewardHeadValue.get()},
        {MissionKind::Dead, v->deadButton.get(), v->adDeadButton.get(), v->deadCurrentValue.get(),
         v->deadMaxValue.get(), v->rewardDeadValue.get()},
    };
    // Plain buttons start disabled, and the loop below enables those whose mission is complete.
    for (engine::ui::Button* b : {v->deadButton.get(), v->explosionButton.get(), v->headShotButton.get()}) {
        if (b) b->set_interactable(false);
    }
    // Readiness is asked again at each refresh; OnCanWatchAds turns the value into pressable video
    // buttons.
    m->CanWatchAds.set_Value(Progression::RewardedVideo::Ready());
    if (v->headShotPanel) v->headShotPanel->SetActive(page != missionDataType::GrenadeMission);
    for (const Row& row : rows) {
        const int counter = Counter(page, row.kind);
        const int target = Target(page, row.kind);
        if (row.current) row.current->set_text(std::to_string(counter));
        if (row.target) row.target->set_text(std::to_string(target));
        // Reaching the target exactly is enough: 10 of 10 can be claimed, 9 of 10 cannot.
        const bool claimable = counter >= target;
        if (row.plain) row.plain->set_interactable(claimable);
        // An unfinished mission hides its video button altogether, while the plain one stays
        // visible but disabled.
        if (row.video) row.video->gameObject().SetActive(claimable);
        // Writes the view's amount to player data first, because the label below reads the stored
        // copy and would otherwise show an older value.
        SetReward(page, row.kind, Reward(page, row.kind));
        if (row.reward) row.reward->set_text(
            engine::text::Concat({"+", std::to_string(PlayerData::GetMissionReward(RewardKey(page, row.kind)))}));
    }
}

void MissionViewModel::DeadReward(bool byVideo) { Claim(MissionKind::Dead, byVideo); }
void MissionViewModel::ExplosionReward(bool byVideo) { Claim(MissionKind::Explosion, byVideo); }
void MissionViewModel::HeadReward(bool byVideo) { Claim(MissionKind::Head, byVideo); }

// The same comparison as in GetAllValue, made on current player data and not on the state of the
// buttons.
bool MissionViewModel::Claimable(ViewModels::missionDataType page, MissionKind kind) const {
    return Counter(page, kind) >= Target(page, kind);
}

// Entry for plain and video claims alike. A plain claim is paid at once; a video claim is paid
// only from the success callback.
void MissionViewModel::Claim(MissionKind kind, bool byVideo) {
    // Copied to a local because GetScrollSelection below resets the field, and the video must pay
    // the mission that was clicked.
    const ViewModels::missionDataType page = missionDataType;
    // The reward methods are also registered by name, so a call need not come from an enabled
    // button; an unfinished mission is refused here.
    if (!Claimable(page, kind)) return;
    if (!byVideo) {
        PayClaim(page, kind, 1);
        return;
    }
    // Captured as a Ref instead of a bare this, so the callback can test it before use.
    engine::Ref<MissionViewModel> self(this);
    // A failure changes nothing; the success is checked again when it comes.
    Progression::RewardedVideo::Show(std::string(VideoTag(page, kind)), [self, page, kind] {
        if (self) self->VideoClaimSucceeded(page, kind);
    }, [] {});
    // Runs once Show returns, whatever the video's outcome. A successful claim refreshes the popup
    // again through PayClaim.
    GetScrollSelection();
}

void MissionViewModel::VideoClaimSucceeded(ViewModels::missionDataType page, MissionKind kind) {
    // Checked again when the video answers: a claim paid meanwhile (plainly, or by an earlier
    // report) has reset the counter, and nothing is paid twice.
    if (!Claimable(page, kind)) return;
    // A video pays double. With an amount of 1000 the player gets 2000, yet the next reward grows
    // by one step only, to 1500 when it is in coins.
    PayClaim(page, kind, 2);
}

// Settles one claim. Callers must have checked Claimable, as nothing is checked here.
void MissionViewModel::PayClaim(ViewModels::missionDataType page, MissionKind kind, int multiplier) {
    const int bound = StepBound(page, kind);
    const int lower = StepLowerLimit(page, kind);
    // A bound authored at or below the lower limit would make an empty range: the step is then
    // the lower limit.
    const int step = bound > lower ? engine::Random::Range(lower, bound) : lower;
    // The step is added to the old target, not to the counter. With target 10, counter 14 and step
    // 3 the next target is 13, and the surplus of 4 is dropped by the reset below.
    SetTarget(page, kind, Target(page, kind) + step);
    // This reset is what makes a second Claimable check fail, given a target above 0.
    SetCounter(page, kind, 0);
    // Read before the growth below, so this claim pays the amount that was on display.
    const int amount = Reward(page, kind);
    SetReward(page, kind, amount);
    if (PaysDiamonds(kind)) {
        PlayerData::SetDiamond(PlayerData::Diamond() + multiplier * amount);
    } else {
        PlayerData::SetCoin(PlayerData::Coin() + multiplier * amount);
    }
    // Grown once per claim, whatever the multiplier, and after the payment, so the larger amount
    // applies from the next claim.
    SetReward(page, kind, GrownReward(kind, amount));
    if (PaysDiamonds(kind)) {
        // The top bar gets the balance read back from player data, so it shows what was stored.
        Progression::TopBar::SetDiamond(PlayerData::Diamond());
    } else {
        Progression::TopBar::SetMoney(PlayerData::Coin());
    }
    if (Views::MissionView* v = View()) {
        // Both arrays are indexed by the kind's numeric value and must keep the order dead,
        // explosion, head.
        engine::ui::Button* plain[] = {v->deadButton.get(), v->explosionButton.get(), v->headShotButton.get()};
        engine::ui::Button* video[] = {v->adDeadButton.get(), v->adExplosionButton.get(), v->adHeadShotButton.get()};
        const int k = static_cast<int>(kind);
        // The icons start from the button that was used, the video one for a multiplier above 1.
        // Their number is fixed at 10 and does not follow the amount.
        Progression::FlyingIcons::Add(multiplier > 1 ? video[k] : plain[k], 10,
                                      PaysDiamonds(kind) ? Progression::FlyingIcons::Kind::diamond : Progression::FlyingIcons::Kind::coin);
    }
    // The manager, its map view and the notification object may each be absent, and the claim
    // stands without them.
    if (auto ui = Managers::UIManager::Instance(); ui && ui->_mapView && ui->_mapView->MissionNotificationObje) {
        ui->_mapView->MissionNotificationObje->SetActive(false);
    }
    // Last, so the labels and buttons show the new target, the zeroed counter and the grown
    // reward.
    GetScrollSelection();
}

// Attaches the click handlers and fills the popup. View and model must both be present by now.
void MissionViewModel::Bind() {
    Views::MissionView* v = View();
    Models::MissionModel* m = Model();
    if (v->deadButton) v->deadButton->onClick.Add({this, &MissionViewModel::OnDeadClicked});
    if (v->explosionButton) v->explosionButton->onClick.Add({this, &MissionViewModel::OnExplosionClicked});
    if (v->headShotButton) v->headShotButton->onClick.Add({this, &MissionViewModel::OnHeadClicked});
    if (v->closeButton) v->closeButton->onClick.Add({this, &MissionViewModel::OnCloseClicked});
    if (v->adDeadButton) v->adDeadButton->onClick.Add({this, &MissionViewModel::OnAdDeadClicked});
    if (v->adExplosionButton) v->adExplosionButton->onClick.Add({this, &MissionViewModel::OnAdExplosionClicked});
    if (v->adHeadShotButton) v->adHeadShotButton->onClick.Add({this, &MissionViewModel::OnAdHeadClicked});
    // Subscribed before the first refresh, so that the readiness set there can reach the video
    // buttons.
    m->CanWatchAds.Subscribe({this, &MissionViewModel::OnCanWatchAds});
    GetScrollSelection();
}

// Mirrors Bind: each handler is removed by the same object and method pair that added it, so a
// handler added there needs its line here.
void MissionViewModel::Unbind() {
    Views::MissionView* v = View();
    Models::MissionModel* m = Model();
    if (v->deadButton) v->deadButton->onClick.Remove({this, &MissionViewModel::OnDeadClicked});
    if (v->explosionButton) v->explosionButton->onClick.Remove({this, &MissionViewModel::OnExplosionClicked});
    if (v->headShotButton) v->headShotButton->onClick.Remove({this, &MissionViewModel::OnHeadClicked});
    if (v->closeButton) v->closeButton->onClick.Remove({this, &MissionViewModel::OnCloseClicked});
    if (v->adDeadButton) v->adDeadButton->onClick.Remove({this, &MissionViewModel::OnAdDeadClicked});
    if (v->adExplosionButton) v->adExplosionButton->onClick.Remove({this, &MissionViewModel::OnAdExplosionClicked});
    if (v->adHeadShotButton) v->adHeadShotButton->onClick.Remove({this, &MissionViewModel::OnAdHeadClicked});
    m->CanWatchAds.Unsubscribe({this, &MissionViewModel::OnCanWatchAds});
}

// Sets only whether the video buttons can be pressed; their visibility belongs to GetAllValue. The
// first argument is ignored, so an initial value is treated like a later one.
void MissionViewModel::OnCanWatchAds(bool /*init*/, bool value) {
    Views::MissionView* v = View();
    for (engine::ui::Button* b : {v->adDeadButton.get(), v->adExplosionButton.get(), v->adHeadShotButton.get()}) {
        if (b) b->set_interactable(value);
    }
}

// Click handlers take no arguments, so each of these fixes one kind and whether the claim is by
// video.
void MissionViewModel::OnDeadClicked() { DeadReward(false); }
void MissionViewModel::OnExplosionClicked() { ExplosionReward(false); }
void MissionViewModel::OnHeadClicked() { HeadReward(false); }
void MissionViewModel::OnAdDeadClicked() { DeadReward(true); }
void MissionViewModel::OnAdExplosionClicked() { ExplosionReward(true); }
void MissionViewModel::OnAdHeadClicked() { HeadReward(true); }
// Goes through the model, which clears CanWatchAds first and then closes the view-model it refers
// to.
void MissionViewModel::OnCloseClicked() { Model()->Close(); }

}  // namespace ViewModels
