// Checks of internal invariants, where a broken one would give a wrong
// number without a word.  In Debug and sanitizer builds (NDEBUG not
// defined) a broken invariant prints the condition, its place and the
// offending values on standard error and aborts; release builds check
// nothing.  Bad input is never a matter for these checks: it takes its
// documented path (return 1, a marked list line, a message).
//
//     EC3_DEBUG_CHECK(holds == 0, "section model rebuilt while %d readers hold its results", holds);
#pragma once

[[noreturn]] void Debug_Check_Failed(const char* condition, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

#ifdef NDEBUG
#define EC3_DEBUG_CHECK(condition, ...) ((void)0)
#else
#define EC3_DEBUG_CHECK(condition, ...) \
  ((condition) ? (void)0 : Debug_Check_Failed(#condition, __FILE__, __LINE__, __VA_ARGS__))
#endif
