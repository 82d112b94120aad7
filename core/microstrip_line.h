#pragma once
// The microstrip line as a calculation: from the substrate's permittivity
// Er, its height h (mm), the strip's thickness t (um) and width w (mm), the
// line's impedance, effective permittivity and velocity factor, with the
// width first corrected for the thickness; and the conversions between a
// physical length and the electrical length sLambda at fo. Single precision
// throughout, as the panel stores its results.
//
// Pure functions: they change no record and draw nothing. The caller writes
// back what the record keeps (the replaced zeros and Zo). A calculation error
// (a logarithm or root outside its domain, a division by zero, an overflow)
// throws Failure. No w/h range is enforced here; lineRatioValid tells.

namespace tunex {

struct MicrostripDimensions {
  float Er = 0;
  float h = 0;  // mm
  float t = 0;  // um
  float w = 0;  // mm
};

struct MicrostripLine {
  MicrostripDimensions used;  // the dimensions with an exact zero h, t or w replaced
  float widthRatio = 0;       // w / h of the used dimensions; selects the branches
  float correctedWidth = 0;   // mm
  float Zo = 0;               // ohm
  float effectivePermittivity = 0;
  float velocityFactor = 0;
};

// The dimensions with an exact zero t, h or w replaced by 0.0001 in its own
// unit; negative values stay.
MicrostripDimensions guardZeroDimensions(MicrostripDimensions d);

// The strip width widened for its thickness, in mm, from used (zero-guarded)
// dimensions and their ratio w / h. Zero or negative for a strip much
// narrower than its thickness, where the line equations are undefined.
float correctedStripWidth(float w, float h, float t, float widthRatio);

// Zeros are guarded first; the result's `used` holds the dimensions the
// equations saw, also for a caller that keeps them when the calculation
// then fails (take them from guardZeroDimensions before calling).
MicrostripLine analyzeMicrostrip(const MicrostripDimensions& d);

// True where the equations are stated to hold: 0.05 < w/h < 20, of the
// entered (not the corrected) width.
bool lineRatioValid(float w, float h);

// sLambda = (l * fo) / (velocityFactor * 300000): the physical length l (mm)
// in wavelengths on the line at fo (MHz). fo = 0 or l = 0 gives 0.
float electricalLength(float l, float fo, float velocityFactor);

// sLambda at a new fo for the same physical line: newFo * sLambda / oldFo.
// An old fo of 0 is a division by zero.
float rescaledElectricalLength(float sLambda, float oldFo, float newFo);

// The physical length (mm) that is sLambda wavelengths long at fo with this
// velocity factor: sLambda * velocityFactor * 300000 / fo.
float physicalLength(double sLambda, float fo, float velocityFactor);

// 360 degrees per wavelength, stored as a single.
float electricalDegrees(float sLambda);

}  // namespace tunex
