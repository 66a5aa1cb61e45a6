#include "drivers/rfcomm.h"

#include "storage/atomicfile.h"
#include "storage/dirdata.h"

#include <cctype>
#include <cstdio>
#include <cstring>

bool isBluetoothAddress(const char* mac)
{
    if (!mac || std::strlen(mac) != 17)
        return false;
    for (int k = 0; k < 17; ++k) {
        bool colon = k % 3 == 2;
        if (colon ? mac[k] != ':' : !std::isxdigit(static_cast<unsigned char>(mac[k])))
            return false;
    }
    return true;
}

bool isSafeBluetoothName(const char* name)
{
    if (!name)
        return false;
    for (const char* c = name; *c; ++c) {
        unsigned char byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || byte == 0x7f || std::strchr("\"\\;{}", byte))
            return false;
    }
    return true;
}

int createBlueRFCOMM(const char* mac, const char* name)
{
    if (!isBluetoothAddress(mac) || !isSafeBluetoothName(name))
        return -1;
    WorkDir work;
    if (!work.enter("/etc/bluetooth"))
        return -1;
    AtomicFile out("rfcomm.conf");
    FILE* f = out.stream();
    if (!f)
        return -1;
    int total = out.add(std::fprintf(f, "#\n# RFCOMM configuration file.\n#\n\nrfcomm0 {\n"));
    total += out.add(std::fprintf(f, "#       # Automatically bind the device at startup\n        bind no;\n#\n"));
    total += out.add(std::fprintf(f, "#       # Bluetooth address of the device\n        device %s;\n#\n", mac));
    total += out.add(std::fprintf(f, "#       # RFCOMM channel for the connection\n        channel 0;\n#\n"));
    total += out.add(std::fprintf(f, "#       # Description of the connection\n        comment \"%s\";\n}\n", name));
    return out.commit() ? total : -1;
}
