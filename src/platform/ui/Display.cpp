/*
 * Creates the shared Display on first use and returns that one.
 */
#include "platform/ui/Display.h"

namespace vindemar {

Display& Display::notice()
{
    static Display display;
    return display;
}

} // namespace vindemar
