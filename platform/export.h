#pragma once

#if !defined(_WIN32)
#define PLATFORM_EXPORT __attribute__((visibility("default")))
#elif defined(PLATFORM_BUILDING)
#define PLATFORM_EXPORT __declspec(dllexport)
#else
#define PLATFORM_EXPORT __declspec(dllimport)
#endif

/// Has the compiler check a printf-style format against its arguments (positions count from 1).
#if defined(__clang__)
#define PLATFORM_PRINTF(position, first) __attribute__((format(printf, position, first)))
#elif defined(__GNUC__)
#define PLATFORM_PRINTF(position, first) __attribute__((format(gnu_printf, position, first)))
#else
#define PLATFORM_PRINTF(position, first)
#endif
