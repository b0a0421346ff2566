#pragma once

#include "platform/Service.h"

#include <string>

/// Short messages that appear over everything else, one after another, and go away by themselves.
class Toasts : public Service<Toasts> {
public:
    enum class Length { Short, Long };

    /// `text` is drawn without markup. Arabic may come as it is written or prepared for a right-to-left label.
    virtual void show(const std::string& text, Length length) = 0;
};
