// QoDevice: the device and screen facts every layout is computed from (surface,
// visible area in design units, tablet or phone, scale rules, fixed sizes), the
// resolution class of the assets, the version text and the root folders.
// Main thread only. Engine calls go through the installed QoDeviceScreen;
// without one the metrics are computed but the engine is not told (an error,
// logged).
#pragma once

#include <string>

#include "engine/Types.h"
#include "platform/QoDeviceScreen.h"
#include "platform/QoSingleton.h"

class QoDevice : public QoSingleton<QoDevice> {
public:
    /// The full design area, in design units.
    static constexpr float kDesignWidth = 1024.f;
    static constexpr float kDesignHeight = 768.f;

    /// Uses screen for every engine call (not owned; the game's launch installs QoDeviceDirector
    /// unless one is set, tests install a fake). Without one, updateScreenView logs an error.
    void setScreen(QoDeviceScreen* screen) {
        _screen = screen;
        _dpi = -1;
    }
    bool hasScreen() const { return _screen != nullptr; }

    // ---- life cycle ------------------------------------------------------------
    /// Takes a surface size in pixels: resolution class, content scale, visible area, tablet test.
    /// With force false an unchanged size only clears sizeChanged.
    void updateScreenView(const eng::Size& frameSize, bool force);
    /// Reads "base/version.txt" and sets the user and sharable roots.
    void prepareVersion();
    /// From now on the class chosen by the next surface size is kept for every later one and
    /// scaled to it: for a host that has one class's pictures only (a browser page loads one).
    void keepFirstResolutionClass() { _keepFirstResClass = true; }
    /// Stores the host's orientation code.
    void orientationChanged(int code) { _orientation = code; }
    int getOrientation() const { return _orientation; }
    bool isFirstCall() const { return _firstCall; }
    void setFirstCallEnd() { _firstCall = false; }
    /// The last updateScreenView changed the surface size.
    bool getSizeChanged() const { return _sizeChanged; }
    void resetDrawLayerEnded() { _sizeChanged = false; }

    // ---- state ----------------------------------------------------------------
    eng::Size getFrameSize() const { return _frameSize; }
    eng::Size getWinSize() const { return _winSize; }
    eng::Vec2 getOrigin() const { return _origin; }
    float sizeWidth() const { return _winSize.width; }
    float sizeHeight() const { return _winSize.height; }
    /// "sd", "ipad" or "ipadhd".
    const std::string& getRes() const { return _resClass; }
    float getContentScaleFactor() const { return _contentScaleFactor; }
    const std::string& getUserRoot() const { return _userRoot; }
    const std::string& getSharableRoot() const { return _sharableRoot; }
    const std::string& getVersion() const { return _version; }
    /// The version without its dots, as an integer (2.1.3 gives 213; "" gives 0).
    int getVersionAsInt() const;

    // ---- shape tests on the visible area -------------------------------------------
    bool isPortraitLayout() const;
    /// The longer side is less than 1.15 times the shorter.
    bool isNearSquareSize() const;
    /// One side is below f times the other (f 0.1 strict, else 0.25 tablet / 0.35 phone).
    bool isTooStretched(bool strict) const;
    /// One side is below half the other.
    bool isBitStretched() const;
    /// The surface diagonal exceeds 5 inches.
    bool isTablet() const { return _isTablet; }
    /// Surface diagonal in inches (a dpi of 0 counts as 1).
    float computeDiagonal();
    /// Design units per inch.
    float oneInchPixelValue();

    // ---- scale factors ---------------------------------------------------------
    /// Scale for pictures and labels, within 0.6 ... 1.3.
    float basicScaledHeight(bool flag) const;
    /// Scale for buttons, within 0.6 ... 1.3 (exactly 1.1 on a dense phone with flag).
    float basicButtonScaledHeight(bool flag);
    /// basicButtonScaledHeight(false) x 0.85.
    float smallerBasicButtonScale();
    /// scale adjusted so that size x scale respects min and max, width first; the last bound wins.
    static float autoScaling(float scale, const eng::Size& size, const eng::Size& minSize, const eng::Size& maxSize);

    // ---- fixed sizes in design units ---------------------------------------------
    float getFontSize() const { return _isTablet ? 23.f : 28.f; }
    float getPadding() const { return isPortraitLayout() ? 18.f : 24.f; }
    float getTitleHeight() const { return 60.f; }
    eng::Size getButtonSize() const { return {220.f, 44.f}; }
    eng::Size getAlertButtonSize() const { return {160.f, 40.f}; }
    float getButtonSpacer() const { return 8.f; }
    float getCellPadding() const { return 24.f; }
    float getCellHeight() const { return 60.f; }
    float getCellHeaderHeight() const { return 80.f; }
    float getCellFooterHeight() const { return 94.f; }
    float getCellHeaderFontSize() const { return 26.f; }
    float getParentControlButtonSpace() const { return 14.f; }
    /// The visible area less 48 (landscape) or 36 (portrait) in each dimension.
    eng::Size getModalTableSize() const;
    /// 600 x 400 on a tablet, else getModalTableSize().
    eng::Size getAlertSize() const;
    /// 500 x (h - 48) on a tablet in landscape, else getModalTableSize().
    eng::Size getModePopupSize() const;

private:
    int dpi();

    QoDeviceScreen* _screen = nullptr;
    bool _firstCall = true;
    bool _isTablet = false;
    bool _sizeChanged = false;
    bool _keepFirstResClass = false;
    bool _resClassKept = false;
    int _dpi = -1;  // read from the screen on first use after it is installed
    int _orientation = 0;
    eng::Size _frameSize;
    eng::Size _winSize;
    eng::Vec2 _origin;
    std::string _sharableRoot;
    std::string _userRoot;
    std::string _resClass = "sd";
    std::string _version;
    float _contentScaleFactor = 1.f;
};
