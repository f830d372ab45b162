#pragma once
// New GUIDs from the system's generator, as a value and in two text forms.

#include "foundation/rtl/Guid.h"

class TVqFactoryGUID {
public:
    TVqFactoryGUID() = delete;

    // Raises EOSError when the generator fails.
    static TGUID CreateTGUID();
    // Registry form, 38 characters: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
    static String CreateGUID();
    // The 16 bytes in memory order (the first three groups little-endian), as 32 upper-case
    // hexadecimal digits without separators.
    static String CreateGUIDHexa();
    // The hexadecimal form of a given GUID.
    static String GUIDEnHexa(const TGUID& AGuid);
};
