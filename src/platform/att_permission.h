#pragma once

namespace Pellmar::Platform::ATTPermission {

/// Asks for leave to track the player across apps, on systems that require it; this one does not.
inline void GetPermission() {}

}  // namespace Pellmar::Platform::ATTPermission
