// Export marker of the product library: the library is built with hidden visibility, so only what carries
// this marker (the plain entry points, the toolbox class and its accessor) is seen by the host and by the
// initialisation library.
#pragma once

#define ZELVARO_EXPORT __attribute__((visibility("default")))
