#pragma once

/// The four lifelines. A quiz event stores its used ones by these numbers.
enum class HINT_TYPE {
    STATISTIC = 0,      ///< The audience poll.
    FLASH = 1,          ///< 50:50.
    SCIENTIST = 2,      ///< The expert: a friend on the phone.
    CHANGEQUESTION = 3, ///< Another question of the same level.
};
