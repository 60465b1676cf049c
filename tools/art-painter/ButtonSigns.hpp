#pragma once

#include <string>

namespace artpainter {

struct ButtonSign {
    std::string text;  // empty for a skin the client writes its caption on
    // Where the stand-in carries it: centred, or in the left part of a button whose right part shows a
    // number the screen writes over it.
    bool atLeft = false;
};

// The sign the stand-in of a button skin carries when its art is a symbol or a word rather than a face for
// a caption ("X" for the close buttons, "x2" for the battle's double speed). `image` is the skin's file name
// or path, in any of its states.
ButtonSign buttonSign(const std::string& image);

}  // namespace artpainter
