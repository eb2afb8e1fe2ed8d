#pragma once

class QPushButton;

// The buttons under a page share a narrow row: each may give up its padding,
// never its caption. Sets the button's minimum width to its caption and frame.
void keepCaptionWhole(QPushButton* button);
