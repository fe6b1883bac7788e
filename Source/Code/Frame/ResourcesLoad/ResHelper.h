#pragma once

#include "Source/Code/Prelude.h"

#include <any>
#include <vector>

/// The callbacks of the resource loader. `parameter` is whatever the caller gave with the request.
namespace ResHelper {

/// `obj` is a node or an asset (`obj.As<Node>()`), and null when the load failed.
using OnResNodeLoadOver = Delegate<const std::string& /*path*/, Ref<Object> /*obj*/, const std::any& /*parameter*/>;
using OnResObjectsLoadOver = Delegate<const std::string&, const std::vector<Ref<Object>>&, const std::any&>;
using OnObjectLoadOver = Delegate<const std::string&, const std::any&, const std::any&>;

} // namespace ResHelper
