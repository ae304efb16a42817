#pragma once

#include "foundation/singletons/KovGlobalSingletonBase.h"

namespace Kovenza::HyperCasual::Engine {

/// What the interface of every service of the kit extends.
class IKhcService : public virtual IKovConstructible,
                    public virtual IKovInitializable,
                    public virtual IKovNamable {};

/// The base of a global service that is reached through `TInterface`.
template <class TInterface, class TConcrete>
class KhcService
    : public Kovenza::Engine::DesignPatterns::Singleton::KovGlobalSingletonBase<TInterface,
                                                                                TConcrete>,
      public virtual TInterface {};

}  // namespace Kovenza::HyperCasual::Engine
