// Shared by the fuzz targets: how a target reports a broken promise. It aborts,
// so that libFuzzer keeps the input and the corpus replay test fails.
#pragma once

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace gastrolux::fuzz {

[[noreturn]] inline void verletzt(const char* was, const QString& detail) {
    std::fprintf(stderr, "fuzz target: %s\n%s\n", was, qUtf8Printable(detail));
    std::abort();
}

}  // namespace gastrolux::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
