/*
 * Holds one tween queue for each copy of the module and empties both on the reset phase.
 */
#include "tween/glidra.h"

namespace CorvaneFramework::Core::Glidra {

PELLMAR_REGISTER(GlidraTimes)

TweenQueue& Glidra::Queue() {
  // `Init` runs before each add, so the first tween brings its runner.
  static TweenQueue queue(&Init);
  return queue;
}

namespace {

const FrameHook Drop(Phase::Reset, [] {
  Glidra::Queue().Clear();
  Nubkit::Glidra::Glidra::Queue().Clear();
});

}  // namespace
}  // namespace CorvaneFramework::Core::Glidra

namespace Nubkit::Glidra {

Shared::TweenQueue& Glidra::Queue() {
  static Shared::TweenQueue queue;
  return queue;
}

}  // namespace Nubkit::Glidra
