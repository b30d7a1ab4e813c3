// The window title as every X11 reader sees it.
#pragma once

#include <SDL.h>

namespace kit::internal {

// Gives the window its UTF-8 title in both of its X11 names: the legacy
// WM_NAME as well as _NET_WM_NAME.
void SetWindowTitleUtf8(SDL_Window* window, const char* title);

}  // namespace kit::internal
