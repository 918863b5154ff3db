// The display fills the window exactly in both directions from the top-left corner: the
// stage's x is stretched by winW / stageW and its y by winH / stageH (the aspect ratio is not
// kept). Frontends use these to present the canvas and to map touches back to the stage.
#pragma once
#include "render/renderer.h"
#include "rt/geom.h"
#include "rt/stage.h"

namespace render {

// A point in window pixels → the stage point under it.
inline rt::Point windowToStage(double x, double y, double winW, double winH, double stageW = rt::kStageWidth,
                               double stageH = rt::kStageHeight) {
  if (winW <= 0 || winH <= 0) return {x, y};
  return {x * stageW / winW, y * stageH / winH};
}

// A stage point → where it shows in the window.
inline rt::Point stageToWindow(double x, double y, double winW, double winH, double stageW = rt::kStageWidth,
                               double stageH = rt::kStageHeight) {
  if (stageW <= 0 || stageH <= 0) return {x, y};
  return {x * winW / stageW, y * winH / stageH};
}

// Stretches a canvas to a window size (bilinear), for frontends that present pixels themselves
// and for screenshots at a device's size. Same size: a plain copy.
Canvas stretchCanvas(const Canvas& src, int winW, int winH);

}  // namespace render
