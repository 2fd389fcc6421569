#pragma once

#include "engine/core.h"

// The engine and the framework are the vocabulary of the whole game, so their names need no qualification.
// Features (Pellmar::Gameplay, Pellmar::Economy ...) are not listed here and name each other in full.

// clang-format off
namespace CorvaneGames::EventSystems {}
namespace CorvaneGames::Save {}
namespace CorvaneGames::Sound {}
namespace CorvaneGames::Tab {}
namespace CorvaneGames::UI::PopUps {}
namespace CorvaneGames::Utils::Animations {}
namespace CorvaneGames::Utils::Behaviours {}
namespace CorvaneGames::VFX {}
namespace CorvaneFramework::Core::Extensions {}
namespace CorvaneFramework::Core::Utils {}
namespace CorvaneFramework::Rotune {}
namespace CorvaneFramework::Tessiv {}
namespace Pellmar::Platform {}
namespace Pellmar::Save {}

namespace Pellmar::Vocabulary {
using namespace ::Pellmar::Engine;
using namespace ::Pellmar::Platform;
using namespace ::Pellmar::Save;
using namespace ::CorvaneGames;
using namespace ::CorvaneGames::EventSystems;
using namespace ::CorvaneGames::Save;
using namespace ::CorvaneGames::Sound;
using namespace ::CorvaneGames::Tab;
using namespace ::CorvaneGames::UI;
using namespace ::CorvaneGames::UI::PopUps;
using namespace ::CorvaneGames::Utils;
using namespace ::CorvaneGames::Utils::Animations;
using namespace ::CorvaneGames::Utils::Behaviours;
using namespace ::CorvaneGames::VFX;
using namespace ::CorvaneFramework::Core;
using namespace ::CorvaneFramework::Core::Extensions;
using namespace ::CorvaneFramework::Core::Utils;
using namespace ::CorvaneFramework::Rotune;
using namespace ::CorvaneFramework::Tessiv;
}  // namespace Pellmar::Vocabulary

namespace Pellmar { using namespace Vocabulary; }
namespace CorvaneGames { using namespace ::Pellmar; }
namespace CorvaneFramework { using namespace ::Pellmar; }
namespace Nubkit { using namespace ::Pellmar; }
// clang-format on
