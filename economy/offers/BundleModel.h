#pragma once
// The store-packs popup's model: the packs to show (every pack, by cost ascending) and the lock.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Subject.h"

namespace Models {

class BundleItemModel;

class BundleModel {
public:
    struct BundlePageState {
        std::shared_ptr<const std::vector<const Models::BundleItemModel*>> Bundles;
        // Names no product; nothing depends on it.
        std::string bundleId;

        bool operator==(const BundlePageState& other) const {
            return Bundles == other.Bundles && bundleId == other.bundleId;
        }
    };

    // CurrentState from every pack of the shop catalogue.
    BundleModel();

    // Run once after the popup has closed; the present openers set none.
    std::function<void()> CustomCloseAction;
    Utilities::Subject<BundlePageState> CurrentState;
    Utilities::Subject<bool> _locked{false};

    // The page state's bundleId names no product: both are always false.
    bool IsUnlocked() const;
    bool CanUnlock() const;
    // Reads the packs again when the model was made before the shop catalogue was set up.
    void Refresh();
    // Closes the popup; when it has closed the top bar shows the balances again and
    // CustomCloseAction runs once.
    void Close();
};

}  // namespace Models
