// SDL writes the legacy X11 WM_NAME through the C library's character type
// locale, which stays "C" in this program, and there the UTF-8 title comes
// out as Latin-1 mojibake (_NET_WM_NAME, written as UTF-8, is right). For
// the one call that sets the title, the character type is UTF-8; only
// LC_CTYPE changes and it is put back at once, so number formatting and
// every other category keep the "C" locale.
#include "platform/window_title.h"

#include <clocale>
#include <string>

namespace kit::internal {

void SetWindowTitleUtf8(SDL_Window* window, const char* title) {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string previous = current != nullptr ? current : "C";
  // Without a UTF-8 locale on the system the title goes out as before.
  const bool switched = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  SDL_SetWindowTitle(window, title);
  if (switched) std::setlocale(LC_CTYPE, previous.c_str());
}

}  // namespace kit::internal
