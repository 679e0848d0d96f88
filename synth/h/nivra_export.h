#pragma once

/// Marks what the library offers to front ends. Everything else in it is hidden.
#if !defined(_WIN32)
#define NIVRA_EXPORT __attribute__((visibility("default")))
#elif defined(NIVRA_BUILDING)
#define NIVRA_EXPORT __declspec(dllexport)
#else
#define NIVRA_EXPORT __declspec(dllimport)
#endif
