# Everything the kit takes from Debian; scripts/packages.txt names the packages.

find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(TBB REQUIRED)
find_package(DCMTK REQUIRED CONFIG)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
find_package(VTK 9 REQUIRED COMPONENTS
    CommonCore CommonDataModel FiltersCore FiltersGeneral IOCore IOImage IOXMLParser
    ImagingColor ImagingCore ImagingFourier ImagingGeneral ImagingStatistics RenderingVolume RenderingVolumeOpenGL2)
# Debian's ITK lists, at length, every GDCM tool that is not installed; the kit uses none of them.
set(CMAKE_MESSAGE_LOG_LEVEL NOTICE)
find_package(ITK 5 REQUIRED)
unset(CMAKE_MESSAGE_LOG_LEVEL)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_program(MCS_PROGRAM mcs REQUIRED)

# Debian's CMake file for OpenJPEG is broken, so it too is found through pkg-config.
pkg_check_modules(OpenJPEG REQUIRED IMPORTED_TARGET libopenjp2)
pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(Fontconfig REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(TinyXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
