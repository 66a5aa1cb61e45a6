/*
 * Checks a Bluetooth address and a device name and writes them into the RFCOMM configuration
 * through an atomic file. Both entry points validate their arguments first, because rfcommText
 * inserts them without any escaping. syncBlueRFCOMM compares the file with the text that would be
 * written and goes on to createBlueRFCOMM only when they differ.
 */
#include "drivers/rfcomm.h"

#include "storage/atomicfile.h"
#include "storage/config.h"
#include "storage/dirdata.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

bool isBluetoothAddress(const char* mac)
{
    if (!mac || std::strlen(mac) != BlueMacLength)
        return false;
    for (int k = 0; k < BlueMacLength; ++k) {
        // Indexes 2, 5, 8 and so on must hold the colons, all others a hexadecimal digit.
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
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 names, do not compare as below 0x20.
        unsigned char byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || byte == 0x7f || std::strchr("\"\\;{}", byte))
            return false;
    }
    return true;
}

namespace {

std::string rfcommText(const char* mac, const char* name)
{
    std::string text = "#\n# RFCOMM configuration file.\n#\n\nrfcomm0 {\n";
    text += "#       # Automatically bind the device at startup\n        bind no;\n#\n";
    text += "#       # Bluetooth address of the device\n        device " + std::string(mac) + ";\n#\n";
    text += "#       # RFCOMM channel for the connection\n        channel 0;\n#\n";
    text += "#       # Description of the connection\n        comment \"" + std::string(name) + "\";\n}\n";
    return text;
}

// Whether the current directory's file holds exactly text; at most one
// byte more than text is read.
bool holds(const char* file, const std::string& text)
{
    std::ifstream in(file, std::ios::binary);
    // The extra byte exposes a longer file: with a text of 300 bytes, a file of 301 fills the
    // buffer without meeting the end, so eof() stays false. It also stays false when the file
    // cannot be opened.
    std::string found(text.size() + 1, '\0');
    in.read(found.data(), std::streamsize(found.size()));
    found.resize(static_cast<size_t>(in.gcount()));
    return in.eof() && found == text;
}

}  // namespace

int createBlueRFCOMM(const char* mac, const char* name)
{
    if (!isBluetoothAddress(mac) || !isSafeBluetoothName(name))
        return -1;
    WorkDir work;
    if (!work.enter(RFCOMM_DIR))
        return -1;
    AtomicFile out(RFCOMM_NAME);
    FILE* f = out.stream();
    if (!f)
        return -1;
    const std::string text = rfcommText(mac, name);
    // fputs tells only success or failure, so the length of the text serves as the count.
    int total = out.add(std::fputs(text.c_str(), f) < 0 ? -1 : static_cast<int>(text.size()));
    return out.commit() ? total : -1;
}

int syncBlueRFCOMM(const char* mac, const char* name)
{
    if (!isBluetoothAddress(mac) || !isSafeBluetoothName(name))
        return -1;
    // Settings never applied: the file stays as it came.
    if (std::strcmp(mac, DefaultBlueMac) == 0)
        return 0;
    {
        // The inner block ends this WorkDir before createBlueRFCOMM enters the directory with its
        // own.
        WorkDir work;
        if (work.enter(RFCOMM_DIR) && holds(RFCOMM_NAME, rfcommText(mac, name)))
            return 0;
    }
    return createBlueRFCOMM(mac, name);
}
