#pragma once

#include <string>
#include <typeinfo>

/// The name of a type as it is written in code, with its namespaces.
std::string FullTypeName(const std::type_info& type);
/// The same without them.
std::string ShortTypeName(const std::type_info& type);
