// The optical and photographic formulas, each in the evaluation forms the windows
// use. Inputs are stored values (doubles) in millimetres, degrees and seconds;
// every form is evaluated left to right as written, in extended precision, and
// its result is stored. A failure raises its error kind at the step where it
// happens (see Errors.h). round() halves to even.
#pragma once

#include <cstdint>

#include "optics/Extended.h"

namespace optics {

// ---- Focal ratio ----

// F / D, unrounded (telescope exposures).
Ext FocalRatioValue(double F, double D);
// round(10ⁿ·F / D) / 10ⁿ: basic-mode window n = 3, telescope dialog n = 1,
// focal-ratios dialog n = 2.
double FocalRatio(double F, double D, int decimals);

// F·fc / (D·fe), unrounded (afocal exposures).
Ext AfocalFocalRatioValue(double F, double D, double fe, double fc);
// round(F·fc / (D·fe) · 1000) · 0.001: basic-mode window and exposure dialog.
double AfocalFocalRatio(double F, double D, double fe, double fc);
// round(F·10ⁿ·fc / (D·fe)) / 10ⁿ: focal-ratios dialog, n = 2.
double AfocalFocalRatio(double F, double D, double fe, double fc, int decimals);
// round(M·10ⁿ·fc / D) / 10ⁿ from a magnification M: focal-ratios dialog, n = 2.
double AfocalFocalRatioFromMagnification(double M, double D, double fc, int decimals);

// ---- Magnifications ----

// round(F / f), a whole number; the telescope dialog also uses it as round(D / p).
double Magnification(double F, double f);
// round(D·k): k is "k1=" or the OpticsQualityFactor.
double MaxUsefulMagnification(double D, double k);
// round(D / 6).
double MinUsefulMagnification(double D);
// The basic-mode warning: D·k (not rounded) is less than the magnification M.
bool ExceedsMaxUsefulMagnification(double D, double k, double M);
// The telescope dialog's quality list: item 0 → 2.5, 1 → 1.5873, 2 → 1.2, none → 0.
double OpticsQualityFactor(int itemIndex);

// ---- Resolution, pupil, magnitudes, lunar detail ----

// round(115800 / D) / 1000 arcseconds.
double DawesLimit(double D);
// round(100·f·D / F) · 0.01: basic-mode window.
double ExitPupil(double f, double D, double F);
// round(10ⁿ·f·D / F) / 10ⁿ: telescope dialog, n = 4.
double ExitPupil(double f, double D, double F, int decimals);
// Model A (basic-mode window): round((5·log10(D) + k2) · 100) / 100.
double LimitingMagnitude(double D, double k2);
// Model B (telescope dialog): naked-eye magnitude m, eye pupil p, aperture D and
// central obstruction s in percent of D; round((m − 5·log10(p) + 5·log10(Deff)) · 100) / 100
// with ro = 0.01·s·D·0.5, A = (D/2)²·π − ro²·π and Deff = 2·√(A/π).
double LimitingMagnitude(double m, double p, double D, double s);
// The practical magnitude: the rounded theoretical one minus 1.8, not rounded again.
double PracticalLimitingMagnitude(double theoretical);
// round(3128.916 / D) / 10 kilometres.
double LunarDetail(double D);

// ---- Telescope dialog: Airy disk, depth of focus, light gain ----
// The wavelength is given in nanometres; λ = nm / 1000000 millimetres.

// round(46203360·λ / D) / 100 arcseconds.
double AiryDiskAngle(double D, double wavelengthNm);
// round(N·(244000·λ)) / 100000 millimetres.
double AiryDiskDiameter(double N, double wavelengthNm);
enum class DepthOfFocusKind { Theoretical, Practical };
// round(4880·λ·N·N) / 1000 (theoretical) or round(14640·λ·N·N) / 1000 (practical) mm.
double DepthOfFocus(double N, double wavelengthNm, DepthOfFocusKind kind);
// round((D/p)² · 100) / 100.
double LightGain(double D, double p);

// ---- Fields of view (degrees) ----

// round(100000·f·u / F) / 100000: eyepiece focal length f, apparent field u, F.
double TelescopeFieldOfView(double f, double u, double F);
// degrees(atan(s / (f·2)))·2, not rounded: frame or chip side s, focal length f.
double LensFieldOfView(double s, double f);
// The field-of-view viewer's form: round(degrees(atan(s·0.5 / f))·200000) / 100000.
double ViewerLensFieldOfView(double s, double f);

// ---- CCD ----

// round(20626500·s / (n·f)) / 100 arcseconds: basic-mode window.
double ArcsecPerPixel(double s, double n, double f);
// CCD dialog: round(s·20626500 / (f·n)) · 0.01.
double CcdArcsecPerPixel(double s, double n, double f);
// CCD dialog: round(s·100 / n) · 0.01 millimetres.
double CcdPixelSize(double s, double n);
// CCD dialog: with sx = w / nx and sy = h / ny,
// round(5·(2000000·sx / λ + 2000000·sy / λ)) · 0.1, λ in nanometres.
double CcdOptimalFocalRatio(double w, double h, double nx, double ny, double wavelengthNm);

// ---- Image on the negative, star trail, point exposure ----

// round(10ⁿ·a·F / 3438) / 10ⁿ mm, a in arcminutes: basic-mode window n = 3, dialog n = 2.
double ImageSizeOnNegative(double a, double F, int decimals);
// Afocal: round(10ⁿ·a·F·fc / (3438·fe)) / 10ⁿ mm.
double ImageSizeOnNegative(double a, double F, double fc, double fe, int decimals);
// round(100·f·(t/60)·cos δ·0.0043633231) / 100 mm, t in seconds, t/60 stored first.
double StarTrailLength(double f, double t, Ext cosDeclination);
// k / (F·cos δ) / 3600, the exposure in hours, stored.
double MaxPointExposure(double k, double F, Ext cosDeclination);

// ---- Exposure time ----

// N·N / (ASA·J) / 3600, the exposure in hours (basic-mode window). N is the f-number,
// FocalRatioValue or AfocalFocalRatioValue.
double ExposureTime(Ext N, double asa, double j);
// The exposure dialog's steps, in its order:
// t0 = N·N / (ASA·J) seconds, stored;
double UncorrectedExposureSeconds(Ext N, double asa, double j);
// t = ff·t0, stored;
double ApplyFilterFactor(double t0, double ff);
// t = t + 1, t = t^(1/r), each stored; the result in hours is (t − 1) / 3600.
double ApplyReciprocity(double t, double r);

// ---- Guiding ----

// Basic-mode window, drift 0.035 mm: round(350·Fg / (Ff·q)) / 10000.
double GuidingTolerance(double q, double Fg, double Ff);
// Guiding dialog with the drift d: round(10000·d·Fg / (Ff·q)) / 10000.
double GuidingTolerance(double q, double Fg, double Ff, double d);
// The guiding dialog's accuracy list: the focal length of the equivalent eyepiece
// (items 0 to 6: 4, 6, 8, 10, 12, 15, 20 mm; 0 for no item).
double GuideScopeEyepiece(int itemIndex);
// round(F / fe), F the whole focal length of the photographing lens.
double GuideScopeMinMagnification(std::int32_t F, double fe);
// round(825000 / (Z·F)) / 100 arcseconds.
double MaxGuidingError(double F, double Z);

// ---- Double star, surface brightness ----

// round(((Δm·2.4 + 8)·60) / (ρ·1.5)), ρ the separation in arcseconds.
double MinMagnificationDoubleStar(double separation, double magnitudeDifference);
// round((10^0.4)^(9.5 − m) · 1000) · 0.001.
double RelativeBrightness(double m);

// ---- Field-of-view viewer: arcseconds on the picture area ----
// Whole values are 32-bit; one that does not fit is an invalid operation.

// A field in degrees as whole arcseconds: round(deg·3600).
std::int32_t FieldArcseconds(double degrees);
// The angle that a picture w arcseconds wide spans across the picture area at a zoom
// divisor: round(w·zoom); down the area of areaHeight : areaWidth pixels:
// round(w·zoom·areaHeight / areaWidth), evaluated in that order.
std::int32_t ViewSpanAcross(std::int32_t w, double zoom);
std::int32_t ViewSpanDown(std::int32_t w, double zoom, int areaWidth, int areaHeight);
// The pixels that a field covers on an axis of `pixels` showing `view` arcseconds:
// round(field·pixels / view), the product whole, the division in floating point.
std::int64_t FramePixels(std::int32_t field, int pixels, std::int32_t view);
// The start of a span of `size` pixels centred on `centre`: centre − round(size / 2).
std::int64_t CentredStart(int centre, std::int64_t size);

} // namespace optics
