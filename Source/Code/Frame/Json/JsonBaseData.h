#pragma once

#include <string>

/// One row of a table. Every field of every row is text.
struct JsonBaseData {
    /// Unique in its table.
    std::string id;

    virtual ~JsonBaseData() = default;
};
