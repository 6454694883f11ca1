#pragma once

#include <string>

namespace paylode {

// The results window's advice label `Label1`: the engine writes it, the window shows it.
struct AdviceLabel {
    bool visible = false;
    std::string caption;
};

}  // namespace paylode
