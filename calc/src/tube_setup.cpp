#include "calc/tube_setup.hpp"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>

// Every float operation must round to float at once (no x87 extended
// precision), or results would not be bit-exact.
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must be evaluated in float");

namespace calc {
namespace {

// Each helper evaluates one expression of the calculation in the chosen
// precision and returns it rounded to the stored single.

float Quotient(float sig, float divisor, EvalPrecision precision) {
    // sig x 3000 / divisor; sig x 3000 is exact in single precision.
    if (precision == EvalPrecision::SingleEval) {
        return sig * MeterFullScale / divisor;
    }
    return static_cast<float>(static_cast<double>(sig) * 3000.0 / static_cast<double>(divisor));
}

float RejectIndication(float ffTubeGm, float sig, float xx, EvalPrecision precision) {
    const double reject = RetmaRejectFraction * static_cast<double>(ffTubeGm);
    const double ratio = precision == EvalPrecision::SingleEval
                             ? static_cast<double>(sig / xx)
                             : static_cast<double>(sig) / static_cast<double>(xx);
    return static_cast<float>(reject / ratio);
}

float Percentage(float ffTubeGm, float mtrFsGm, EvalPrecision precision) {
    if (precision == EvalPrecision::SingleEval) {
        const float fraction = ffTubeGm / mtrFsGm;
        return fraction * 100.0f;
    }
    return static_cast<float>(static_cast<double>(ffTubeGm) / static_cast<double>(mtrFsGm) * 100.0);
}

float Ratio(float sig, float xx, EvalPrecision precision) {
    if (precision == EvalPrecision::SingleEval) {
        return sig / xx;
    }
    return static_cast<float>(static_cast<double>(sig) / static_cast<double>(xx));
}

float Retma(float ffTubeGm) {
    return static_cast<float>(RetmaRejectFraction * static_cast<double>(ffTubeGm));
}

}  // namespace

TubeSetup ComputeSetup(float FfTubeGm, EvalPrecision precision, bool headroomAdjust) {
    assert(FfTubeGm >= MinFfTubeGm && FfTubeGm <= MaxFfTubeGm);
    TubeSetup setup;
    setup.FfTubeGm = FfTubeGm;
    // The SIG search starts at the largest position and halves it while the
    // quotient exceeds the largest X Select position; exactly 8 ends it.
    setup.SigSwSet = SigPositions.back();
    for (;;) {
        setup.XSwSet = Quotient(setup.SigSwSet, FfTubeGm, precision);
        setup.XXSwSet = std::floor(setup.XSwSet);
        if (!(setup.XSwSet > XSelectPositions.back())) {
            break;
        }
        setup.SigSwSet /= 2;
    }
    if (setup.XXSwSet == 0) {
        setup.XXSwSet = 0.5f;
    }
    setup = ComputeDerived(setup, precision);
    return headroomAdjust ? HeadroomAdjust(setup, precision) : setup;
}

TubeSetup ComputeDerived(TubeSetup setup, EvalPrecision precision) {
    assert(IsSigPosition(setup.SigSwSet) && IsXSelectPosition(setup.XXSwSet));
    setup.MtrFsGm = Quotient(setup.SigSwSet, setup.XXSwSet, precision);
    setup.MtrRejVal = RejectIndication(setup.FfTubeGm, setup.SigSwSet, setup.XXSwSet, precision);
    setup.FsMtrFfTube = Percentage(setup.FfTubeGm, setup.MtrFsGm, precision);
    setup.MtrUMhoMult = Ratio(setup.SigSwSet, setup.XXSwSet, precision);
    setup.Retma65 = Retma(setup.FfTubeGm);
    return setup;
}

TubeSetup HeadroomAdjust(TubeSetup setup, EvalPrecision precision) {
    while (setup.FsMtrFfTube > HeadroomLimit) {
        if (setup.XXSwSet >= 2) {
            setup.XXSwSet -= 1;
        } else if (setup.XXSwSet == 1) {
            setup.XXSwSet = 0.5f;
        } else {
            break;  // already at 0.5: the reading stays above the limit
        }
        setup = ComputeDerived(setup, precision);
    }
    return setup;
}

double ComputeTrueGm(double PropUMhos, double multiplier) {
    return PropUMhos * multiplier;
}

float RoundHalfUp(float value) {
    return static_cast<float>(std::floor(static_cast<double>(value) + 0.5));
}

bool IsXSelectPosition(float value) {
    return std::find(XSelectPositions.begin(), XSelectPositions.end(), value) !=
           XSelectPositions.end();
}

bool IsSigPosition(float value) {
    return std::find(SigPositions.begin(), SigPositions.end(), value) != SigPositions.end();
}

}  // namespace calc
