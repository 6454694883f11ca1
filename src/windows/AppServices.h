#pragma once

namespace paylode {

class Dialogs;
class PayoffEngine;

// The program-wide services a window works with, created once by main() and handed down.
struct AppServices {
    Dialogs& dialogs;
    PayoffEngine& engine;
};

}  // namespace paylode
