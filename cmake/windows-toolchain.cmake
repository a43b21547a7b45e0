# Builds for 64-bit Windows with Debian's MinGW-w64. Only its posix flavour has the standard library's threads.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 10)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Headers and libraries come from MinGW and from CMAKE_PREFIX_PATH, never from the Linux system.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/x86_64-w64-mingw32/lib/pkgconfig)

# Qt's code generators run during the build, so they are those of the installed Qt.
file(GLOB hostPackages /usr/lib/*/cmake/Qt6HostInfo)
list(GET hostPackages 0 hostPackage)
cmake_path(GET hostPackage PARENT_PATH hostPackageFolder)
set(QT_HOST_PATH /usr CACHE PATH "The installed Qt")
set(QT_HOST_PATH_CMAKE_DIR ${hostPackageFolder} CACHE PATH "The installed Qt's CMake packages")
