#pragma once
// The modified Bessel functions of the first kind of order 0 and 1 as the
// one ratio the oscillator's steady state needs: how much the fundamental
// of an exponential junction's current, driven by a sine of amplitude
// x VT under a constant bias current, falls short of its small-signal
// value, 2 I1(x) / (x I0(x)) (Clarke and Hess, Communication Circuits:
// Analysis and Design, 1971, ch. 6). It is 1 at x = 0 and falls towards
// 2 / x. Written here rather than taken from <cmath>, whose cyl_bessel_i
// the web page's library lacks.

namespace tunex {

// 2 I1(x) / (x I0(x)) for x >= 0.
double besselCompression(double x);

// The x >= 0 at which besselCompression(x) is ratio, for ratio in (0, 1]:
// the drive that compresses the transconductance to that share.
double besselCompressionDrive(double ratio);

}  // namespace tunex
