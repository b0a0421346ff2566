#pragma once

/// The records of assets/languages.json, for tests that run once in each language.
inline constexpr const char* languages[] = {"English",       "English_GB", "Arabic",    "Spanish",
                                            "Spanish_LATAM", "Portuguese", "Brazilian", "Russian",
                                            "Ukrainian",     "German",     "French",    "Korean"};
