// The TT-1B setup calculation shared by both programs: from a tube's
// factory-fresh Gm it chooses the SIG and X Select switch positions and
// derives the figures by which the technician judges the tube.
//
// Every stored figure is a 32-bit float. The two evaluation modes differ only
// in the precision of the arithmetic between stores; see EvalPrecision.
#pragma once

#include <array>

namespace calc {

// One tube's figures. Gm figures are in micromhos, FsMtrFfTube is a
// percentage, MtrUMhoMult a pure number.
struct TubeSetup {
    float FfTubeGm = 0;     // factory-fresh Gm, as entered
    float SigSwSet = 0;     // SIG switch position: 1, 2, 4 or 8
    float XSwSet = 0;       // unrounded quotient of the last search pass; never shown
    float XXSwSet = 0;      // X Select switch position: 0.5 or 1 to 8
    float MtrFsGm = 0;      // true Gm that a full-scale reading of 3000 stands for
    float MtrRejVal = 0;    // meter reading of a tube at the reject point
    float FsMtrFfTube = 0;  // fresh tube's reading as a percentage of full scale
    float MtrUMhoMult = 0;  // true Gm = meter reading x MtrUMhoMult
    float Retma65 = 0;      // RETMA reject-point Gm, 65 % of FfTubeGm

    friend bool operator==(const TubeSetup&, const TubeSetup&) = default;
};

// How the arithmetic between two stored figures is carried out.
enum class EvalPrecision {
    SingleEval,  // Korvelin: products and quotients of singles in single precision
    DoubleEval,  // Tessaly: everything in double precision, rounded once when stored
};

inline constexpr float MinFfTubeGm = 375.0f;         // inclusive
inline constexpr float MaxFfTubeGm = 48000.0f;       // inclusive
inline constexpr float MeterFullScale = 3000.0f;     // proportional micromhos
inline constexpr double RetmaRejectFraction = 0.65;  // a double in both modes
inline constexpr float HeadroomLimit = 99.0f;        // percent of full scale
inline constexpr std::array<float, 9> XSelectPositions{0.5f, 1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr std::array<float, 4> SigPositions{1, 2, 4, 8};

// Chooses the switch positions for FfTubeGm and derives every figure.
// Precondition: MinFfTubeGm <= FfTubeGm <= MaxFfTubeGm.
[[nodiscard]] TubeSetup ComputeSetup(float FfTubeGm, EvalPrecision precision, bool headroomAdjust);

// Recomputes MtrFsGm, MtrRejVal, FsMtrFfTube, MtrUMhoMult and Retma65 from
// FfTubeGm, SigSwSet and XXSwSet; the other fields are returned unchanged.
// Precondition: SigSwSet and XXSwSet are switch positions.
[[nodiscard]] TubeSetup ComputeDerived(TubeSetup setup, EvalPrecision precision);

// Lowers the X Select position while a fresh tube would read above
// HeadroomLimit percent, but never below 0.5.
[[nodiscard]] TubeSetup HeadroomAdjust(TubeSetup setup, EvalPrecision precision);

// True Gm from a meter reading and the multiplier, unrounded.
[[nodiscard]] double ComputeTrueGm(double PropUMhos, double multiplier);

// Rounds to a whole number, halves upward.
[[nodiscard]] float RoundHalfUp(float value);

// Exact membership tests, no tolerance.
[[nodiscard]] bool IsXSelectPosition(float value);
[[nodiscard]] bool IsSigPosition(float value);

}  // namespace calc
