/*
 * Deletes an object as soon as its last holder lets go of it.
 */
#include "engine/core/Ref.h"

namespace engine {

void Object::letGo() const {
    if (--holders_ == 0) {
        delete this;
    }
}

}  // namespace engine
