# Cross build for the instrument's board: 32-bit ARM, Debian armhf
# (crossbuild-essential-armhf, the armhf Qt 6 development packages, and the
# native Qt tools for moc, rcc, uic and lrelease).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

# Programs are this machine's; libraries, headers and packages the board's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)

# CTest runs the test programs through the emulator, on the multiarch
# libraries of /lib/arm-linux-gnueabihf.
find_program(MERIDO_ARM_EMULATOR qemu-arm)
if(MERIDO_ARM_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MERIDO_ARM_EMULATOR})
endif()
