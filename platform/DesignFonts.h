#pragma once

class QPaintDevice;

// Fonts as the movies' design desktop had them, the same on every machine:
// the Windows families the projects name mapped to installed fonts with
// matching metrics, and a 96-dpi device to measure text on.
class DesignFonts
{
public:
    // A 96-dpi device for measuring text the same way on every machine.
    static QPaintDevice *measureDevice();

    // Maps the Windows families the format names (MS Sans Serif, Tahoma, ...)
    // to installed fonts with matching metrics. Cheap after the first call.
    static void installSubstitutes();
};
