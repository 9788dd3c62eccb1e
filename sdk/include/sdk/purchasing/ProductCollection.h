#pragma once
// The store's products, in the order the store lists them.

#include <string_view>
#include <vector>

#include "sdk/purchasing/Product.h"

namespace Purchasing {

class ProductCollection {
public:
    const std::vector<Product>& all() const { return products_; }
    // The product with the id (compared exactly), or nullptr.
    const Product* WithID(std::string_view id) const;
    Product* WithID(std::string_view id);

    // For the store itself.
    void Add(Product product) { products_.push_back(std::move(product)); }

private:
    std::vector<Product> products_;
};

}  // namespace Purchasing
