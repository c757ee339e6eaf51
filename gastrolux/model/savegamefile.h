// The system calls below the savegame's file operations, open to the tests:
// a disk that fills up or a write that fails cannot be had on demand.
#pragma once

#include <QByteArrayView>

#include <sys/types.h>

namespace gastrolux::savegame::detail {

/// The write(2) the savegame writer calls; a test puts one in its place that
/// fails the way a full disk does, and restores it afterwards.
using SchreibAufruf = ssize_t (*)(int fd, const void* daten, size_t laenge);
extern SchreibAufruf schreibAufruf;

/// Writes all of `bytes` to the open file `fd` through schreibAufruf, going on
/// after a short write or an interruption. 0 when everything is written, else
/// the errno that stopped it.
int schreibeAlles(int fd, QByteArrayView bytes);

}  // namespace gastrolux::savegame::detail
