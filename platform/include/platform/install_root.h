// The installation root of a deliverable: the parent of the directory that
// holds its module file. Published in the environment so that every lower
// layer finds its data below it without configuration.
#pragma once

#include <string>

namespace platform {

// The directory of the module that contains `anchor` (a function of the
// calling library), or of the program file when `anchor` is null; with
// `parent` its last directory removed. Symbolic links are resolved. A module
// directly below "/" gives "/". Result always 0; root is empty only when the
// module file cannot be found at all.
int FindInstallRoot(std::string& root, bool parent, const void* anchor = nullptr);

// Sets TARVO_GLOBAL_DIR and TARVO_USER_DIR to root and removes GEOID_PATH.
// When TARVO_GLOBAL_DIR already holds another non-empty directory (compared
// without case) and force is false, nothing changes. 0 set (or nothing done),
// 1 set and an existing different TARVO_GLOBAL_DIR overridden, -2 setting
// TARVO_GLOBAL_DIR failed, -3 setting TARVO_USER_DIR failed.
int SetInstallRootEnvironment(const std::string& root, bool force);

// The start of a deliverable: both of the above with both flags set, and the
// warning line on standard error when an existing root was overridden. The
// result of SetInstallRootEnvironment.
int PublishInstallRoot(const void* anchor = nullptr);

// The warning line of PublishInstallRoot.
inline constexpr const char* kInstallRootWarning =
    "*** Warning: ignoring existing variables TARVO_GLOBAL_DIR, ... ***\n";

}  // namespace platform
