#include "platform/core/Exit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vindemar {

void exitWithoutUnloading(int status)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The leak check would run among the exit handlers, which are skipped.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace vindemar
