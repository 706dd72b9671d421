#pragma once

#include <memory>

class Bmovie;
class MovieLibrary;

// Turns the document into the two-frame login movie by driving a movie
// library in a fixed order, and writes it to swfFolder + swfName.
class SwfExporter
{
public:
    // Without a library the real SWF encoder is used.
    explicit SwfExporter(MovieLibrary *library = nullptr);
    ~SwfExporter();

    // Throws GatewrightError ("Cannot create file "...". <reason>") when a
    // picture or the SWF cannot be written; no SWF is written then.
    void ExportSwf(const Bmovie &movie);

private:
    std::unique_ptr<MovieLibrary> m_owned;
    MovieLibrary *m_library;
};
