#pragma once

#include <QtGlobal>

/// How much of a server's word is taken. Each is far above what a casino sends, and together they keep one
/// message from costing time or memory without bound.
namespace orvane::fms::limits {

/// Characters in an argument.
inline constexpr qsizetype textLength = 1 << 18;
/// An id has three digits.
inline constexpr qsizetype tables = 999;
/// A table is listed once for each filter entry of its type, and each listing draws every road again.
inline constexpr qsizetype listingsOfATable = 4;
inline constexpr qsizetype filterEntries = 32;
inline constexpr qsizetype videoLines = 32;
inline constexpr qsizetype photoTemplateLength = 2048;
inline constexpr qsizetype dealerIdLength = 128;
/// Rounds in the road of a game without cards, and characters in the result of one.
inline constexpr qsizetype rounds = 999;
inline constexpr qsizetype resultLength = 9;

} // namespace orvane::fms::limits
