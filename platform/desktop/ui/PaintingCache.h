#pragma once

#include <QImage>
#include <functional>

/// Small paintings that many items share: the rows of a list, a dialog that opens again.
namespace desktop::PaintingCache {

/// What was painted under `key`, or else what `paint` gives.
QImage get(const QString& key, const std::function<QImage()>& paint);

} // namespace desktop::PaintingCache
