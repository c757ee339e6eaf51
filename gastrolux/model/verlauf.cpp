/*
 * Appends a settled month and drops the oldest ones beyond kMaxMonate.
 */
#include "gastrolux/model/verlauf.h"

#include <utility>

namespace gastrolux {

void Verlauf::anhaengen(VerlaufMonat m) {
    monate_.push_back(std::move(m));
    while (monate_.size() > size_t(kMaxMonate)) {
        monate_.pop_front();
    }
}

}  // namespace gastrolux
