// Installs a tolerant X error handler when the test binary loads.
//
// A plug-in or test binary is no standalone JUCE application, so JUCE installs
// no X error handler of its own and Xlib's default one ends the process on the
// first error. A bare Xvfb has no window manager, and a window manager atom
// request there returns BadAtom. The handler ignores the error as a host would.
//
// libX11 is loaded dynamically, as JUCE loads it: the handler is process-wide,
// so it also covers the JUCE copy inside a hosted plug-in bundle.

#include <dlfcn.h>

namespace
{
    using ErrorHandler = int (*) (void* display, void* event);
    using SetErrorHandler = ErrorHandler (*) (ErrorHandler);

    int ignoreXError (void*, void*) { return 0; }

    struct XErrorHandlerInstaller
    {
        XErrorHandlerInstaller()
        {
            if (auto* library = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL))
                if (auto set = reinterpret_cast<SetErrorHandler> (dlsym (library, "XSetErrorHandler")))
                    set (&ignoreXError);
        }
    };

    const XErrorHandlerInstaller installer;
}
