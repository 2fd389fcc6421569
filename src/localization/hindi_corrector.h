#pragma once

#include <span>
#include <string>

#include "core/namespaces.h"

namespace CorvaneFramework::Tessiv {

/// One substitution of a Devanagari cluster by a font's private glyph codes.
struct GSUB {
  std::string source;
  std::string dest;

  PELLMAR_FIELDS(source, dest)
};

/// Prepares Hindi for a font that keeps its conjuncts at private codes instead of in shaping tables.
namespace HindiCorrector {

/// Applies the font's rows in order, then moves each remaining vowel sign I before the character it followed.
std::string Correct(std::string text, std::span<const GSUB> gsub);

}  // namespace HindiCorrector
}  // namespace CorvaneFramework::Tessiv
