#pragma once

namespace Kovenza::Events {

/// The base of everything that travels on the message bus.
struct KovBaseEvent {};

}  // namespace Kovenza::Events

namespace Kovenza::Engine::Events {

/// The base of the framework's and the kit's own events.
struct KovBaseEngineEvent : Kovenza::Events::KovBaseEvent {};

}  // namespace Kovenza::Engine::Events
