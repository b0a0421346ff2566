/*
 * Draws from the system generator, whose upper bound is exclusive.
 */
#include "platform/SystemRandom.h"

#include <QRandomGenerator>

int SystemRandom::below(int bound) {
    return QRandomGenerator::system()->bounded(bound);
}
