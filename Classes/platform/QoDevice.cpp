// The steps of taking a surface size run in a fixed order: view and design
// resolution, resolution class, caches and search paths, content scale, then
// the visible area the engine derives from them.
#include "platform/QoDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/QoFileHelper.h"
#include "platform/QoMathHelper.h"
#include "platform/QoSearchPaths.h"
#include "platform/QoStr.h"
#include "platform/QoSystemContext.h"

namespace {

// Turns a surface size in pixels into the metrics that layouts read. updateScreenView picks an
// asset class, derives the content scale and stores the visible area and the tablet flag; the
// shape tests and scale factors then compute from those stored fields. _frameSize is in pixels and
// _winSize in design units, so a formula must not mix them by accident. _screen may be null, in
// which case the visible area keeps its earlier value.
struct ResolutionClass {
    const char* name;
    eng::Size assetSize;
};

const ResolutionClass kClasses[] = {{"ipadhd", {2048, 1536}}, {"ipad", {1024, 768}}, {"sd", {480, 360}}};

// One side over a limit is enough to move up a class, and a side equal to it stays below: 1024x768
// gives "ipad", 1025x600 gives "ipadhd". Width and height are not swapped for portrait, so 400x800
// gives "ipadhd" through its height alone.
ResolutionClass resolutionFor(const eng::Size& frame) {
    if (frame.height > 768 || frame.width > 1024) return kClasses[0];
    if (frame.height > 360 || frame.width > 480) return kClasses[1];
    return kClasses[2];
}

// An unknown name falls back to the last entry, "sd", which is also the initial value of
// _resClass.
ResolutionClass resolutionNamed(const std::string& name) {
    for (const ResolutionClass& c : kClasses)
        if (name == c.name) return c;
    return kClasses[2];
}

float clampScale(float s) { return std::clamp(s, 0.6f, 1.3f); }

}  // namespace

void QoDevice::updateScreenView(const eng::Size& frameSize, bool force) {
    if (!force && frameSize == _frameSize) {
        _sizeChanged = false;
        return;
    }
    _sizeChanged = true;
    _frameSize = frameSize;
    if (_screen)
        _screen->applyFrameSize(frameSize);
    else
        eng::log("QOERROR::QoDevice::updateScreenView no screen installed, the engine is not told");

    // A kept class is scaled to the new size: its pictures are the ones at hand.
    const ResolutionClass fitting = resolutionFor(frameSize);
    // _resClassKept is still false on the first call after keepFirstResolutionClass, so that size
    // chooses freely and the assignment below locks the choice. For example 800x600 picks "ipad",
    // and a later 2000x1500 stays on "ipad".
    const ResolutionClass res = _resClassKept ? resolutionNamed(_resClass) : fitting;
    if (std::string(res.name) != fitting.name)
        eng::log("QoDevice: the resolution class \"%s\" is kept and scaled to a %.0fx%.0f surface", res.name,
                 frameSize.width, frameSize.height);
    _resClassKept = _keepFirstResClass;
    _resClass = res.name;
    const float byHeight = res.assetSize.height / kDesignHeight;
    const float byWidth = res.assetSize.width / kDesignWidth;
    // The smaller ratio wins. The classes in the table are all 4:3 like the design area, so both
    // ratios agree: 2 for "ipadhd", 1 for "ipad", 0.46875 for "sd".
    _contentScaleFactor = byHeight < byWidth ? byHeight : byWidth;

    eng::FileUtils::getInstance().purgeCachedEntries();
    if (_screen) _screen->purgeCachedData();
    QoSearchPaths::load(_resClass);
    if (_screen) {
        _screen->setContentScaleFactor(_contentScaleFactor);
        _origin = _screen->visibleOrigin();
        _winSize = _screen->visibleSize();
    }
    // Needs the new _frameSize. 1280x720 at 320 dpi is about 4.6 inches, a phone; 1280x800 at 160
    // dpi is about 9.4, a tablet.
    _isTablet = computeDiagonal() > 5.0f;
}

void QoDevice::prepareVersion() {
    const std::string versionPath = QoFileHelper::pathForFileAndInUserDir("base/version.txt", false);
    _userRoot = QoFileHelper::pathForFileAndInUserDir("", true);
    _sharableRoot = QoSystemContext::shared()->getSharablePath();
    if (_sharableRoot.empty()) _sharableRoot = _userRoot;
    std::string version = versionPath.empty() ? "" : QoFileHelper::readStringFile(versionPath);
    // The text file may end with a line break, which would otherwise stay in the version text
    // shown by getVersion.
    QoStr::replaceDirect(version, "\n", "", false);
    _version = version;
}

int QoDevice::getVersionAsInt() const { return QoMathHelper::intFromString(QoStr::replace(_version, ".", "")); }

bool QoDevice::isPortraitLayout() const { return _winSize.width < _winSize.height; }

bool QoDevice::isNearSquareSize() const {
    const float w = _winSize.width, h = _winSize.height;
    // The factor is applied to the shorter side in either orientation: 1000x900 passes because
    // 1000 is below 1035, while 1024x768 fails against 883.2.
    return w < h ? h < 1.15f * w : w < 1.15f * h;
}

bool QoDevice::isTooStretched(bool strict) const {
    const float f = strict ? 0.1f : (_isTablet ? 0.25f : 0.35f);
    const float w = _winSize.width, h = _winSize.height;
    return w < f * h || h < f * w;
}

bool QoDevice::isBitStretched() const {
    const float w = _winSize.width, h = _winSize.height;
    return w < 0.5f * h || h < 0.5f * w;
}

int QoDevice::dpi() {
    // -1 means not read yet; setScreen restores it so that a new screen is asked again.
    if (_dpi < 0) _dpi = _screen ? _screen->dpi() : 0;
    // computeDiagonal divides by this value, so an unknown dpi must not stay 0.
    if (_dpi == 0) _dpi = 1;
    return _dpi;
}

float QoDevice::computeDiagonal() {
    return std::sqrt(_frameSize.width * _frameSize.width + _frameSize.height * _frameSize.height) /
           static_cast<float>(dpi());
}

float QoDevice::oneInchPixelValue() {
    // Design units along the visible diagonal divided by inches along the surface diagonal:
    // 1024x768 units on 8 inches give 1280 / 8 = 160. A surface size must have been taken first,
    // or the divisor may be zero.
    return std::sqrt(_winSize.width * _winSize.width + _winSize.height * _winSize.height) / computeDiagonal();
}

float QoDevice::basicScaledHeight(bool flag) const {
    const float w = _winSize.width, h = _winSize.height;
    float s = h <= w ? h / kDesignHeight : (flag ? 1.0f : w / kDesignWidth);
    if (isNearSquareSize()) {
        const float r = std::min(w, h) / std::max(w, h);
        // Replaces the value chosen above, even with flag set. 900x1000 has r = 0.9 and gives
        // 0.82.
        s = 0.8f + 0.2f * (1.0f - r);
    }
    return clampScale(s);
}

float QoDevice::basicButtonScaledHeight(bool flag) {
    const float b = basicScaledHeight(false);
    // True when the visible width spans less than five inches; at 1024 units the limit is 204.8
    // units per inch.
    const bool dense = oneInchPixelValue() > _winSize.width / 5.0f;
    if (_isTablet) {
        if (!flag) return clampScale(b);
        // Wide surfaces get the larger boost: 1280x720 has a ratio of 0.5625 and takes 1.3,
        // 1280x800 has 0.625 and takes 1.2.
        return clampScale(_frameSize.height < 0.6f * _frameSize.width ? b * 1.3f : b * 1.2f);
    }
    if (flag) return dense ? 1.1f : clampScale(b * 1.3f);
    return clampScale(dense ? b * 1.1f : b);
}

// The factor comes after the clamp, so the result can go down to 0.51.
float QoDevice::smallerBasicButtonScale() { return basicButtonScaledHeight(false) * 0.85f; }

float QoDevice::autoScaling(float scale, const eng::Size& size, const eng::Size& minSize, const eng::Size& maxSize) {
    // Each test sees the scale left by the one before. Size 100x50 at scale 1 with a minimum width
    // of 200 goes to 2; a maximum height of 80 then brings it to 1.6, below the width asked for. A
    // side of size must not be zero when its bound is applied, as it is the divisor.
    if (size.width * scale < minSize.width) scale = minSize.width / size.width;
    if (size.width * scale > maxSize.width) scale = maxSize.width / size.width;
    if (size.height * scale < minSize.height) scale = minSize.height / size.height;
    if (size.height * scale > maxSize.height) scale = maxSize.height / size.height;
    return scale;
}

eng::Size QoDevice::getModalTableSize() const {
    const float margin = isPortraitLayout() ? 36.f : 48.f;
    return {_winSize.width - margin, _winSize.height - margin};
}

eng::Size QoDevice::getAlertSize() const { return _isTablet ? eng::Size(600.f, 400.f) : getModalTableSize(); }

eng::Size QoDevice::getModePopupSize() const {
    return _isTablet && !isPortraitLayout() ? eng::Size(500.f, _winSize.height - 48.f) : getModalTableSize();
}
