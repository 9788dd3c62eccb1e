// By-name messages.

#include "engine/core/Text.h"
#include "engine/data/Messages.h"

#include <exception>

#include "data/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"

namespace engine {

namespace {

// Visits parents before children. An inactive object below the start is left out together with its
// whole subtree, because the recursion ends there, while the starting object is exempt from that
// test through isStart.
void CollectBroadcast(GameObject& go, std::vector<Ref<GameObject>>& out, bool isStart) {
    if (!isStart && !go.activeInHierarchy()) return;
    out.emplace_back(&go);
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectBroadcast(t.GetChild(i)->gameObject(), out, false);
}

std::vector<Ref<GameObject>> Receivers(GameObject& target, MessageReach reach) {
    std::vector<Ref<GameObject>> out;
    switch (reach) {
        case MessageReach::Self: out.emplace_back(&target); break;
        case MessageReach::Upwards:
            // Goes from the target itself up to the root, whose parent is null. There is no active
            // test here, so inactive ancestors receive the message too.
            for (Transform* t = &target.transform(); t; t = t->parent()) out.emplace_back(&t->gameObject());
            break;
        case MessageReach::Broadcast: CollectBroadcast(target, out, true); break;
    }
    return out;
}

// The argument in the method's type: the same value, a converted Ref, or a conversion through the
// JSON form. Empty when it does not fit (logged).
std::shared_ptr<void> Convert(const void* arg, const FieldCodec& from, const FieldCodec& to, std::string_view method) {
    // The deleter holds the codec by reference, so the box must not outlive it.
    std::shared_ptr<void> box(to.New(), [&to](void* p) { to.Delete(p); });
    auto* refFrom = dynamic_cast<const detail::RefCodecBase*>(&from);
    auto* refTo = dynamic_cast<const detail::RefCodecBase*>(&to);
    // Two Refs skip the JSON round trip: the handle is read from one codec and set through the
    // other.
    if (refFrom && refTo) {
        refTo->Set(box.get(), refFrom->Get(arg));
        return box;
    }
    Json j;
    JsonNode out = WriteNode(j);
    WriteContext w(nullptr);
    from.Write(arg, out, w);
    ReadContext r("message '" + std::string(method) + "'", nullptr, ReadOptions{}, nullptr);
    if (!to.Read(ReadNode(j), box.get(), r)) {
        log::Error(r.error() + " (the argument does not fit the method's " + to.Describe() + ")");
        return nullptr;
    }
    return box;
}

}  // namespace

namespace detail {

bool SendMessageErased(GameObject& target, std::string_view method, MessageReach reach, const void* arg,
                       const FieldCodec* argCodec) {
    bool called = false;
    // The list of objects is complete before the first call, so a receiver destroyed by an earlier
    // one shows up as an empty handle and is skipped.
    for (const Ref<GameObject>& goRef : Receivers(target, reach)) {
        GameObject* go = goRef.get();
        if (!go) continue;
        // Receivers may add or destroy components: walk a snapshot of handles.
        std::vector<Ref<Component>> comps;
        for (const auto& c : go->components()) comps.emplace_back(c.get());
        for (const Ref<Component>& cRef : comps) {
            Component* c = cRef.get();
            if (!c) continue;
            const TypeInfo* type = Registry::Instance().TypeOf(*c);
            const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
            if (!m) continue;
            // Declared outside the branches below so that a converted argument stays alive until
            // invoke has returned.
            std::shared_ptr<void> converted;
            const void* value = nullptr;
            // A method without a parameter is called with a null value, and an argument that was
            // sent is dropped.
            if (m->arg) {
                if (!argCodec) {
                    log::Error(text::Concat({"[", c->TypeName(), "]: message '", method, "' needs an argument"}));
                    continue;
                }
                if (argCodec->type() == m->arg->type()) {
                    // With equal types the method gets the sender's own pointer, without a copy
                    // here.
                    value = arg;
                } else {
                    converted = Convert(arg, *argCodec, *m->arg, method);
                    if (!converted) continue;
                    value = converted.get();
                }
            }
            // Set before the call, so a method that throws still counts as called. Its exception
            // is logged and the remaining receivers get their turn.
            called = true;
            try {
                m->invoke(type->Self(*c), value);
            } catch (const std::exception& e) {
                log::Error("[" + c->TypeName() + "]: " + e.what());
            } catch (...) {
                log::Error("[" + c->TypeName() + "]: unknown exception");
            }
        }
    }
    return called;
}

}  // namespace detail

}  // namespace engine
