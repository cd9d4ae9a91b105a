#pragma once
// Lets animator clips fade and tint interface pictures (the toilet door's flash and fade), as they do the
// pet's sprites.
namespace petnook::tutorial {
void RegisterUiTintBinding();
}
