#pragma once
// TFormd: the drawing base of the main window. It owns the picture Image1 and the state
// the drawing shares (net geometry, last projected point, colours, the current element),
// and holds the primitives every command draws with: the markers, the great and small
// circles, the lineation symbols, the empty net and the undo snapshot.
//
// The primitives take their orientations by reference and the picture last, as every
// caller passes them; they draw at once and keep no scene. Where the pure geometry also
// leaves a result in shared state (the last projected point, the common plane, the
// picking slot), the member of the same name here does that write.
#include <QImage>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/NetProjection.h"
#include "geometry/Orientation.h"
#include "net/BuildVariant.h"
#include "net/ColorGrid.h"
#include "raster/Canvas.h"
#include "raster/Clipboard.h"

namespace geoskop {

class TFormd {
public:
    TFormd(const BuildVariant& variant, Clipboard& clipboard);
    virtual ~TFormd() = default;
    TFormd(const TFormd&) = delete;
    TFormd& operator=(const TFormd&) = delete;

    const BuildVariant& Variant() const { return variant_; }

    // ---- shared state -------------------------------------------------------------------
    Canvas Image1;          // the picture: the document
    QImage Image3;          // the hidden undo picture; null until the first snapshot
    ColorGrid ColorGrid1;
    NetGeometry Net;
    std::int32_t NetPointX = 0;
    std::int32_t NetPointY = 0;

    TColor DrawColor = clBlack;
    TColor PoleColor = clBlack;
    TColor PlaneColor = clBlack;
    // The fill colour is the picture's brush colour; there is no other copy of it.
    TColor FillColor() const { return Image1.BrushColor(); }

    double CurrentQ = 0;
    double CurrentKl = 0;
    double CurrentGt = 0;
    std::int32_t ActiveKind = 0;

    double PopupPointX = 0;
    double PopupPointY = 0;
    double CommonPlaneQ = 0;
    double CommonPlaneKl = 0;
    std::int16_t OpposedForces = 0;
    std::int32_t PickedIndex = 0;

    // "ΑΝΑΙΡΕΣΗ " is enabled by a snapshot and disabled by undoing. The main window keeps
    // the flag in its menu item.
    virtual void EnableUndo(bool on) { undoEnabled_ = on; }
    virtual bool UndoEnabled() const { return undoEnabled_; }

    // The tracing parameter shared by the great-circle tracers and the pixel circles.
    double RunningAngle = 0;

    // ---- geometry that writes shared state -----------------------------------------------
    void ProjectToNet(double q, double kl);
    void NetPointOf(double q, double kl, double& x, double& y) const;
    void OrientationAtPoint(double x, double y, double& q, double& kl) const;
    double AnglesInCommonPlane(double q1, double kl1, double q2, double kl2);
    void ResultantOfForces(double q1, double kl1, double F1, double q2, double kl2, double F2,
                           double& q, double& kl, double& F);
    double NetRadiusD() const { return Net.NetRadius; }

    // ---- markers ------------------------------------------------------------------------
    void setpxl(std::int32_t x, std::int32_t y, Canvas& image1);
    void epoloi(double& q, double& kl, Canvas& image1);
    void Gpoloi(double& q, double& kl, Canvas& image1);

    // ---- great and small circles ----------------------------------------------------------
    void dpm(double& q, double& kl, Canvas& image1);
    // dpm in two halves: tracing the 720 points (pure, safe to run on many planes at
    // once) and drawing them. dpm is exactly TraceGreatCircle, then DrawTracedPlane.
    static constexpr int kPlanePoints = 720;
    using PlaneTraceBuffer = std::array<NetPoint, kPlanePoints>;
    void TraceGreatCircle(double q, double kl, PlaneTraceBuffer& points) const;
    void DrawTracedPlane(double& q, double& kl, const PlaneTraceBuffer& points, Canvas& image1);
    // TraceGreatCircle of many planes, spread over the processor's cores.
    void TraceGreatCircles(std::span<const Orientation> planes, std::vector<PlaneTraceBuffer>& points) const;
    void dpmARX(double& q, double& kl, Canvas& image1);
    void dpfast(double& q, double& kl, double& a, Canvas& image1);
    void dpex(double& qe, double& kle, double& q1e, double& kl1e, Canvas& image1);
    void cdc(double& pa, double& u, double& gtf, Canvas& image1);
    void ccircle(std::int32_t& Px, std::int32_t& Py, std::int32_t& GT, std::int32_t& col, Canvas& image1);
    void circle(std::int32_t& Px, std::int32_t& Py, std::int32_t& GT, Canvas& image1);
    void liner(double& xo, double& yo, double& x, double& y, Canvas& image1);

    // ---- lineation symbols ----------------------------------------------------------------
    void DRAWARC(double& Q, double& KL, double& gt, TColor& COL, Canvas& image1);
    void ANDRAWARC(double& Q, double& KL, double& gt, TColor& COL, Canvas& image1);
    void ODRAWARC(double& Q, double& KL, TColor& COL, Canvas& image1);
    void tojo(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2, std::int32_t& x3,
              std::int32_t& y3, std::int32_t& x4, std::int32_t& y4, Canvas& image1);
    void line(std::int32_t& xo, std::int32_t& yo, std::int32_t& x, std::int32_t& y, Canvas& image1);
    // The lineation of pitch q22 in the plane q11 / kl11; q22 may be rewritten (0 becomes
    // 0.01, a negative pitch gains 180).
    static void pitch(double& q11, double& kl11, double& q22, double& hf, double& hkl);

    // ---- the net frame ----------------------------------------------------------------------
    // Gives the picture its size, sets the net geometry and draws the empty net.
    void FormCreate(int pictureWidth, int pictureHeight);
    void FORMCL();
    void ROR();
    void N14Click();   // "ΕΜΦΑΝΙΣΗ ΑΞΟΝΩΝ "
    void N4Click();    // "ΕΜΦΑΝΙΣΗ ΜΟΙΡΩΝ"
    void mfont();
    void BG1Click();   // "ΒΑΨΙΜΟ ΠΕΡΙΟΧΗΣ (BG) ."
    // A button pressed on the colour grid: the pen takes the colour the grid holds before
    // the new choice.
    void ColorGrid1MouseDown();
    void ColorGrid1Click();
    void ColorGrid1Change() {}

    // ---- undo snapshot and clipboard ------------------------------------------------------------
    void COPYSCR();
    void PASTE();
    void N31Click();   // "ΑΝΑΙΡΕΣΗ "
    void N30Click();   // "ΕΠΙΚΟΛΛΗΣΗ "
    void N29Click();   // "ΑΝΤΙΓΡΑΦΗ "
    void N43Click();   // "ΑΝΑΙΡΕΣΗ ΕΠΙΛΟΓΗΣ ."

protected:
    Clipboard& clipboard_;

private:
    // One point of the great circle of plane (q, kl) at parameter t (degrees from the
    // strike end at q - 90); leaves it in NetPointX / NetPointY. A PlaneTrace holds what
    // depends on the plane alone, worked out once per circle.
    struct PlaneTrace {
        PlaneTrace(double q, double kl);
        double sinDelta, cosDelta, alpha;
    };
    NetPoint GreatCirclePointOf(const PlaneTrace& plane, double t) const;
    void GreatCirclePoint(const PlaneTrace& plane, double t);
    void Arrow(double Q, double KL, double gt, TColor COL, bool outward, Canvas& image1);
    void DrawEmptyNetCircle();
    void RimDots();

    const BuildVariant& variant_;
    bool undoEnabled_ = false;
};

}  // namespace geoskop
