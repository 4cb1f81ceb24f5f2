/// What all windows of the process share. Everything in this library runs on the host's user-interface
/// thread.
#pragma once

#include <filesystem>

#include "keelbase/api.h"
#include "windowing/pixels.h"

namespace windowing {

/// Makes windows, fonts and painting usable, with or without a display. Joins the host's Qt application
/// or else starts one, which lives until the process ends. Cheap after the first call.
KIT_API void EnsureApplication();

/// Delivers the input, timer ticks, posted messages and paints that are waiting, and returns.
KIT_API void ProcessEvents();

/// A top-level window for a host that has no toolkit. Null for a size that is not positive.
KIT_API HWND CreateHostWindow(Size size);

/// Destroys a window of `CreateHostWindow` with all windows in it. Ignores any other handle.
KIT_API void DestroyHostWindow(HWND window);

struct OpenGLVersion {
    int major = 1;
    int minor = 0;
};

/// The version of the newest OpenGL context on offer from 4.5 down to 3.2; 1.0 when there is none.
KIT_API OpenGLVersion ProbeOpenGL();

/// The folder that the kit's libraries were loaded from, which also holds its data files.
KIT_API std::filesystem::path LibraryFolder();

/// The folder of the host's executable file.
KIT_API std::filesystem::path ExecutableFolder();

}  // namespace windowing
