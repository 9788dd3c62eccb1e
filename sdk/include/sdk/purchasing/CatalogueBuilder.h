#pragma once
// The products a game registers before the store initializes: each id with its product type.
// Adding an id again keeps the first registration.

#include <string>
#include <vector>

#include "sdk/purchasing/Product.h"

namespace Purchasing {

class CatalogueBuilder {
public:
    CatalogueBuilder& AddProduct(std::string id, ProductType type);
    const std::vector<ProductDefinition>& products() const { return products_; }

private:
    std::vector<ProductDefinition> products_;
};

}  // namespace Purchasing
