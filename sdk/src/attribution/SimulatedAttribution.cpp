/*
 * Keeps the attribution service's state, reports its calls as JSON lines and answers them later
 * through the dispatcher. Events tracked before a successful Start wait in beforeStart_; Start
 * loads or makes the device id, then passes them to Send in their order. Send records an event,
 * reports it and posts a success or failure answer chosen by the scripted failures_. Ad revenue,
 * the push token and the advertising id do not depend on Start.
 */
#include "sdk/attribution/SimulatedAttribution.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "sdk/Services.h"

namespace sdk::attribution {

namespace {

constexpr std::string_view kDeviceIdFile = "attribution.id";

// Accepts exactly what Hex(random, 4) produces: 32 digits, lowercase only. A file with a trailing
// newline has 33 characters and is refused.
bool IsDeviceId(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Each word gives eight digits, padded with zeros, so the length is fixed: 4 words make 32 digits,
// and a word of 255 becomes "000000ff". The buffer has a ninth place for the terminating null.
std::string Hex(engine::Random::Generator& random, int words) {
    std::string out;
    for (int i = 0; i < words; ++i) {
        char buffer[9];
        std::snprintf(buffer, sizeof buffer, "%08x", random.NextUInt());
        out += buffer;
    }
    return out;
}

// The advertising id's usual form: 8-4-4-4-12 hexadecimal digits.
std::string AdvertisingIdFrom(const std::string& hex) {
    // The groups start at 0, 8, 12, 16 and 20 and take 32 digits in all; substr throws if the text
    // is shorter than 20.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20, 12);
}

}  // namespace

SimulatedAttribution::SimulatedAttribution(Services& services)
    : services_(services), random_(services.MakeGenerator("attribution")) {
    // The setting is used as it stands, with no check of its form. When it is present nothing is
    // drawn here, so a device id made later comes from different numbers of the same generator.
    advertisingId_ = services_.settings().GetString("sim-advertising-id");
    if (advertisingId_.empty()) advertisingId_ = AdvertisingIdFrom(Hex(random_, 4));
}

// Each entry makes one later event fail, in the order scripted. With true and then false queued,
// the first event sent fails with WillRetry true, the second fails with it false, and the third
// succeeds.
void SimulatedAttribution::ScriptFailure(bool willRetry) { failures_.push_back(willRetry); }

void SimulatedAttribution::Start(Config config) {
    if (started_) return;
    // Refusing leaves started_ false and the waiting events in place, so a later Start with a
    // token still sends them. Once started, further calls are ignored and their config is dropped.
    if (config.appToken.empty()) {
        engine::log::Error("[SimulatedAttribution]: no app token; the attribution service does not start");
        return;
    }
    config_ = std::move(config);
    // The id has to exist before any event is sent, since Send puts adid_ into the report and the
    // answer.
    LoadOrMakeDeviceId();
    started_ = true;
    services_.Report("attribution", "Start",
                     JsonLine()
                         .AddSecret("appToken", config_.appToken)
                         .Add("environment", config_.environment == Environment::Production ? "production" : "sandbox")
                         .AddSecret("adid", adid_));
    if (config_.logDelegate) config_.logDelegate("Attribution service started");
    // The queue is taken into a local list before sending. started_ is already true, so an event
    // tracked from now on goes straight to Send and cannot grow the list being walked.
    auto waiting = std::move(beforeStart_);
    beforeStart_.clear();
    for (const Event& e : waiting) Send(e);
}

// The installation's id outlives the process; an unreadable or malformed file gets a new id.
void SimulatedAttribution::LoadOrMakeDeviceId() {
    const std::string path = engine::files::Combine(engine::Application::persistentDataPath(), kDeviceIdFile);
    if (auto text = engine::files::ReadAllText(path)) {
        if (IsDeviceId(*text)) {
            adid_ = *text;
            return;
        }
        engine::log::Warning("[SimulatedAttribution]: " + path + " holds no device id; a new one is made");
    }
    // The id is set before the write, so a failed write costs only its permanence: this run goes
    // on with the new id.
    adid_ = Hex(random_, 4);
    std::string error;
    if (!engine::files::WriteAllTextAtomic(path, adid_, &error))
        engine::log::Warning("[SimulatedAttribution]: cannot store the device id: " + error);
}

void SimulatedAttribution::TrackEvent(const Event& event) {
    if (!started_) {
        beforeStart_.push_back(event);
        return;
    }
    Send(event);
}

void SimulatedAttribution::Send(const Event& event) {
    events_.push_back(event);
    JsonLine line;
    line.AddSecret("token", event.token());
    // Revenue and currency are written together or not at all.
    if (event.revenue()) line.Add("revenue", *event.revenue()).Add("currency", event.currency());
    if (!event.transactionId().empty()) line.Add("transactionId", event.transactionId());
    if (!event.callbackParameters().empty()) {
        JsonLine params;
        for (const auto& [k, v] : event.callbackParameters()) params.Add(k, v);
        line.AddRaw("callbackParameters", params.str());
    }
    line.AddSecret("adid", adid_);
    services_.Report("attribution", "TrackEvent", line);

    bool fail = false, retry = false;
    // One scripted failure is used up per event sent, not per event tracked: events still waiting
    // for Start take none.
    if (!failures_.empty()) {
        fail = true;
        retry = failures_.front();
        failures_.erase(failures_.begin());
    }
    EventFailure answer;
    answer.Message = fail ? "Event failed" : "Event tracked";
    // This is the frame count at sending, as text, not a time of day.
    answer.Timestamp = std::to_string(services_.world().time().frameCount);
    answer.Adid = adid_;
    answer.EventToken = event.token();
    answer.WillRetry = retry;
    // The delegates are copied into the closure along with the answer, which therefore does not
    // touch this object when it runs after the latency, 0.2 by default.
    auto success = config_.eventSuccessDelegate;
    auto failure = config_.eventFailureDelegate;
    services_.dispatcher().Post(
        [fail, answer, success, failure] {
            if (fail) {
                if (failure) failure(answer);
            } else if (success) {
                success(static_cast<const EventSuccess&>(answer));
            }
        },
        services_.settings().GetDouble("sim-attribution-latency", 0.2));
}

// Unlike TrackEvent this neither waits for Start nor posts an answer.
void SimulatedAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    adRevenues_.push_back(revenue);
    services_.Report("attribution", "TrackAdRevenue",
                     JsonLine()
                         .Add("source", revenue.source())
                         .Add("revenue", revenue.revenue())
                         .Add("currency", revenue.currency())
                         .Add("network", revenue.AdRevenueNetwork)
                         .AddSecret("adUnit", revenue.AdRevenueUnit)
                         .Add("placement", revenue.AdRevenuePlacement));
}

void SimulatedAttribution::SetPushToken(std::string_view token) {
    services_.Report("attribution", "SetPushToken", JsonLine().AddSecret("token", token));
}

// The answer comes through the dispatcher even though the id is known since construction, so the
// caller is not called back from inside this call.
void SimulatedAttribution::GetAdvertisingId(std::function<void(const std::string&)> onAnswer) {
    services_.dispatcher().Post(
        [id = advertisingId_, onAnswer = std::move(onAnswer)] {
            if (onAnswer) onAnswer(id);
        },
        services_.settings().GetDouble("sim-attribution-latency", 0.2));
}

}  // namespace sdk::attribution
