#pragma once

namespace qm {

// The pixel scale at which a widget keeps the picture it draws from (a label's text, a
// sprite's placeholder art), so that animating the widget's scale does not make the picture
// again every frame. While the widget's pixel scale holds from one frame to the next, or the
// widget was not drawn in the frame before, the picture is made at that very scale and copied
// pixel for pixel, exactly as a widget that never moves. While the scale moves, the picture
// already kept is drawn scaled for as long as the scale stays within a factor of two of it
// (above half and at most double); past that, a new one is made a power of two away from the
// kept one, the first at or above the scale drawn at. So a kept picture is never drawn larger
// than twice or smaller than half its own size. Once the scale rests again, the picture is
// made at the exact scale.
class PictureScale {
public:
    // The scale to make (or keep) the picture at, for a drawing at pixel scale `now` (> 0) in
    // the current frame.
    float Choose(float now);
    // The picture now kept was made at `scale` (0: none is kept).
    void Keep(float scale) { kept_ = scale; }

private:
    float kept_ = 0;
    float current_ = 0;   // pixel scale drawn at in frame `frame_`
    float previous_ = 0;  // ... in the frame before it (0: not drawn then)
    long long frame_ = -1;
};

}  // namespace qm
