/*
 * Opens the toolkit library when a table is constructed, looks up each entry by name and closes
 * the library in the destructor. Entries copied out of a table must not be called after the last
 * table is gone.
 */
#include "control/pym_functions.h"

#include <dlfcn.h>

#include "windowing/application.h"

namespace KELOLUMAREX {
namespace {

template <class Function>
void Bind(void* module, const char* name, Function*& entry) {
    entry = reinterpret_cast<Function*>(dlsym(module, name));
}

}  // namespace

PymFunctions::PymFunctions()
    : module_(dlopen((windowing::LibraryFolder() / "libPymDll.so").c_str(), RTLD_LAZY | RTLD_LOCAL)) {
    // Without this return, a null handle would make `dlsym` search the symbols already loaded in
    // the process.
    if (!module_) return;
    Bind(module_, "pymCpr", pymCpr);
    Bind(module_, "pymPartialMPR", pymPartialMPR);
    Bind(module_, "EliminateBedplateB", EliminateBedplateB);
    Bind(module_, "EliminateBedplateA", EliminateBedplateA);
    Bind(module_, "pymZoom2DGray", pymZoom2DGray);
    Bind(module_, "pymZoom2DGrayRGB", pymZoom2DGrayRGB);
    Bind(module_, "pymZoom2DGrayLookUpTable", pymZoom2DGrayLookUpTable);
    Bind(module_, "pymZoom2DIntegration", pymZoom2DIntegration);
    Bind(module_, "pymoverlay2DIntegration", pymoverlay2DIntegration);
}

PymFunctions::~PymFunctions() {
    if (module_) dlclose(module_);
}

}  // namespace KELOLUMAREX
