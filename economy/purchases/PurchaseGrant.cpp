/*
 * Collects the changes of one grant in call order, each with its before and after text and a
 * deferred setter call; nothing is applied here.
 */
#include "economy/purchases/PurchaseGrant.h"

namespace Controller {

PurchaseGrant& PurchaseGrant::Int(std::string key, int before, int after, void (*set)(int)) {
    changes_.push_back({std::move(key), Kind::Int, std::to_string(before), std::to_string(after),
                        [set, after] { set(after); }});
    return *this;
}

PurchaseGrant& PurchaseGrant::Bool(std::string key, bool before, bool after, void (*set)(bool)) {
    // Stored as Int with "1" or "0", the same text Current() reads back from an integer
    // preference.
    changes_.push_back({std::move(key), Kind::Int, before ? "1" : "0", after ? "1" : "0", [set, after] { set(after); }});
    return *this;
}

PurchaseGrant& PurchaseGrant::Text(std::string key, std::string before, std::string after,
                                   void (*set)(std::string_view)) {
    // Copied first, because `after` is moved into the record while the setter needs its own text.
    std::string applied = after;
    changes_.push_back({std::move(key), Kind::Text, std::move(before), std::move(after),
                        [set, applied = std::move(applied)] { set(applied); }});
    return *this;
}

}  // namespace Controller
