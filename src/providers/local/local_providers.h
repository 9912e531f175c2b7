#pragma once

namespace providers {

// Gives every service that has no provider yet its local one, which needs no server or account.
void InstallLocalProviders();

}  // namespace providers
