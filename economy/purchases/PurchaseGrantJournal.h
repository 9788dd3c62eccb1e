#pragma once
// Exactly-once grants of delivered purchases, across a killed game.
//
// The store delivers a paid purchase until the game answers Complete, and a game can be killed
// between making the grant and the store hearing the answer; the delivery then comes again at
// the next start. Player data commits every value on its own, so a grant of several values can
// also be cut in the middle. The journal makes both safe with a redo record in player data:
//  1. the grant's changes (before and after values) and its transaction id are written as one
//     value, the intent;
//  2. the changes are applied;
//  3. the transaction id joins the list of granted transactions;
//  4. the intent is cleared.
// Recover (at start-up, before anything else changes player data, and before every grant)
// finishes an intent left by an interrupted run: a change whose key still holds its value from
// before is applied, one that holds its value from after is already done, and one that holds
// anything else (changed since) is left as it is, with a warning. A delivery whose transaction
// id is already granted is answered without granting again.
//
// The granted list keeps the last kKeptTransactions ids: a delivery comes back only until the
// store has finished it, which happens at the first start after the grant.
// A damaged intent (unreadable text) is logged once as an error, kept under its key with
// ".damaged" appended for inspection, and cleared. Main thread only.

#include <cstddef>
#include <string>
#include <string_view>

#include "economy/purchases/PurchaseGrant.h"
#include "engine/core/Event.h"

namespace Controller {

class PurchaseGrantJournal {
public:
    PurchaseGrantJournal() = delete;

    static constexpr const char* kIntentKey = "PurchaseGrantIntent";
    static constexpr const char* kGrantedKey = "PurchaseGrantsDone";
    static constexpr std::size_t kKeptTransactions = 256;

    // The committed steps, in order, for observers (diagnostics, the interruption tests).
    enum class Step { IntentWritten, ChangeApplied, Granted, IntentCleared };
    static inline engine::Event<Step> StepCommitted;

    // Applies GRANT for TRANSACTIONID and answers true, or answers false without changing
    // anything when that transaction was granted before. An empty TRANSACTIONID (a store that
    // gives none) always grants.
    static bool Grant(std::string_view transactionId, const PurchaseGrant& grant);
    static bool IsGranted(std::string_view transactionId);
    // Finishes an interrupted grant; true when there was one.
    static bool Recover();
};

}  // namespace Controller
