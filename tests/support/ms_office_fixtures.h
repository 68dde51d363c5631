#pragma once
// Where the real Microsoft-made test documents are: $EXAM_SHARED_DIR, else the
// shared/ folder beside the checkout, else the workplace's shared/. Empty when
// none holds them (the tests that read them then skip).

#include <cstdlib>
#include <filesystem>

inline std::filesystem::path MsOfficeFixturesDir(const std::filesystem::path& sourceDir) {
    const char* env = std::getenv("EXAM_SHARED_DIR");
    const std::filesystem::path candidates[] = {
        env ? std::filesystem::path(env) : std::filesystem::path(),
        sourceDir.parent_path() / "shared",
        "/work/shared",
    };
    for (const auto& c : candidates) {
        if (!c.empty() && std::filesystem::exists(c / "fixtures" / "ms-office" / "MANIFEST.md"))
            return c / "fixtures" / "ms-office";
    }
    return {};
}
