// Code 128 symbols from libzint, as bars measured in modules so that any size can be painted.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

namespace dukkano::report {

struct Code128 {
    // x and width in modules from the outer edge of the left quiet zone; y 0 and height 1.
    std::vector<QRectF> bars;
    int modules = 0;  // whole width, both 10-module quiet zones included
    QString error;    // why the text cannot be encoded; empty when it was
    bool ok() const { return error.isEmpty(); }
};

Code128 encodeCode128(const QString& data);

// The narrowest bar a 203-dpi label printer prints reliably (two of its dots), and the quiet
// zone on either side of the bars, in modules.
constexpr double minimumModule = 0.25;  // mm
constexpr int quietModules = 10;

struct SymbolPlacement {
    double left = 0;       // the outer edge of the left quiet zone
    double module = 0;     // mm per module
    bool cramped = false;  // wider than the free span: it covers something beside it
};

// Where a symbol of this many modules goes in a box that the designer sized for `designModule`:
// centred in the box, its module shrunk to fit the box but never below minimumModule; a symbol
// that the box cannot hold then widens into the free span around the box, [freeLeft, freeRight],
// staying centred on the box as far as the span allows.
SymbolPlacement placeSymbol(int modules, double designModule, double boxLeft, double boxWidth, double freeLeft,
                            double freeRight);

} // namespace dukkano::report
