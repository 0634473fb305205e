#pragma once

#include "platform/FileChecks.h"

namespace tholex {

// Gives the file open on `to` the extended attributes of the file open on
// `from`, its access control list ("system.posix_acl_access") included, so
// that a file replaced by a save keeps who may read and write it. Where an
// attribute cannot be set, the copy goes on with the others, and where it is
// the access control list, the new file's group bits are narrowed to what
// the old list gave its owning group, so that no one gets more than the old
// list's mask allowed. The first failure is returned (AttributesNotKept with
// the error number, or None); a file system without extended attributes has
// none to keep and is no failure.
FileFailure KeepExtendedAttributes(int from, int to, bool failForTest);

}  // namespace tholex
